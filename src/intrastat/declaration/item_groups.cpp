/*
 * Writes groups of items into the items of a declaration and fills in the names that belong to
 * their codes. A caller reads the names once with ItemNames::read, forms groups whose keys come
 * from keysOf, and passes both to mergeGroupsIntoItems. That function reuses items with matching
 * keys, removes the rest and appends what is new, with itemOf setting the values of reused and new
 * items alike.
 */
#include "intrastat/declaration/item_groups.h"

#include "data/database/db.h"
#include "intrastat/declaration/tables.h"
#include "master/code_lists/tables.h"
#include "platform/sql/select.h"
#include "platform/values/guid.h"

#include <QSet>

namespace vestar {
namespace {

// The separator keeps "1", "23" and "12", "3" from becoming the same hash key.
QString joined(const QStringList& keys) {
    return keys.join(QChar(0x1f));
}

QHash<QString, QString> namesOf(const Table& list, const Text& code, const Text& name) {
    QHash<QString, QString> names;
    // Where a list has a code twice, the entry with the lowest uq_id gives the name; the order
    // makes that choice the same each time.
    for (const Record& row : select(list).columns({code, name}).orderBy(list.uq_id).rows(db())) {
        if (!names.contains(row[code]))
            names.insert(row[code], row[name]);
    }
    return names;
}

/// The distinct texts in their order, those that differ in case alone as one, a blank one counting as a text too.
QString joinedDescriptions(const QStringList& texts, int width) {
    QStringList kept;
    QSet<QString> seen;
    for (const QString& text : texts) {
        const QString trimmed = text.trimmed();
        // "Vijak", "vijak " and "Matica" give "Vijak,Matica": the first spelling stays. The cut to
        // the column's width comes last and may fall within a text.
        if (!seen.contains(trimmed.toCaseFolded())) {
            seen.insert(trimmed.toCaseFolded());
            kept << trimmed;
        }
    }
    return kept.join(',').left(width);
}

// A code that the list lacks leaves the name that the item already has.
void setName(Record& item, const Text& column, const QHash<QString, QString>& names, const QString& code) {
    if (const auto found = names.find(code); found != names.end())
        item.set(column, *found);
}

// Works on its own copy of the item, so columns not set here, such as the identifiers, keep their
// values. The keys must have been taken from the same columns in the same order as `keyColumns`.
Record itemOf(Record item, const ItemGroup& group, const QList<const Text*>& keyColumns, const ItemNames& names) {
    for (qsizetype i = 0; i < keyColumns.size(); ++i)
        item.set(*keyColumns[i], group.keys[i]);
    item.set(institem.cn8quantity, group.quantity);
    item.set(institem.nettomass, group.mass);
    item.set(institem.goodsinvvalue, group.invoiced);
    item.set(institem.goodsstatvalue, group.statistical);
    if (!item[institem.cn8meacode].trimmed().isEmpty())
        setName(item, institem.cn8meadesc, names.units, item[institem.cn8meacode]);
    setName(item, institem.ctyorigname, names.countries, item[institem.ctyorigcode]);
    setName(item, institem.ctydispexpname, names.countries, item[institem.ctydispexpcode]);
    setName(item, institem.dlvtermdesc, names.terms, item[institem.dlvtermcode]);
    setName(item, institem.transactdesc, names.transactions, item[institem.transactcode]);
    setName(item, institem.transmodedesc, names.modes, item[institem.transmodecode]);
    item.set(institem.goodsdesc, joinedDescriptions(group.descriptions, institem.goodsdesc.width));
    return item;
}

} // namespace

ItemNames ItemNames::read(bool withUnits) {
    // The values are given by position, in the order of the members of ItemNames. Without units
    // that list is empty, so setName finds nothing and the items keep their unit names.
    return {namesOf(drzave, drzave.isoa2, drzave.naziv), namesOf(parit, parit.sifra, parit.tekst),
            namesOf(transacttypes, transacttypes.sifra, transacttypes.opis),
            namesOf(gdtransmode, gdtransmode.sifra, gdtransmode.opis),
            withUnits ? namesOf(jedmje, jedmje.car_sif, jedmje.tekst1) : QHash<QString, QString>()};
}

QStringList keysOf(const Record& row, const QList<const Text*>& columns) {
    QStringList keys;
    for (const Text* column : columns)
        keys << row[*column];
    return keys;
}

void mergeGroupsIntoItems(Cursor& items, const Record& head, const QList<ItemGroup>& groups,
                          const QList<const Text*>& keyColumns, const ItemNames& names, bool reuse) {
    // With equal keys the last group would take the place of the earlier ones here, so a caller
    // that sets `reuse` has to pass groups with distinct keys.
    QHash<QString, int> groupAt;
    for (int i = 0; i < groups.size(); ++i)
        groupAt.insert(joined(groups[i].keys), i);

    // Say the items have the keys A, B, A and the groups are A and C. Item 0 takes group A, items
    // 1 and 2 are surplus (the second A because its group is already taken), and C becomes a new
    // item. Without `reuse` all three would be surplus.
    QList<int> itemOfGroup(groups.size(), -1);
    QList<int> surplus;
    for (int position = 0; position < items.count(); ++position) {
        const int group = reuse ? groupAt.value(joined(keysOf(items.at(position), keyColumns)), -1) : -1;
        if (group >= 0 && itemOfGroup[group] < 0)
            itemOfGroup[group] = position;
        else
            surplus << position;
    }
    // The reused items are written before anything is removed, while the noted positions still
    // hold.
    for (int group = 0; group < groups.size(); ++group) {
        if (const int position = itemOfGroup[group]; position >= 0)
            items.assignAt(position, itemOf(items.at(position), groups[group], keyColumns, names));
    }
    // From the last to the first, because a removal moves the items behind it forward and would
    // spoil the higher positions.
    for (auto position = surplus.rbegin(); position != surplus.rend(); ++position) {
        items.moveTo(*position);
        items.remove();
    }
    for (int group = 0; group < groups.size(); ++group) {
        if (itemOfGroup[group] >= 0)
            continue;
        // A new item gets an identifier of its own and is tied to the declaration by both keys of
        // the header, so `head` must be the row of that declaration.
        Record item = items.blankRow();
        item.set(institem.cguid, getGuid());
        item.set(institem.pcguid, head[insthead.cguid]);
        item.set(institem.puq_id, head[insthead.uq_id]);
        items.append(itemOf(item, groups[group], keyColumns, names));
    }
    items.first();
}

} // namespace vestar
