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

/// Which of the numbers other documents hold: the same text in the scope, and with a form, as the authority reads it
/// in a document that it reads, of any scope.
class Holders {
public:
    Holders(Database& database, const NumberingScope& scope, const Record& row)
        : m_database(database), m_scope(scope), m_row(row) {}

    QSet<QString> among(const QStringList& numbers) const {
        QSet<QString> held = sameText(numbers);
        if (!m_scope.form)
            return held;
        QStringList others;
        for (const QString& number : numbers) {
            if (!held.contains(number))
                others << number;
        }
        if (!others.isEmpty())
            held.unite(readAsOne(others));
        return held;
    }

private:
    /// Asked first by the numbers alone, or the database reads the sequence's index for the year instead.
    QSet<QString> sameText(const QStringList& numbers) const {
        QList<Value> texts;
        for (const QString& number : numbers)
            texts << Value(trimmedRight(number));
        QList<Value> keys;
        for (const Record& each :
             select(m_scope.table).columns({m_scope.table.uq_id}).where(isIn(m_scope.number, texts)).rows(m_database))
            keys << each.value(m_scope.table.uq_id.name);
        if (keys.isEmpty())
            return {};
        QSet<QString> stored;
        for (const Record& holder : select(m_scope.table)
                                        .columns({m_scope.number})
                                        .where(heldElsewhere(m_scope, m_row, isIn(m_scope.table.uq_id, keys)))
                                        .rows(m_database))
            stored.insert(trimmedRight(holder.value(m_scope.number.name).text()));
        QSet<QString> held;
        for (const QString& number : numbers) {
            if (stored.contains(trimmedRight(number)))
                held.insert(number);
        }
        return held;
    }

    QSet<QString> readAsOne(const QStringList& numbers) const {
        QList<Sql> alternatives;
        for (const QString& number : numbers)
            alternatives << m_scope.form->mayBe(m_scope.number, number);
        QSet<QString> read;
        for (const Record& holder :
             select(m_scope.table)
                 .columns({m_scope.number})
                 .where(m_scope.form->read() && anyOf(alternatives) && otherDocuments(m_scope, m_row))
                 .rows(m_database))
            read.insert(m_scope.form->identity(holder.value(m_scope.number.name).text()));
        QSet<QString> held;
        for (const QString& number : numbers) {
            if (read.contains(m_scope.form->identity(number)))
                held.insert(number);
        }
        return held;
    }

    Database& m_database;
    const NumberingScope& m_scope;
    const Record& m_row;
};

/// The documents of the scope that a number may follow, a page at a time: those dated in the row's year; then those
/// dated before it, and a blank document when neither has any; then those dated after it. Of each, the newest comes
/// first, the one that an ordinary save follows; then the one saved before it, which follows a number typed into a
/// gap; and then the others by number, the highest first, which follow a year typed in from its end, in pages that
/// grow, so that a long year costs few queries. No document is given twice.
class Predecessors {
public:
    Predecessors(Database& database, const NumberingScope& scope, const Record& row)
        : m_database(database), m_scope(scope), m_inScope(inScope(scope, row)) {
        const int year = yearOf(scope, row);
        m_dated = {inYear(scope.date, year), lessThan(scope.date, QDate(year, 1, 1)),
                   atLeast(scope.date, QDate(year + 1, 1, 1))};
    }

    /// Empty once every document has been given.
    QList<Record> next() {
        while (m_part < int(m_dated.size())) {
            if (m_exhausted) {
                m_exhausted = false;
                m_given.clear();
                m_beforeGiven = false;
                m_byNumber.reset();
                m_next = 0;
                m_pageSize = 1;
                ++m_part;
                continue;
            }
            if (m_part == 2 && !m_anyGiven) {
                m_anyGiven = true;
                return {withoutSecrets(m_scope.table, m_scope.table.blankRow())};
            }
            const Sql dated = m_inScope && m_dated[size_t(m_part)];
            QList<Record> page;
            if (m_given.isEmpty())
                page = newest(dated);
            else if (!m_beforeGiven)
                page = savedBefore(dated);
            else
                page = byNumber(dated);
            if (!page.isEmpty()) {
                m_anyGiven = true;
                return page;
            }
        }
        return {};
    }

private:
    struct Listed {
        QString number;
        qint64 key;
    };

    QList<Record> newest(const Sql& dated) {
        const std::optional<Record> newest =
            select(m_scope.table).where(dated).orderByDescending(m_scope.table.uq_id).first(m_database);
        if (!newest) {
            m_exhausted = true;
            return {};
        }
        m_newest = keyOf(m_scope, *newest);
        m_given.insert(m_newest);
        return {withoutSecrets(m_scope.table, *newest)};
    }

    /// The document saved before the newest, by key, before the others are listed by number: it follows a number
    /// typed into a gap, and any more would cost a question over the sequence's index.
    QList<Record> savedBefore(const Sql& dated) {
        m_beforeGiven = true;
        const std::optional<Record> before = select(m_scope.table)
                                                 .where(dated && lessThan(m_scope.table.uq_id, m_newest))
                                                 .orderByDescending(m_scope.table.uq_id)
                                                 .first(m_database);
        if (!before) {
            m_exhausted = true;
            return {};
        }
        m_given.insert(keyOf(m_scope, *before));
        return {withoutSecrets(m_scope.table, *before)};
    }

    /// The next page of the part's documents not given yet, the highest numbers first; listed only once the
    /// documents saved before the newest are followed by held numbers, which an ordinary save never asks.
    QList<Record> byNumber(const Sql& dated) {
        if (!m_byNumber)
            m_byNumber = listedByNumber(dated);
        if (m_next >= m_byNumber->size()) {
            m_exhausted = true;
            return {};
        }
        const QList<qint64> page = nextByNumber(m_pageSize);
        m_pageSize = std::min(m_pageSize * 8, 128);
        return documents(page);
    }

    /// The part's documents not given yet, by their numbers without the blanks around them.
    QList<Listed> listedByNumber(const Sql& dated) const {
        const QueryResult listed =
            select(m_scope.table).columns({m_scope.table.uq_id, m_scope.number}).where(dated).run(m_database);
        QList<Listed> others;
        others.reserve(listed.rows.size());
        for (const QList<Value>& document : listed.rows) {
            if (const qint64 key = document[0].integer(); !m_given.contains(key))
                others.push_back({document[1].text().trimmed(), key});
        }
        return others;
    }

    /// The next `size` of the listed keys, the highest numbers first: sorted only as far as they are given.
    QList<qint64> nextByNumber(int size) {
        const auto higher = [](const Listed& a, const Listed& b) {
            if (a.number.size() != b.number.size())
                return a.number.size() > b.number.size();
            if (const int order = a.number.compare(b.number); order != 0)
                return order > 0;
            return a.key > b.key;
        };
        const auto from = m_byNumber->begin() + m_next;
        const auto to = from + std::min<qsizetype>(size, m_byNumber->end() - from);
        std::partial_sort(from, to, m_byNumber->end(), higher);
        QList<qint64> keys;
        for (auto each = from; each != to; ++each)
            keys << each->key;
        m_next += int(keys.size());
        return keys;
    }

    QList<Record> documents(const QList<qint64>& keys) const {
        QList<Value> values;
        for (const qint64 key : keys)
            values << Value(key);
        QHash<qint64, Record> byKey;
        for (const Record& document : select(m_scope.table).where(isIn(m_scope.table.uq_id, values)).rows(m_database))
            byKey.insert(keyOf(m_scope, document), withoutSecrets(m_scope.table, document));
        QList<Record> page;
        for (const qint64 key : keys) {
            if (const auto found = byKey.constFind(key); found != byKey.cend())
                page << *found;
        }
        return page;
    }

    Database& m_database;
    const NumberingScope& m_scope;
    Sql m_inScope;
    std::vector<Sql> m_dated;
    int m_part = 0;
    bool m_anyGiven = false;
    /// Whether the part has no more documents to give.
    bool m_exhausted = false;
    /// The part's documents given so far, by key.
    QSet<qint64> m_given;
    /// The key of the part's newest document.
    qint64 m_newest = 0;
    /// Whether the document saved before the newest has been asked for.
    bool m_beforeGiven = false;
    std::optional<QList<Listed>> m_byNumber;
    int m_next = 0;
    int m_pageSize = 1;
};

// The save says that nothing was stored.
Error takenNumber(const QString& number) {
    return Error(QString("Broj %1 već ima drugi dokument.").arg(number), Error::refused);
}

Error noFreeNumber(const QString& held) {
    return Error(QString("Izraz za broj dokumenta ne daje slobodan broj: broj %1 već ima drugi dokument.").arg(held),
                 Error::refused);
}

// The number follows the newest document of the scope after which the expression gives a number that no other
// document holds. When the newest one's is held, it follows the document saved before it, and when that one's is held
// too, the document of the highest number after which the expression gives a free number. So after a number typed
// into a gap the numbers go on after the document saved before it, and after a year typed in from its end after the
// highest, each in a query or two more than an ordinary save. An expression that gives one held number after two
// documents (one that does not read `loLast`, for instance) gives no free number, and is refused.
QString freeNumber(Database& database, const NumberingScope& scope, const Record& row, const QString& expression,
                   const Record& names) {
    Record seen = names;
    seen.set(scope.table.cursorAlias(), withoutSecrets(scope.table, row));
    const Holders holders(database, scope, row);
    Predecessors predecessors(database, scope, row);
    QSet<QString> given;
    QString lastHeld;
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
        const QSet<QString> held = numbers.isEmpty() ? QSet<QString>() : holders.among(numbers);
        for (const QString& each : numbers) {
            if (!held.contains(each))
                return each;
            const QString id = identity(scope, each);
            if (given.contains(id))
                throw noFreeNumber(each);
            given.insert(id);
            lastHeld = each;
        }
        if (failure)
            std::rethrow_exception(failure);
    }
    throw noFreeNumber(lastHeld);
}

/// A number newly typed, as it is to be stored: without the blanks around it, and as the form writes it.
QString typedNumber(Database& database, const NumberingScope& scope, const Record& row, const QString& typed) {
    QString number = typed.trimmed();
    refuseUnreadable(scope, number, false);
    if (scope.form)
        number = scope.form->written(number);
    if (!Holders(database, scope, row).among({number}).isEmpty())
        throw takenNumber(number);
    refuseTooLong(scope, number);
    return number;
}

/// The row's number as it is stored: not at all, as it is, or as it is in a row that the form's authority reads.
enum class Stored { No, AsItIs, AsItIsAndRead };

Stored storedAs(Database& database, const NumberingScope& scope, const Record& row, const QString& number) {
    const qint64 key = keyOf(scope, row);
    if (number.isEmpty() || key <= 0)
        return Stored::No;
    const Sql stored = equals(scope.table.uq_id, key);
    const Value text = select(scope.table).columns({scope.number}).where(stored).value(database);
    if (text.isNull() || text.text() != number)
        return Stored::No;
    return scope.form && select(scope.table).where(stored && scope.form->read()).exists(database)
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
        if (select(scope.table).where(heldElsewhere(scope, row, equals(scope.number, number))).exists(database))
            throw takenNumber(number);
        // A document that the authority did not read before, as one whose payment now goes to it, is read now.
        if (scope.form && stored == Stored::AsItIs) {
            refuseUnreadable(scope, number, false);
            if (!Holders(database, scope, row).among({number}).isEmpty())
                throw takenNumber(number);
        }
        return;
    }
    row.set(scope.number.name, number.trimmed().isEmpty() ? freeNumber(database, scope, row, expression, names)
                                                          : typedNumber(database, scope, row, number));
}

Record withoutSecrets(const Layout& layout, Record row) {
    for (const DeclaredColumn* column : layout.declaredColumns()) {
        if (column->options().secret)
            row.remove(column->name);
    }
    return row;
}

} // namespace vestar
