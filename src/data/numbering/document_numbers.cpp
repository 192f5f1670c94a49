#include "data/numbering/document_numbers.h"

#include "data/database/counters.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/expression/expression.h"
#include "platform/expression/value_text.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace vestar {
namespace {

// Nothing but the given records and the built-in functions: no data session, no functions of the program's own.
Variables confined(const Record& names) {
    Variables scope;
    for (int i = 0; i < names.size(); ++i)
        scope.set(names.names()[i], names.values()[i]);
    return scope;
}

Sql inScope(const NumberingScope& scope, const Record& row) {
    Sql condition;
    for (const DeclaredColumn* key : scope.keys)
        condition = condition && equals(*key, row.at(key->name));
    return condition;
}

// The second workstation waits for the scope until the first has committed its document, and then reads that
// document as the newest. With a form, it waits too for every document that the authority reads, whatever its scope,
// always after its own scope's, so that two workstations never wait for each other.
void holdNumbering(Database& database, const NumberingScope& scope, const Record& row) {
    QStringList parts{scope.table.layoutName(), scope.number.name};
    for (const DeclaredColumn* key : scope.keys)
        parts << convToChar(row.at(key->name));
    holdScope(database, parts);
    if (scope.form)
        holdScope(database, {scope.table.layoutName(), scope.number.name, "form"});
}

// A document not dated yet is dated on the day it is saved.
int yearOf(const NumberingScope& scope, const Record& row) {
    const QDate date = row.value(scope.date.name).date();
    return date.isValid() ? date.year() : today().year();
}

Sql inYear(const DeclaredColumn& date, int year) {
    return atLeast(date, QDate(year, 1, 1)) && lessThan(date, QDate(year + 1, 1, 1));
}

void refuseTooLong(const NumberingScope& scope, const QString& number) {
    if (scope.number.width > 0 && number.size() > scope.number.width)
        throw Error(QString("Broj %1 dulji je od %2 znakova.").arg(number).arg(scope.number.width), Error::refused);
}

/// What two numbers have alike when they are one: with a form, as the authority reads them.
QString identity(const NumberingScope& scope, const QString& number) {
    return scope.form ? scope.form->identity(number) : trimmedRight(number);
}

/// The other documents whose numbers a number of the row meets: of the row's year, where numbers are unique within it.
Sql otherDocuments(const NumberingScope& scope, const Record& row) {
    Sql others;
    if (scope.uniqueWithinYear)
        others = inYear(scope.date, yearOf(scope, row));
    if (const Value key = row.value(scope.table.uq_id.name); !key.isNull() && key.integer() > 0)
        others = others && notEquals(scope.table.uq_id, key);
    return others;
}

/// The other documents of the scope whose number meets `numbers`.
Sql heldElsewhere(const NumberingScope& scope, const Record& row, const Sql& numbers) {
    return inScope(scope, row) && numbers && otherDocuments(scope, row);
}

qint64 keyOf(const NumberingScope& scope, const Record& document) {
    const Value key = document.value(scope.table.uq_id.name);
    return key.isNull() ? 0 : key.integer();
}

void refuseUnreadable(const NumberingScope& scope, const QString& number, bool made) {
    if (!scope.form)
        return;
    if (const QString fault = scope.form->fault(number, made); !fault.isEmpty())
        throw Error(fault, Error::refused);
}

/// For each number that another document holds, that document in words for the operator: "račun 2/ZG1/2 iz 2026.
/// godine".
using Held = QHash<QString, QString>;

/// Which of the numbers other documents hold: the same text in the scope, and with a form, as the authority reads it
/// in a document that it reads, of any scope.
class Holders {
public:
    Holders(Database& database, const NumberingScope& scope, const Record& row)
        : m_database(database), m_scope(scope), m_row(row) {}

    Held among(const QStringList& numbers) const {
        Held held = sameText(numbers);
        if (!m_scope.form)
            return held;
        QStringList others;
        for (const QString& number : numbers) {
            if (!held.contains(number))
                others << number;
        }
        if (!others.isEmpty())
            held.insert(readAsOne(others));
        return held;
    }

    /// Those that another document of the scope holds as they stand. Asked first by the numbers alone, or the database
    /// reads the sequence's index for the year instead.
    Held sameText(const QStringList& numbers) const {
        QList<Value> texts;
        for (const QString& number : numbers)
            texts << Value(trimmedRight(number));
        QList<Value> keys;
        for (const Record& each :
             select(m_scope.table).columns({m_scope.table.uq_id}).where(isIn(m_scope.number, texts)).rows(m_database))
            keys << each.value(m_scope.table.uq_id.name);
        if (keys.isEmpty())
            return {};
        const Held stored = byNumber(readHolders(heldElsewhere(m_scope, m_row, isIn(m_scope.table.uq_id, keys))),
                                     [](const QString& number) { return trimmedRight(number); });
        Held held;
        for (const QString& number : numbers) {
            if (const auto found = stored.constFind(trimmedRight(number)); found != stored.cend())
                held.insert(number, *found);
        }
        return held;
    }

private:
    /// Asked of the sequence and the ordinal that the authority reads, which its documents hold in columns of their
    /// own, so that the database finds them in the index of the form (placeIndex()).
    Held readAsOne(const QStringList& numbers) const {
        const NumberForm& form = *m_scope.form;
        QList<Sql> alternatives;
        for (const QString& number : numbers)
            alternatives << (equals(*form.sequence, form.sequenceOf(number)) &&
                             equals(*form.ordinal, form.ordinalOf(number)));
        Sql year;
        if (m_scope.uniqueWithinYear)
            year = equals(keyTerm(m_database.dialect(), m_scope.date, KeyForm::Year), yearOf(m_scope, m_row));
        const Held read = byNumber(
            readHolders(anyOf(alternatives) && year && form.read() && otherDocuments(m_scope, m_row)), form.identity);
        Held held;
        for (const QString& number : numbers) {
            if (const auto found = read.constFind(form.identity(number)); found != read.cend())
                held.insert(number, *found);
        }
        return held;
    }

    QList<Record> readHolders(const Sql& selected) const {
        return select(m_scope.table)
            .columns({m_scope.table.uq_id, m_scope.number, m_scope.date})
            .where(selected)
            .orderBy(m_scope.table.uq_id)
            .rows(m_database);
    }

    /// The holders named by their numbers as `alike` has them; of two alike, the one saved first.
    template <class Alike>
    Held byNumber(const QList<Record>& holders, Alike alike) const {
        Held named;
        for (const Record& holder : holders) {
            const QString number = alike(holder.value(m_scope.number.name).text());
            if (!named.contains(number))
                named.insert(number, nameOf(holder));
        }
        return named;
    }

    /// The holder as the operator finds it: its kind, its number and the year of its date.
    QString nameOf(const Record& holder) const {
        QString words = m_scope.kind + u' ' + holder.value(m_scope.number.name).text().trimmed();
        if (const QDate date = holder.value(m_scope.date.name).date(); date.isValid())
            words += QString(" iz %1. godine").arg(date.year());
        return words;
    }

    Database& m_database;
    const NumberingScope& m_scope;
    const Record& m_row;
};

/// The documents that a condition selects, a page at a time, the highest first by `rank`, and of two alike the one
/// saved later; or ascending, the lowest first, and of two alike the one saved earlier. A page goes on from the last
/// one given, so that each is read from an index that holds the rank after the terms that the condition fixes, however
/// many documents it selects.
class ByRank {
public:
    enum class Order { Descending, Ascending };

    ByRank(Database& database, const NumberingScope& scope, Sql selected, std::vector<Term> rank,
           Order order = Order::Descending)
        : m_database(database), m_scope(scope), m_selected(std::move(selected)), m_rank(std::move(rank)),
          m_order(order) {
        m_rank.emplace_back(scope.table.uq_id);
    }

    /// By number: of two numbers without the blanks around them, the longer is the higher, of two as long the one
    /// later in the alphabet, as the sequence's index has them (sequenceIndex()).
    static ByRank byNumber(Database& database, const NumberingScope& scope, Sql selected) {
        return {database, scope, std::move(selected), numberRank(database, scope)};
    }

    /// By number from `number` on, the lowest first: the documents that hold it and then those after it.
    static ByRank fromNumber(Database& database, const NumberingScope& scope, Sql selected, const QString& number) {
        ByRank ranked(database, scope, std::move(selected), numberRank(database, scope), Order::Ascending);
        const QString trimmed = number.trimmed();
        ranked.m_last = {Value(qint64(trimmed.size())), Value(trimmed), Value(qint64(0))};
        return ranked;
    }

    /// At most `size`; fewer once there are no more.
    QList<Record> next(int size) {
        QList<Record> page;
        if (m_done)
            return page;
        if (m_last.isEmpty()) {
            read(page, size, {}, 0);
        } else {
            // A step for each term of the rank, each a range of the index: a row value of terms worked out would not be
            // one.
            const QList<Value> last = m_last;
            for (size_t varying = m_rank.size(); varying-- > 0;) {
                Sql after;
                for (size_t i = 0; i < varying; ++i)
                    after = after && equals(m_rank[i], last[qsizetype(i)]);
                const Value& from = last[qsizetype(varying)];
                read(page, size,
                     after && (m_order == Order::Ascending ? greaterThan(m_rank[varying], from)
                                                           : lessThan(m_rank[varying], from)),
                     varying);
            }
        }
        m_done = page.size() < size;
        return page;
    }
    bool done() const { return m_done; }

private:
    static std::vector<Term> numberRank(Database& database, const NumberingScope& scope) {
        return {keyTerm(database.dialect(), scope.number, KeyForm::TrimmedLength).as("rank_length"),
                keyTerm(database.dialect(), scope.number, KeyForm::Trimmed).as("rank_text")};
    }

    /// Adds to the page the next of the documents after `after`, ordered by the terms of the rank from `varying` on,
    /// as the terms before them are fixed.
    void read(QList<Record>& page, int size, const Sql& after, size_t varying) {
        if (page.size() >= size)
            return;
        Select query = select(m_scope.table).columnsOf(m_scope.table);
        QList<Term> computed;
        for (const Term& term : m_rank) {
            if (!m_scope.table.findColumn(term.result().name))
                computed << term;
        }
        query.columns(computed);
        for (size_t i = varying; i < m_rank.size(); ++i) {
            if (m_order == Order::Ascending)
                query.orderBy(m_rank[i]);
            else
                query.orderByDescending(m_rank[i]);
        }
        for (Record document : query.where(m_selected && after).limit(int(size - page.size())).rows(m_database)) {
            m_last.clear();
            for (const Term& term : m_rank)
                m_last << document.value(term.result().name);
            for (const Term& term : computed)
                document.remove(term.result().name);
            page << document;
        }
    }

    Database& m_database;
    const NumberingScope& m_scope;
    Sql m_selected;
    std::vector<Term> m_rank;
    Order m_order;
    QList<Value> m_last;
    bool m_done = false;
};

/// The documents that a number may follow, a page at a time: those of the scope dated in the row's year; then those
/// dated before it, and a blank document when neither has any; then those dated after it. Of each, the newest comes
/// first, the one that an ordinary save follows; then the one saved before it, which follows a number typed into a
/// gap; and then the others by number, the highest first, which follow a year typed in from its end, in pages that
/// grow. In a scope with a form, once the sequence of a number made is known, the highest of the documents of the
/// row's year that the authority reads in that sequence comes next; where the number made after it is held, the
/// documents of the scope's year that hold that number and those after it, the lowest number first; then the
/// documents given before the sequence was known, and the rest as above, the others that the authority reads in the
/// sequence by ordinal, the highest first, after the scope's own of the year. No document is given twice.
class Predecessors {
public:
    Predecessors(Database& database, const NumberingScope& scope, const Record& row)
        : m_database(database), m_scope(scope), m_year(yearOf(scope, row)) {
        const Sql of = inScope(scope, row);
        const Sql before = lessThan(scope.date, QDate(m_year, 1, 1));
        const Sql after = atLeast(scope.date, QDate(m_year + 1, 1, 1));
        // Each read from the index of the newest (newestIndex()) or the sequence's (sequenceIndex()).
        m_parts = {of && ofYear(), of && before, of && after};
    }

    /// From now on the highest of the documents of the row's year whose numbers the authority reads in one sequence
    /// with `number` comes next, unless it has come already, and the others of them after the scope's own of the
    /// year. True when that highest has not come yet: the documents of `given`, after which the expression made
    /// `number`, then come again once the holders of the numbers after the highest have come (followHoldersOf()).
    bool followSequenceOf(const QString& number, const QList<Record>& given) {
        if (!m_scope.form || m_sequenceFollowed)
            return false;
        m_sequenceFollowed = true;
        const NumberForm& form = *m_scope.form;
        m_followed = form.sequenceOf(number);
        m_sequence.emplace(m_database, m_scope, form.read() && ofYear() && equals(*form.sequence, m_followed),
                           std::vector<Term>{Term(*form.ordinal)});
        const QList<Record> highest = m_sequence->next(grown(m_sequencePage));
        if (!highest.isEmpty()) {
            m_highest = highest.first().value(form.ordinal->name).integer();
            m_highestKey = keyOf(m_scope, highest.first());
        }
        m_pending = unseen(highest);
        if (m_pending.isEmpty())
            return false;
        m_deferred = given;
        for (const Record& document : given)
            m_given.remove(keyOf(m_scope, document));
        return true;
    }

    /// Where `followed` is the highest of the sequence followed and the expression made `number` after it, a number
    /// that another document holds: from now on the documents of the scope's year that hold `number` and those after
    /// it come next, the lowest number first, so that the number made is the first free one after the highest.
    void followHoldersOf(const Record& followed, const QString& number) {
        if (m_holdersFollowed || !m_highestKey || keyOf(m_scope, followed) != *m_highestKey)
            return;
        m_holdersFollowed = true;
        // Read from the sequence's index (sequenceIndex()), from the number on.
        m_holders.emplace(ByRank::fromNumber(m_database, m_scope, m_parts[0], number));
    }

    /// Whether the authority reads `number` after the highest of the sequence followed, or in another sequence; true
    /// also while none is followed, or when the sequence has none of the year.
    bool comesAfterTheHighest(const QString& number) const {
        const NumberForm* form = m_scope.form;
        return !m_highest || form->sequenceOf(number) != m_followed || form->ordinalOf(number) > *m_highest;
    }
    /// The highest sequential number of the sequence followed, and that sequence, as "7 (ZG1)".
    QString highest() const { return QString("%1 (%2)").arg(m_highest.value_or(0)).arg(m_followed); }

    /// Empty once every document has been given.
    QList<Record> next() {
        if (!m_pending.isEmpty())
            return std::exchange(m_pending, {});
        for (;;) {
            if (m_holders) {
                const QList<Record> page = unseen(m_holders->next(grown(m_holdersPage)));
                if (!page.isEmpty())
                    return page;
                if (m_holders->done())
                    m_holders.reset();
                continue;
            }
            if (!m_deferred.isEmpty()) {
                const QList<Record> page = unseen(std::exchange(m_deferred, {}));
                if (!page.isEmpty())
                    return page;
                continue;
            }
            // The rest of the sequence comes once the scope's own documents of the year have come.
            if (m_sequence && m_part > 0) {
                const QList<Record> page = unseen(m_sequence->next(grown(m_sequencePage)));
                if (!page.isEmpty())
                    return page;
                if (m_sequence->done())
                    m_sequence.reset();
                continue;
            }
            if (m_part == int(m_parts.size()))
                return {};
            if (m_part == 2 && !m_anyGiven) {
                m_anyGiven = true;
                return {withoutSecrets(m_scope.table, m_scope.table.blankRow())};
            }
            const Sql& part = m_parts[size_t(m_part)];
            if (m_step == Step::ByNumber) {
                if (!m_byNumber)
                    m_byNumber.emplace(ByRank::byNumber(m_database, m_scope, part));
                const QList<Record> page = unseen(m_byNumber->next(grown(m_page)));
                if (!page.isEmpty())
                    return page;
                if (m_byNumber->done())
                    nextPart();
                continue;
            }
            // The newest, and then the one saved before it, by key: all that a number typed into a gap needs.
            Sql dated = part;
            if (m_step == Step::SavedBefore)
                dated = dated && lessThan(m_scope.table.uq_id, m_newest);
            const std::optional<Record> document =
                select(m_scope.table).where(dated).orderByDescending(m_scope.table.uq_id).first(m_database);
            if (!document) {
                nextPart();
                continue;
            }
            if (m_step == Step::Newest)
                m_newest = keyOf(m_scope, *document);
            m_step = m_step == Step::Newest ? Step::SavedBefore : Step::ByNumber;
            const QList<Record> page = unseen({*document});
            if (!page.isEmpty())
                return page;
        }
    }

private:
    enum class Step { Newest, SavedBefore, ByNumber };

    Sql ofYear() const { return equals(keyTerm(m_database.dialect(), m_scope.date, KeyForm::Year), m_year); }

    void nextPart() {
        ++m_part;
        m_step = Step::Newest;
        m_byNumber.reset();
        m_page = 1;
    }

    /// The size of the next page: 1, 8, 64, and then 128 at a time.
    static int grown(int& size) { return std::exchange(size, std::min(size * 8, 128)); }

    QList<Record> unseen(const QList<Record>& documents) {
        QList<Record> page;
        for (const Record& document : documents) {
            if (!m_given.contains(keyOf(m_scope, document))) {
                m_given.insert(keyOf(m_scope, document));
                page << withoutSecrets(m_scope.table, document);
            }
        }
        m_anyGiven = m_anyGiven || !page.isEmpty();
        return page;
    }

    Database& m_database;
    const NumberingScope& m_scope;
    int m_year;
    std::vector<Sql> m_parts;
    int m_part = 0;
    Step m_step = Step::Newest;
    /// The key of the part's newest document.
    qint64 m_newest = 0;
    std::optional<ByRank> m_byNumber;
    int m_page = 1;
    bool m_sequenceFollowed = false;
    QString m_followed;
    std::optional<qint64> m_highest;
    std::optional<ByRank> m_sequence;
    int m_sequencePage = 1;
    /// The sequence's highest, read when it was followed.
    QList<Record> m_pending;
    std::optional<qint64> m_highestKey;
    bool m_holdersFollowed = false;
    std::optional<ByRank> m_holders;
    int m_holdersPage = 1;
    /// What was given before the sequence was followed, to come again after the holders.
    QList<Record> m_deferred;
    bool m_anyGiven = false;
    QSet<qint64> m_given;
};

/// "broj 2/ZG1/3 već ima drugi dokument: račun 2/ZG1/2 iz 2026. godine"
QString heldBy(const QString& number, const QString& holder) {
    return QString("broj %1 već ima drugi dokument: %2").arg(number, holder);
}

// The save says that nothing was stored.
Error takenNumber(const QString& number, const QString& holder) {
    QString why = heldBy(number, holder);
    why[0] = why[0].toUpper();
    return Error(why + u'.', Error::refused);
}

/// `why` the last number that the expression gave is not free: "broj 2/ZG1/2 već ima drugi dokument: ...".
Error noFreeNumber(const QString& why) {
    return Error("Izraz za broj dokumenta ne daje slobodan broj: " + why + ".", Error::refused);
}

// The number follows the newest document of the scope after which the expression gives a number that no other
// document holds. When the newest one's is held, it follows the document saved before it, and when that one's is held
// too, the document of the highest number after which the expression gives a free number. So after a number typed
// into a gap the numbers go on after the document saved before it, and after a year typed in from its end after the
// highest, each in a query or two more than an ordinary save. Where an authority reads the numbers of several scopes
// as one sequence, the number follows the highest ordinal of the year that it reads in that sequence, so that the
// scopes share it: the number made after the newest tells which sequence that is, and the highest is followed in its
// place, before the newest and the others. Where the number after the highest is held, by a document of the scope that
// the authority does not read, the documents that hold it and the numbers after it are followed next, the lowest
// first, so that the number is the first free one after the highest. A number that the authority reads in that
// sequence at or before its highest is not free. An expression that gives one held number after two documents (one that
// does not read `loLast`, for instance) gives no free number, and is refused.
QString freeNumber(Database& database, const NumberingScope& scope, const Record& row, const QString& expression,
                   const Record& names) {
    Record seen = names;
    seen.set(scope.table.cursorAlias(), withoutSecrets(scope.table, row));
    const Holders holders(database, scope, row);
    Predecessors predecessors(database, scope, row);
    QSet<QString> given;
    QString lastRefusal;
    bool first = true;
    for (QList<Record> page = predecessors.next(); !page.isEmpty(); page = predecessors.next()) {
        // A document whose number cannot be worked out stops the page there; it counts only if no document before
        // it is followed by a free number.
        QStringList numbers;
        std::exception_ptr failure;
        for (const Record& last : page) {
            try {
                seen.set("loLast", last);
                const QString made = evaluateNumbering(expression, seen);
                if (made.isEmpty())
                    throw Error("Izraz za broj dokumenta nije dao broj.", Error::refused);
                refuseTooLong(scope, made);
                refuseUnreadable(scope, made, true);
                numbers << made;
            } catch (...) {
                failure = std::current_exception();
                break;
            }
        }
        // The newest comes again after the sequence's highest and the holders of the numbers after it.
        if (std::exchange(first, false) && !numbers.isEmpty() && predecessors.followSequenceOf(numbers.first(), page))
            continue;
        const Held held = numbers.isEmpty() ? Held() : holders.among(numbers);
        for (const QString& each : numbers) {
            const bool after = predecessors.comesAfterTheHighest(each);
            if (!held.contains(each) && after)
                return each;
            const QString refusal =
                held.contains(each)
                    ? heldBy(each, held.value(each))
                    : QString("broj %1 ne dolazi iza najvećeg rednog broja %2").arg(each, predecessors.highest());
            const QString id = identity(scope, each);
            if (given.contains(id))
                throw noFreeNumber(refusal);
            given.insert(id);
            lastRefusal = refusal;
        }
        if (!numbers.isEmpty() && held.contains(numbers.first()))
            predecessors.followHoldersOf(page.first(), numbers.first());
        if (failure)
            std::rethrow_exception(failure);
    }
    throw noFreeNumber(lastRefusal);
}

/// A number newly typed, as it is to be stored: without the blanks around it, and as the form writes it.
QString typedNumber(Database& database, const NumberingScope& scope, const Record& row, const QString& typed) {
    QString number = typed.trimmed();
    refuseUnreadable(scope, number, false);
    if (scope.form)
        number = scope.form->written(number);
    if (const Held held = Holders(database, scope, row).among({number}); !held.isEmpty())
        throw takenNumber(number, held.value(number));
    refuseTooLong(scope, number);
    return number;
}

/// The row's number as it is stored: not at all, as it is, or as it is in a row that the form's authority reads,
/// dated in the year that the row is saved into.
enum class Stored { No, AsItIs, AsItIsAndRead };

Stored storedAs(Database& database, const NumberingScope& scope, const Record& row, const QString& number) {
    const qint64 key = keyOf(scope, row);
    if (number.isEmpty() || key <= 0)
        return Stored::No;
    const Sql stored = equals(scope.table.uq_id, key);
    const std::optional<Record> document =
        select(scope.table).columns({scope.number, scope.date}).where(stored).first(database);
    if (!document || document->value(scope.number.name).text() != number)
        return Stored::No;
    const bool sameYear = !scope.uniqueWithinYear || yearOf(scope, *document) == yearOf(scope, row);
    return scope.form && sameYear && select(scope.table).where(stored && scope.form->read()).exists(database)
               ? Stored::AsItIsAndRead
               : Stored::AsItIs;
}

} // namespace

QString evaluateNumbering(const QString& expression, const Record& names) {
    const Variables scope = confined(names);
    const TextTemplate merging(expression, "izraz za broj dokumenta");
    for (const Expression& part : merging.expressions())
        part.check(scope);
    const Expression merged(merging.merge(scope), "izraz za broj dokumenta");
    merged.check(scope);
    const Value number = merged.evaluate(scope);
    return number.isNull() ? QString() : convToChar(number).trimmed();
}

void takeNumber(Database& database, const NumberingScope& scope, Record& row, const QString& expression,
                const Record& names) {
    holdNumbering(database, scope, row);
    const QString number = row.value(scope.number.name).text();
    if (const Stored stored = storedAs(database, scope, row, number); stored != Stored::No) {
        const Holders holders(database, scope, row);
        if (const Held held = holders.sameText({number}); !held.isEmpty())
            throw takenNumber(number, held.value(number));
        // A document that the authority did not read before, as one whose payment now goes to it, or one moved into
        // another year, is read now, there.
        if (scope.form && stored == Stored::AsItIs) {
            refuseUnreadable(scope, number, false);
            if (const Held held = holders.among({number}); !held.isEmpty())
                throw takenNumber(number, held.value(number));
        }
        return;
    }
    row.set(scope.number.name, number.trimmed().isEmpty() ? freeNumber(database, scope, row, expression, names)
                                                          : typedNumber(database, scope, row, number));
}

Table::Index sequenceIndex(const Table& table, const std::vector<const DeclaredColumn*>& keys,
                           const DeclaredColumn& date, const DeclaredColumn& number) {
    Table::Index index;
    index.columns.assign(keys.begin(), keys.end());
    index.columns.insert(
        index.columns.end(),
        {{&date, KeyForm::Year}, {&number, KeyForm::TrimmedLength}, {&number, KeyForm::Trimmed}, {&table.uq_id}});
    return index;
}

Table::Index newestIndex(const Table& table, const std::vector<const DeclaredColumn*>& keys,
                         const DeclaredColumn& date) {
    Table::Index index;
    index.columns.assign(keys.begin(), keys.end());
    index.columns.insert(index.columns.end(), {{&date, KeyForm::Year}, {&table.uq_id}});
    return index;
}

Table::Index placeIndex(const Table& table, const DeclaredColumn& sequence, const DeclaredColumn& date,
                        const DeclaredColumn& ordinal) {
    return {{{&sequence}, {&date, KeyForm::Year}, {&ordinal}, {&table.uq_id}}};
}

Record withoutSecrets(const Layout& layout, Record row) {
    for (const DeclaredColumn* column : layout.declaredColumns()) {
        if (column->options().secret)
            row.remove(column->name);
    }
    return row;
}

} // namespace vestar
