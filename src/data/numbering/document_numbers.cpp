#include "data/numbering/document_numbers.h"

#include "data/database/counters.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/expression/expression.h"
#include "platform/expression/value_text.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"

#include <QSet>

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

// A document dated back into last year follows last year's newest, and the year's own sequence goes on without it.
// The first document of a year follows the newest of the years before, for sequences that do not restart.
Record newestInScope(Database& database, const NumberingScope& scope, const Record& row) {
    const int year = yearOf(scope, row);
    const auto newest = [&](const Sql& dated) {
        return select(scope.table)
            .where(inScope(scope, row) && dated)
            .orderByDescending(scope.table.uq_id)
            .limit(1)
            .first(database);
    };
    std::optional<Record> found = newest(inYear(scope.date, year));
    if (!found)
        found = newest(lessThan(scope.date, QDate(year, 1, 1)));
    return withoutSecrets(scope.table, found.value_or(scope.table.blankRow()));
}

void refuseTooLong(const NumberingScope& scope, const QString& number) {
    if (scope.number.width > 0 && number.size() > scope.number.width)
        throw Error(
            QString("Broj %1 dulji je od %2 znakova, pa dokument nije spremljen.").arg(number).arg(scope.number.width),
            Error::refused);
}

/// Another document of the scope that has `number`: in the row's year, where numbers are unique within a year.
Sql heldElsewhere(const NumberingScope& scope, const Record& row, const QString& number) {
    Sql others = inScope(scope, row) && equals(scope.number, number);
    if (scope.uniqueWithinYear)
        others = others && inYear(scope.date, yearOf(scope, row));
    if (const Value key = row.value(scope.table.uq_id.name); !key.isNull() && key.integer() > 0)
        others = others && notEquals(scope.table.uq_id, key);
    return others;
}

// A number typed into a gap leaves the newest document with a number that the sequence has given already. The one
// that holds the next number then stands in as the last, and so on until a number is free; the numbers go on after
// the highest of the run. Every round's number is held by another document, so there are no more rounds than there
// are documents, and an expression that comes back to a number that it gave before is refused.
QString freeNumber(Database& database, const NumberingScope& scope, const Record& row, const QString& expression,
                   const Record& names) {
    Record seen = names;
    seen.set(scope.table.cursorAlias(), withoutSecrets(scope.table, row));
    Record last = newestInScope(database, scope, row);
    QSet<QString> taken;
    for (;;) {
        seen.set("loLast", last);
        const QString number = evaluateNumbering(expression, seen);
        if (number.isEmpty())
            throw Error("Izraz za broj dokumenta nije dao broj, pa dokument nije spremljen.", Error::refused);
        refuseTooLong(scope, number);
        const std::optional<Record> holder = select(scope.table)
                                                 .where(heldElsewhere(scope, row, number))
                                                 .orderByDescending(scope.table.uq_id)
                                                 .limit(1)
                                                 .first(database);
        if (!holder)
            return number;
        if (taken.contains(number))
            throw Error(QString("Izraz za broj dokumenta ne daje slobodan broj: broj %1 već ima drugi dokument, pa "
                                "ovaj nije spremljen.")
                            .arg(number),
                        Error::refused);
        taken.insert(number);
        last = withoutSecrets(scope.table, *holder);
    }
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
    QString number = row.value(scope.number.name).text();
    if (number.isEmpty()) {
        number = freeNumber(database, scope, row, expression, names);
    } else {
        refuseTooLong(scope, number);
        if (select(scope.table).where(heldElsewhere(scope, row, number)).exists(database))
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
