#include "intrastat/declaration/grouping.h"

#include "data/database/db.h"
#include "intrastat/declaration/item_groups.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/import/cn8_units.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/select.h"

#include <algorithm>

namespace vestar {
namespace {

inline constexpr char unconfirmedUnit[] = "??";

/// An item as the grouping holds it: only the item columns that a file can bring, rounded as the item stores them.
Record asItem(const Record& given) {
    static const QList<const DeclaredColumn*> columns{
        &institem.cn8code,      &institem.cn8meacode,   &institem.ctyorigcode,   &institem.ctydispexpcode,
        &institem.dlvplacecode, &institem.dlvtermcode,  &institem.transactcode,  &institem.transmodecode,
        &institem.cn8quantity,  &institem.nettomass,    &institem.goodsinvvalue, &institem.goodsstatvalue,
        &institem.goodsdesc,    &institem.cn8meadesc,   &institem.ctyorigname,   &institem.ctydispexpname,
        &institem.dlvtermdesc,  &institem.transactdesc, &institem.transmodedesc};
    Record item;
    for (const DeclaredColumn* column : columns)
        item.set(column->name, column->fit(given.value(column->name, column->blank())));
    return item;
}

/// The unit of each CN8 code; empty when the table cannot be read, so that every unit counts as unconfirmed.
QHash<QString, QString> unitsByCode() {
    QHash<QString, QString> units;
    try {
        for (const Record& row : select(cn8_jmj).orderBy(cn8_jmj.tarbr).rows(db())) {
            if (!units.contains(row[cn8_jmj.tarbr]))
                units.insert(row[cn8_jmj.tarbr], row[cn8_jmj.jmj].trimmed());
        }
    } catch (const Error& error) {
        logError(error);
        units.clear();
    }
    return units;
}

void checkUnit(Record& item, const QHash<QString, QString>& units) {
    const auto found = units.find(item[institem.cn8code]);
    const QString own = item[institem.cn8meacode].trimmed();
    if (found == units.end()) {
        item.set(institem.cn8meacode, unconfirmedUnit);
        return;
    }
    if (found->isEmpty())
        item.set(institem.cn8meacode, "");
    else if (own.isEmpty())
        item.set(institem.cn8meacode, *found);
    else if (own != *found)
        item.set(institem.cn8meacode, unconfirmedUnit);
    else
        return;
    item.set(institem.cn8quantity, Decimal(0));
}

ItemGroup groupOf(const Record& item) {
    return {keysOf(item, itemKeys()), {item[institem.goodsdesc]},   item[institem.cn8quantity],
            item[institem.nettomass], item[institem.goodsinvvalue], item[institem.goodsstatvalue]};
}

QList<ItemGroup> groupsOf(const QList<Record>& items, bool summed) {
    QList<ItemGroup> groups;
    QHash<QString, int> groupAt;
    for (const Record& item : items) {
        ItemGroup one = groupOf(item);
        if (!summed) {
            groups << one;
            continue;
        }
        const QString key = one.keys.join(QChar(0x1f));
        const auto found = groupAt.constFind(key);
        if (found == groupAt.cend()) {
            groupAt.insert(key, int(groups.size()));
            groups << one;
            continue;
        }
        ItemGroup& group = groups[*found];
        group.descriptions << one.descriptions;
        group.quantity += one.quantity;
        group.mass += one.mass;
        group.invoiced += one.invoiced;
        group.statistical += one.statistical;
    }
    std::ranges::stable_sort(groups, [](const ItemGroup& a, const ItemGroup& b) {
        return std::tie(a.keys[0], a.keys[2]) < std::tie(b.keys[0], b.keys[2]);
    });
    return groups;
}

} // namespace

void groupImportedItems(IntrastatModel& model, const Record& handOver) {
    const bool merge = handOver.value("mergemode", false).logical();
    const bool summed = handOver.value("groupdata", true).logical();
    Cursor& items = model.cursor(institem);

    QList<Record> rows;
    for (const Record& given : handOver.value("data").record().value("items").records())
        rows << asItem(given);
    if (merge) {
        for (const Record& present : items.rows())
            rows << asItem(present);
    }
    const QHash<QString, QString> units = unitsByCode();
    for (Record& row : rows)
        checkUnit(row, units);
    const ItemNames names = ItemNames::read(true);

    mergeGroupsIntoItems(items, model.cursor(insthead).row(), groupsOf(rows, summed), itemKeys(), names, summed);
    model.sumItems();
    model.setUpdatedStatus(true);
}

} // namespace vestar
