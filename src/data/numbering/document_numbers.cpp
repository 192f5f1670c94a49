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
#include <array>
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
// document as the newest.
void holdNumbering(Database& database, const NumberingScope& scope, const Record& row) {
    QStringList parts{scope.table.layoutName(), scope.number.name};
    for (const DeclaredColumn* key : scope.keys)
        parts << convToChar(row.at(key->name));
    holdScope(database, parts);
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
        throw Error(
            QString("Broj %1 dulji je od %2 znakova, pa dokument nije spremljen.").arg(number).arg(scope.number.width),
            Error::refused);
}

/// The parts of a number as the form reads them: each without blanks around it, an empty one for each missing.
QStringList partsOf(const NumberForm& form, const QString& number) {
    const QStringList all = number.split(u'/');
    QStringList parts;
    for (int i = 0; i < form.parts; ++i)
        parts << all.value(i).trimmed();
    return parts;
}

bool hasForm(const NumberForm& form, const QString& number) {
    const QStringList all = number.split(u'/');
    return all.size() == form.parts &&
           std::ranges::none_of(all, [](const QString& part) { return part.trimmed().isEmpty(); });
}

/// What two numbers of the scope have alike when they are one.
QString identity(const NumberingScope& scope, const QString& number) {
    if (!scope.form)
        return trimmedRight(number);
    // Most are written as their parts already.
    if (number.count(u'/') == scope.form->parts - 1 &&
        std::ranges::none_of(number, [](QChar character) { return character.isSpace(); }))
        return number;
    return partsOf(*scope.form, number).join(u'/');
}

/// The stored numbers that may be one of `numbers`: the same text, or with a form each that contains its parts.
Sql mayBeOneOf(const NumberingScope& scope, const QStringList& numbers) {
    if (!scope.form) {
        QList<Value> values;
        for (const QString& number : numbers)
            values << Value(number);
        return isIn(scope.number, values);
    }
    QList<Sql> alternatives;
    for (const QString& number : numbers) {
        Sql parts;
        for (const QString& part : partsOf(*scope.form, number)) {
            if (!part.isEmpty())
                parts = parts && contains(scope.number, part);
        }
        if (parts.isEmpty())
            return {};
        alternatives << parts;
    }
    return anyOf(alternatives);
}

/// The other documents of the scope whose number meets `numbers`: in the row's year, where numbers are unique within
/// a year.
Sql heldElsewhere(const NumberingScope& scope, const Record& row, const Sql& numbers) {
    Sql others = inScope(scope, row) && numbers;
    if (scope.uniqueWithinYear)
        others = others && inYear(scope.date, yearOf(scope, row));
    if (const Value key = row.value(scope.table.uq_id.name); !key.isNull() && key.integer() > 0)
        others = others && notEquals(scope.table.uq_id, key);
    return others;
}

qint64 keyOf(const NumberingScope& scope, const Record& document) {
    const Value key = document.value(scope.table.uq_id.name);
    return key.isNull() ? 0 : key.integer();
}

/// Which numbers the other documents of the scope hold, by their identity: asked of the database for a page of numbers
/// at a time. With a form, a number stored as its parts, as nearly all are, is found first by the index of the numbers:
/// the documents of any sequence that hold it, and then which of them are of this one. Only for the numbers not found
/// so are the stored numbers that contain their parts read from the index of the sequence, which holds the numbers;
/// a short number's parts are in most of them.
class Holders {
public:
    Holders(Database& database, const NumberingScope& scope, const Record& row)
        : m_database(database), m_scope(scope), m_row(row) {}

    QSet<QString> among(const QStringList& numbers) const {
        QSet<QString> wanted;
        for (const QString& number : numbers)
            wanted.insert(identity(m_scope, number));
        if (!m_scope.form)
            return heldBy(mayBeOneOf(m_scope, numbers), wanted);
        QList<Value> identities;
        for (const QString& each : wanted)
            identities << Value(each);
        // Asked by the numbers alone, or the database reads the sequence's index for the year instead.
        QList<Value> keys;
        for (const Record& each : select(m_scope.table)
                                      .columns({m_scope.table.uq_id})
                                      .where(isIn(m_scope.number, identities))
                                      .rows(m_database))
            keys << each.value(m_scope.table.uq_id.name);
        QSet<QString> held = keys.isEmpty() ? QSet<QString>() : heldBy(isIn(m_scope.table.uq_id, keys), wanted);
        QStringList others;
        for (const QString& number : numbers) {
            if (!held.contains(identity(m_scope, number)))
                others << number;
        }
        if (!others.isEmpty())
            held.unite(heldBy(mayBeOneOf(m_scope, others), wanted));
        return held;
    }

private:
    QSet<QString> heldBy(const Sql& numbers, const QSet<QString>& wanted) const {
        QSet<QString> held;
        for (const Record& holder : select(m_scope.table)
                                        .columns({m_scope.number})
                                        .where(heldElsewhere(m_scope, m_row, numbers))
                                        .rows(m_database)) {
            if (const QString each = identity(m_scope, holder.value(m_scope.number.name).text()); wanted.contains(each))
                held.insert(each);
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
                m_savedBefore = 0;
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
            else if (m_savedBefore < savedBeforePages.size())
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

    /// The pages of the documents saved before the newest, by key, before the others are listed by number: the one
    /// saved before it follows a number typed into a gap, and more would cost a question over the sequence's index.
    static constexpr std::array<int, 1> savedBeforePages{1};

    QList<Record> newest(const Sql& dated) {
        const std::optional<Record> newest =
            select(m_scope.table).where(dated).orderByDescending(m_scope.table.uq_id).first(m_database);
        if (!newest) {
            m_exhausted = true;
            return {};
        }
        m_given.insert(keyOf(m_scope, *newest));
        m_below = keyOf(m_scope, *newest);
        return {withoutSecrets(m_scope.table, *newest)};
    }

    /// The next page of the documents saved before the newest, newest first.
    QList<Record> savedBefore(const Sql& dated) {
        const int wanted = savedBeforePages[m_savedBefore++];
        QList<Record> page = select(m_scope.table)
                                 .where(dated && lessThan(m_scope.table.uq_id, m_below))
                                 .orderByDescending(m_scope.table.uq_id)
                                 .limit(wanted)
                                 .rows(m_database);
        if (page.size() < wanted)
            m_exhausted = true;
        for (Record& document : page) {
            m_below = keyOf(m_scope, document);
            m_given.insert(m_below);
            document = withoutSecrets(m_scope.table, document);
        }
        return page;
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
    /// The key of the last document given of those saved before the newest.
    qint64 m_below = 0;
    size_t m_savedBefore = 0;
    std::optional<QList<Listed>> m_byNumber;
    int m_next = 0;
    int m_pageSize = 1;
};

Error takenNumber(const QString& number) {
    return Error(QString("Broj %1 već ima drugi dokument, pa ovaj nije spremljen.").arg(number), Error::refused);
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
                    throw Error("Izraz za broj dokumenta nije dao broj, pa dokument nije spremljen.", Error::refused);
                refuseTooLong(scope, made);
                numbers << made;
            } catch (...) {
                failure = std::current_exception();
                break;
            }
        }
        const QSet<QString> held = numbers.isEmpty() ? QSet<QString>() : holders.among(numbers);
        for (const QString& each : numbers) {
            const QString id = identity(scope, each);
            if (!held.contains(id))
                return each;
            if (given.contains(id))
                throw Error(QString("Izraz za broj dokumenta ne daje slobodan broj: broj %1 već ima drugi dokument, "
                                    "pa ovaj nije spremljen.")
                                .arg(each),
                            Error::refused);
            given.insert(id);
            lastHeld = each;
        }
        if (failure)
            std::rethrow_exception(failure);
    }
    throw Error(
        QString(
            "Izraz za broj dokumenta ne daje slobodan broj: broj %1 već ima drugi dokument, pa ovaj nije spremljen.")
            .arg(lastHeld),
        Error::refused);
}

/// A number newly typed, as it is to be stored: without the blanks around it, and with a form as its parts.
QString typedNumber(Database& database, const NumberingScope& scope, const Record& row, const QString& typed) {
    QString number = typed.trimmed();
    if (!Holders(database, scope, row).among({number}).isEmpty())
        throw takenNumber(number);
    if (scope.form) {
        if (!hasForm(*scope.form, number))
            throw Error(QString("Broj %1 nije oblika %2 (na primjer %3), pa dokument nije spremljen.")
                            .arg(number, scope.form->description, scope.form->example),
                        Error::refused);
        number = partsOf(*scope.form, number).join(u'/');
    }
    refuseTooLong(scope, number);
    return number;
}

/// Whether the row holds its number as it is stored.
bool storedAsItIs(Database& database, const NumberingScope& scope, const Record& row, const QString& number) {
    const qint64 key = keyOf(scope, row);
    if (number.isEmpty() || key <= 0)
        return false;
    const Value stored =
        select(scope.table).columns({scope.number}).where(equals(scope.table.uq_id, key)).value(database);
    return !stored.isNull() && stored.text() == number;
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
    if (storedAsItIs(database, scope, row, number)) {
        if (select(scope.table).where(heldElsewhere(scope, row, equals(scope.number, number))).exists(database))
            throw takenNumber(number);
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
