#include "intrastat/declaration/model.h"

#include "data/database/counters.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "intrastat/declaration/messages.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "master/office/document_defaults.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

namespace vestar {

Sources intrastatSources() {
    const auto linksOf = [](const Record& head) { return equals(instinvlink.lcguid, head.value("cguid", "")); };
    return {
        tableSource(insthead).orderBy({descending(insthead.decldate), descending(insthead.declrefnum)}).keyOnly(),
        // Items are made in their order and keep it, so that numbers beyond 9999 read back in place too.
        itemSource(institem, insthead).orderBy({institem.uq_id}).keyOnly().collection("Items"),
        itemSource(instinvlink, insthead).withoutAdd().ruleFilter(linksOf).keyOnly(),
        followerSource(
            instinvhead, insthead,
            [linksOf](const Record& head) {
                const Sql linked =
                    select(instinvlink).columns({instinvlink.ruq_id}).where(linksOf(head)).sql(db().dialect());
                return isInResult(instinvhead.uq_id, linked);
            })
            .orderBy({instinvhead.docdate, instinvhead.docrefnum}),
    };
}

Record itemTotals(const QList<Record>& items) {
    Decimal mass;
    Decimal invoiced;
    Decimal statistical;
    for (const Record& item : items) {
        mass += item[institem.nettomass];
        invoiced += item[institem.goodsinvvalue];
        statistical += item[institem.goodsstatvalue];
    }
    return {{insthead.totalnumitems, Decimal(items.size())},
            {insthead.totalnettomass, mass},
            {insthead.totalgoodsinvvalue, invoiced},
            {insthead.totalgoodsstatvalue, statistical}};
}

void IntrastatModel::sumItems() {
    int count = 0;
    cursor(institem).updateAll([&](Record& item) { item.set(institem.itemnum, itemNumber(++count)); });
    Cursor& head = cursor(insthead);
    if (head.hasRow())
        head.assign(itemTotals(cursor(institem).rows()));
}

bool IntrastatModel::storeStatus(const Record& parameter) {
    const StatusParam status = StatusParam::fromRecord(parameter);
    const DeclaredColumn* column = insthead.statusColumn(status.name);
    if (!column)
        return true;
    if (!status.value || status.key.isEmpty() || !dataRead(insthead, status.key) || !cursor(insthead).hasRow())
        return false;
    // A status is no operator's change: it leaves the version, the number and the items alone.
    updateRows(db(), insthead, {{column->name, *status.value}},
               equals(insthead.uq_id, cursor(insthead)[insthead.uq_id]));
    return dataRead(insthead, getObjId());
}

Record IntrastatModel::getData(const DataRequest& request) {
    if (request.format != "G2B")
        return Model::getData(request);
    return {{"data", intrastatEnvelope(request.options, cursor(insthead).row(), cursor(institem).rows())}};
}

void IntrastatModel::addDataPrepare(DataSource& source, Record& row) {
    if (!source.is(insthead))
        return;
    row.merge(firmAsTrader(insthead.principal));
    row.set(insthead.decldate, today());
    row.set(insthead.declplace, placeOfOffice());
    row.set(insthead.refperyear, QString::number(today().year()));
}

bool IntrastatModel::beforeSave(DataSource& source) {
    if (source.is(insthead))
        stampCreator(source.cursor());
    return true;
}

void IntrastatModel::numberRow(DataSource& source, Record& row) {
    if (!source.is(insthead) || !isEmpty(row[insthead.declrefnum]))
        return;
    const QString number = dbDocRefNumGetNextValue("INST");
    if (number.isEmpty())
        throw Error("Obrazac nije spremljen jer brojač INST nije dao broj.", Error::refused);
    row.set(insthead.declrefnum, number);
}

void IntrastatModel::writeAlong(DataSource& source) {
    // Held before the items are read, so that the last of two saves of items counts both.
    const std::optional<Sql> held = holdStoredHeader(source, insthead, institem);
    if (!held)
        return;
    const Sql& stored = *held;
    const Cursor& head = cursor(insthead);
    const QString guid = head[insthead.cguid];
    if (source.is(insthead)) {
        const Value id = select(insthead).columns({insthead.uq_id}).where(stored).value(db());
        updateRows(db(), instinvlink, Record().set(instinvlink.luq_id, id.integer()), equals(instinvlink.lcguid, guid));
    }
    const QList<Record> items = select(institem)
                                    .columns({institem.uq_id, institem.cguid, institem.itemnum, institem.nettomass,
                                              institem.goodsinvvalue, institem.goodsstatvalue})
                                    .where(equals(institem.pcguid, guid))
                                    .orderBy(institem.uq_id)
                                    .rows(db());
    // An item's save numbers the stored items in their order, so that a new one has its number and none is left
    // twice; the header's save writes the numbers that the items on screen have.
    if (source.is(institem))
        m_writtenNumber = numberStoredItems(items, institem.itemnum, cursor(institem)[institem.cguid], itemNumber);
    // Totals that follow from the items are no operator's change to the header and leave its version alone.
    Record along = itemTotals(items);
    if (source.is(insthead))
        along = totalsToStore(along, itemTotals(cursor(institem).rows()), head.row());
    updateRows(db(), insthead, along, stored);
    m_writtenAlong = along;
}

void IntrastatModel::afterSave(DataSource&, bool succeeded) {
    const Record along = std::exchange(m_writtenAlong, {});
    const Record number = std::exchange(m_writtenNumber, {});
    if (!succeeded)
        return;
    // What the save wrote along is no unsaved change of the header or of the item saved.
    acceptWrittenAlong(insthead, along);
    acceptWrittenAlong(institem, number);
}

} // namespace vestar
