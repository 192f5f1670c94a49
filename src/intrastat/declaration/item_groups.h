#pragma once

#include "platform/values/decimal.h"

#include <QHash>
#include <QStringList>

namespace vestar {

class Cursor;
class Record;
class Text;

/// Rows that agree in their keys, summed into one future item of a declaration.
struct ItemGroup {
    QStringList keys; ///< in the order of the key columns that made them
    QStringList descriptions;
    Decimal quantity;
    Decimal mass;
    Decimal invoiced;
    Decimal statistical;
};

/// The names that items take for their codes, each list read whole.
struct ItemNames {
    QHash<QString, QString> countries;
    QHash<QString, QString> terms;
    QHash<QString, QString> transactions;
    QHash<QString, QString> modes;
    QHash<QString, QString> units; ///< by customs code; empty where items keep their unit's name

    static ItemNames read(bool withUnits);
};

/// The keys of a row of item columns, in the order of `columns`.
QStringList keysOf(const Record& row, const QList<const Text*>& columns);

/// Makes the items those of the groups. With `reuse` the first item with a group's keys takes the group's keys, sums,
/// names and descriptions, keeping its other columns; items of no group, and further items of one, whose sums the
/// first now carries, are removed. Without it every item is removed. Groups without an item become new items after
/// the others, in their order.
void mergeGroupsIntoItems(Cursor& items, const Record& head, const QList<ItemGroup>& groups,
                          const QList<const Text*>& keyColumns, const ItemNames& names, bool reuse);

} // namespace vestar
