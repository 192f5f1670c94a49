#include "data/numbering/document_numbers.h"

#include "data/database/counters.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/expression/expression.h"
#include "platform/expression/value_text.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"

#include <QSet>

#include <algorithm>
#include <exception>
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

/// Which of `numbers` other documents of the scope hold, in one query.
QSet<QString> heldAmong(Database& database, const NumberingScope& scope, const Record& row,
                        const QStringList& numbers) {
    QList<Value> values;
    for (const QString& number : numbers)
        values << Value(number);
    QSet<QString> held;
    for (const Record& holder : select(scope.table)
                                    .columns({scope.number})
                                    .where(heldElsewhere(scope, row, isIn(scope.number, values)))
                                    .rows(database))
        held.insert(trimmedRight(holder.value(scope.number.name).text()));
    return held;
}

/// The documents of the scope that a number may follow, newest first and a page at a time: those dated in the row's
/// year; then those dated before it, and a blank document when neither has any; then those dated after it. The first
/// page holds one document, the one that an ordinary save follows; the pages after it grow, so that a run of many
/// documents costs few queries.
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
            if (m_part == 2 && m_given == 0) {
                ++m_given;
                return {withoutSecrets(m_scope.table, m_scope.table.blankRow())};
            }
            Sql condition = m_inScope && m_dated[size_t(m_part)];
            if (m_below > 0)
                condition = condition && lessThan(m_scope.table.uq_id, m_below);
            const int wanted = m_pageSize;
            QList<Record> page = select(m_scope.table)
                                     .where(condition)
                                     .orderByDescending(m_scope.table.uq_id)
                                     .limit(wanted)
                                     .rows(m_database);
            if (page.size() < wanted) {
                ++m_part;
                m_below = 0;
            } else {
                m_below = page.last().value(m_scope.table.uq_id.name).integer();
            }
            if (page.isEmpty())
                continue;
            m_pageSize = std::min(m_pageSize * 8, 128);
            m_given += int(page.size());
            for (Record& document : page)
                document = withoutSecrets(m_scope.table, document);
            return page;
        }
        return {};
    }

private:
    Database& m_database;
    const NumberingScope& m_scope;
    Sql m_inScope;
    std::vector<Sql> m_dated;
    int m_part = 0;
    qint64 m_below = 0;
    int m_pageSize = 1;
    int m_given = 0;
};

// The number follows the newest document of the scope after which the expression gives a number that no other
// document holds. After a number typed into a gap, the newest document is followed by one that the sequence has
// given already, and the numbers go on after the document saved before it; after a number typed far back in a long
// year, that costs a query or two, not one for each number held. An expression that gives one held number after two
// documents (one that does not read `loLast`, for instance) gives no free number, and is refused.
QString freeNumber(Database& database, const NumberingScope& scope, const Record& row, const QString& expression,
                   const Record& names) {
    Record seen = names;
    seen.set(scope.table.cursorAlias(), withoutSecrets(scope.table, row));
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
        const QSet<QString> held = numbers.isEmpty() ? QSet<QString>() : heldAmong(database, scope, row, numbers);
        for (const QString& each : numbers) {
            if (!held.contains(each))
                return each;
            if (given.contains(each))
                throw Error(QString("Izraz za broj dokumenta ne daje slobodan broj: broj %1 već ima drugi dokument, "
                                    "pa ovaj nije spremljen.")
                                .arg(each),
                            Error::refused);
            given.insert(each);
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
    // A typed number is read as the office reads it, without blanks around it: " 2/2026" is 2/2026.
    QString number = row.value(scope.number.name).text().trimmed();
    if (number.isEmpty()) {
        number = freeNumber(database, scope, row, expression, names);
    } else {
        refuseTooLong(scope, number);
        if (select(scope.table).where(heldElsewhere(scope, row, equals(scope.number, number))).exists(database))
            throw Error(QString("Broj %1 već ima drugi dokument, pa ovaj nije spremljen.").arg(number), Error::refused);
    }
    row.set(scope.number.name, number);
}

Record withoutSecrets(const Layout& layout, Record row) {
    for (const DeclaredColumn* column : layout.declaredColumns()) {
        if (column->options().secret)
            row.remove(column->name);
    }
    return row;
}

} // namespace vestar
