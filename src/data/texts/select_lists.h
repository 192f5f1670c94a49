#pragma once

#include "platform/schema/column.h"

#include <vector>

namespace vestar {

// Work on the items of a select list, for forms that build grouped queries. Items come back in upper case, but for
// what stands in quotes.

/// Whether the item begins with AVG, COUNT, CNT, MIN, MAX or SUM and a bracket.
bool isAggregate(const QString& item);
/// The item's first `TABLE.COLUMN`; "" when it has none.
QString sqlFildInFunc(const QString& item);

/// The items of a select list whose reference is not among the ";"-separated `excluded`.
QString returnSqlFildList(const QString& selectList, const QString& excluded, const QString& delimiter = ";");
/// The references of those ";"-separated items that are neither aggregates nor excluded, joined by ",".
QString createGroupBy(const QString& items, const QString& excluded);
/// The select list with MAX around each item that is neither an aggregate nor grouped by.
QString makeAgregate(const QString& selectList, const QString& groupBy);
/// Those ";"-separated items whose AS name is among the ";"-separated `names`, joined by ",".
QString ifInAsString(const QString& items, const QString& names);
/// "a.x, y" gives "x,y".
QString removeAlias(const QString& columns);

/// The columns' names without the ";"-separated `excluded`, joined by ";".
QString listaPolja(const std::vector<ColumnSpec>& columns, const QString& excluded = {});

} // namespace vestar
