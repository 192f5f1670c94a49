#include "transit/unloading/model.h"

#include "data/database/db.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/values/guid.h"
#include "transit/unloading/message.h"
#include "transit/unloading/permission.h"
#include "transit/unloading/tables.h"

#include <algorithm>
#include <functional>

namespace vestar {
namespace {

Term numberOfItem() {
    return Term::untyped("CAST(NULLIF(" + Term(gdunlitem.itemnum).sql() + ", '') AS INTEGER)", "position");
}

/// Remarks stored before items were marked as the permission's have no marked item at all; there an item counts as
/// declared when its declared side holds a description or a gross mass, as it did then, so that opening such remarks
/// again renumbers nothing.
std::function<bool(const Record&)> declaredTest(const Cursor& items) {
    const QList<Record> rows = items.rows();
    if (std::any_of(rows.begin(), rows.end(), [](const Record& item) { return item[gdunlitem.permitted]; }))
        return [](const Record& item) { return item[gdunlitem.permitted]; };
    return [](const Record& item) {
        return !isEmpty(item[gdunlitem.declared.goodsdesc]) || !item[gdunlitem.declared.grossmass].isZero();
    };
}

int declaredItems(const Cursor& head) {
    return static_cast<int>(head[gdunlhead.declared.totalnumitems].toInteger());
}

Source results(const ControlResultsLayout& rows, const Memo& memo) {
    return embeddedSource(rows, memo, 0, filled(rows.ctlind)).withoutAdd();
}

Source documents(const ProducedDocumentsLayout& rows, const UnloadedGoods& side) {
    return embeddedSource(rows, side.proddoccert, 0, filled(rows.doctype)).withoutAdd();
}

Source packages(const PackagesLayout& rows, const UnloadedGoods& side) {
    return embeddedSource(rows, side.packages, 0, filled(rows.packageskind)).withoutAdd();
}

} // namespace

Sources unloadingSources() {
    return {tableSource(gdunlhead).orderBy({descending(gdunlhead.movrefnum)}).keyOnly(),
            itemSource(gdunlitem, gdunlhead).orderBy({numberOfItem()}).keyOnly().withoutAdd(),
            results(gdunlheadresofctl, gdunlhead.resofctl),
            results(gdunlitemresofctl, gdunlitem.resofctl),
            documents(gdunlitemproddoccert, gdunlitem.found),
            documents(gdunlitemdeclproddoccert, gdunlitem.declared),
            packages(gdunlitempackages, gdunlitem.found),
            packages(gdunlitemdeclpackages, gdunlitem.declared)};
}

void UnloadingModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(gdunlhead)) {
        row.merge({{gdunlhead.shpstatcode, UnloadingStatus::asDeclared},
                   {gdunlhead.unlcpl, true},
                   {gdunlhead.unldate, today()},
                   {gdunlhead.unlrem, "Stanje pošiljke odgovara prijavljenom"},
                   {gdunlhead.sealsok, true},
                   {gdunlhead.conform, true}});
    } else if (source.is(gdunlitem)) {
        row.set(gdunlitem.shpstatcode, UnloadingStatus::undeclared);
        int highest = declaredItems(cursor());
        for (const Record& item : source.cursor().rows())
            highest = std::max(highest, item[gdunlitem.itemnum].toInt());
        row.set(gdunlitem.itemnum, QString::number(highest + 1));
    }
}

Record foundTotals(const QList<Record>& items) {
    Decimal mass;
    for (const Record& item : items)
        mass += item[gdunlitem.found.grossmass];
    return {{gdunlhead.found.totalnumitems, Decimal(items.size())}, {gdunlhead.found.totalgrossmass, mass}};
}

void UnloadingModel::writeAlong(DataSource& source) {
    // As a transit declaration's: the header held first, then every stored item. Writing the totals changes no version;
    // the save of an item has raised the header's version already.
    const std::optional<Sql> held = holdStoredHeader(source, gdunlhead, gdunlitem);
    if (!held)
        return;
    const Sql& stored = *held;
    const Cursor& head = cursor(gdunlhead);
    const QList<Record> items = select(gdunlitem).where(equals(gdunlitem.pcguid, head[gdunlhead.cguid])).rows(db());
    m_storedTotals = foundTotals(items);
    if (source.is(gdunlhead))
        m_storedTotals = totalsToStore(m_storedTotals, foundTotals(cursor(gdunlitem).rows()), head.row());
    updateRows(db(), gdunlhead, m_storedTotals, stored);
}

void UnloadingModel::afterSave(DataSource&, bool succeeded) {
    const Record totals = std::exchange(m_storedTotals, {});
    // The found totals that an item's save stored are no unsaved change of the remarks on the screen.
    if (succeeded)
        acceptWrittenAlong(gdunlhead, totals);
}

bool UnloadingModel::takeOver(const QString& received) {
    std::optional<PermittedUnloading> permitted = unloadingPermittedBy(received);
    if (!permitted)
        return false;

    // Gathered aside, so that the screen hears of one change and not of one for each item.
    Cursor items = cursor(gdunlitem);
    for (const Record& item : permitted->items) {
        items.append(Record(item).merge({{gdunlitem.cguid, getGuid()},
                                         {gdunlitem.pcguid, cursor()[gdunlhead.cguid]},
                                         {gdunlitem.itemnum, QString::number(items.count() + 1)}}));
    }
    items.first();

    cursor().assign(permitted->head);
    if (items.isEmpty())
        return true;
    cursor(gdunlitem) = items;
    addUpItems();
    moveInChildren(gdunlitem);
    return dataSave(gdunlitem, RowScope::All);
}

// Customs knows the goods items of the permission by their numbers, and the remarks report a declared item that
// differs or is missing under that number. Were the items simply counted, deleting a declared item would move the
// next one onto its number, and customs would read the remarks as said of the wrong goods; an item added by hand on
// a free number below the declared count would pass for a declared one. So the numbers up to the declared count are
// held for the items that came with the permission, and the others follow above it.
void UnloadingModel::numberItems() {
    const int declared = declaredItems(cursor());
    const auto isDeclared = declaredTest(cursor(gdunlitem));
    int last = 0;
    cursor(gdunlitem).updateAll([&](Record& item) {
        const int own = item[gdunlitem.itemnum].toInt();
        if (!isDeclared(item))
            last = std::max(last, declared) + 1;
        else
            last = own > last && own <= declared ? own : last + 1;
        item.set(gdunlitem.itemnum, QString::number(last));
    });
}

void UnloadingModel::addUpItems() {
    cursor().assign(foundTotals(cursor(gdunlitem).rows()));
}

void UnloadingModel::writeMessage(XmlWriter& xml) const {
    genCc044a(xml, cursor().row(), cursor(gdunlitem).rows());
}

void recomputeStoredRemarks(const Record& key) {
    DataSession session;
    UnloadingModel stored(session, unloadingSources());
    // An item that was saved alone may have a number that counted on a deletion which was given up.
    stored.dataSource(gdunlitem).adapter()->setOrder({gdunlitem.uq_id});
    if (!stored.dataRead(gdunlhead, key) || !stored.cursor().hasRow())
        return;
    stored.numberItems();
    // The items' save takes the totals along, and raises the header's version when it renumbers any.
    if (!stored.dataSave(gdunlitem, RowScope::All))
        throw Error("Zbrojevi bilježaka o istovaru nisu usklađeni sa snimljenim imenovanjima.\n" + stored.lastError());
}

} // namespace vestar
