/*
 * Turns the items read from a file, joined on request by those already present, into groups and
 * puts these into the model's declaration. Units are checked first, then groupsOf sums and orders
 * the items, and mergeGroupsIntoItems carries the groups over into the cursor. The model then sums
 * its items and is marked as changed.
 */
#include "intrastat/declaration/grouping.h"

#include "intrastat/declaration/item_groups.h"
#include "intrastat/declaration/item_records.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"

#include <algorithm>

namespace vestar {
namespace {

ItemGroup groupOf(const Record& item) {
    return {keysOf(item, itemKeys()), {item[institem.goodsdesc]},   item[institem.cn8quantity],
            item[institem.nettomass], item[institem.goodsinvvalue], item[institem.goodsstatvalue]};
}

QList<ItemGroup> groupsOf(const QList<Record>& items, bool summed) {
    QList<ItemGroup> groups;
    QHash<QString, int> groupAt;
    for (const Record& item : items) {
        ItemGroup one = groupOf(item);
        // Without summing an item forms a group of its own, even where its keys equal another's.
        if (!summed) {
            groups << one;
            continue;
        }
        // The separator keeps different keys apart that would read alike when joined: "1", "23"
        // and "12", "3".
        const QString key = one.keys.join(QChar(0x1f));
        const auto found = groupAt.constFind(key);
        if (found == groupAt.cend()) {
            groupAt.insert(key, int(groups.size()));
            groups << one;
            continue;
        }
        ItemGroup& group = groups[*found];
        // Descriptions are no key; they are gathered here and joined into one text when the item
        // is written.
        group.descriptions << one.descriptions;
        group.quantity += one.quantity;
        group.mass += one.mass;
        group.invoiced += one.invoiced;
        group.statistical += one.statistical;
    }
    // The sort is stable, so groups equal in these two keys keep the order of their first items.
    // It reads the third key, so itemKeys() must give at least three.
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
        rows << itemRecord(given);
    // Without merging, the present items add nothing to the groups, and those whose keys no group
    // has are removed below.
    if (merge) {
        for (const Record& present : items.rows())
            rows << itemRecord(present);
    }
    // The check can set a quantity to 0, so it has to come before the quantities are summed.
    const Cn8Units units;
    for (Record& row : rows)
        units.check(row, Cn8Units::BlankUnit::dropsQuantity);
    const ItemNames names = ItemNames::read(true);

    // `summed` also decides whether present items are reused: matching them by keys needs groups
    // with distinct keys, which only summing ensures.
    mergeGroupsIntoItems(items, model.cursor(insthead).row(), groupsOf(rows, summed), itemKeys(), names, summed);
    model.sumItems();
    model.setUpdatedStatus(true);
}

} // namespace vestar
