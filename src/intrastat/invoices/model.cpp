#include "intrastat/invoices/model.h"

#include "data/database/db.h"
#include "intrastat/import/invoice_xml.h"
#include "intrastat/invoices/tables.h"
#include "master/office/document_defaults.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"
#include "platform/values/guid.h"

namespace vestar {

Sources sourceInvoiceSources() {
    return {
        tableSource(instinvhead)
            .orderBy({descending(instinvhead.docdate), descending(instinvhead.docrefnum)})
            .keyOnly(),
        itemSource(instinvitem, instinvhead)
            .withoutAdd()
            .orderBy({instinvitem.itemnum})
            .keyOnly()
            .collection(linesMember),
    };
}

void SourceInvoiceModel::putData(const DataRequest& request, const Record& data) {
    if (request.format != "OBJECT" || request.mode != DataRequest::Mode::Object)
        return Model::putData(request, data);

    Record header = data;
    header.remove(linesMember);
    header.remove(instinvhead.uq_id.name);
    Cursor& head = cursor(instinvhead);
    head.assign(header);
    if (head[instinvhead.cguid].isEmpty())
        head.set(instinvhead.cguid, getGuid());

    Cursor& lines = cursor(instinvitem);
    for (lines.first(); lines.hasRow();)
        lines.remove();
    for (const Record& given : data.value(linesMember).records()) {
        Record line = given;
        line.remove(instinvitem.uq_id.name);
        if (line.value(instinvitem.cguid.name).text().isEmpty())
            line.set(instinvitem.cguid, getGuid());
        line.set(instinvitem.pcguid, head[instinvhead.cguid]);
        line.set(instinvitem.puq_id, head[instinvhead.uq_id]);
        lines.append(line);
    }
    lines.first();
    setUpdatedStatus(true);
}

Record SourceInvoiceModel::getData(const DataRequest& request) {
    if (request.format != "XML")
        return Model::getData(request);
    return {{"data", invoiceXml(cursor(instinvhead).row(), cursor(instinvitem).rows())}};
}

void SourceInvoiceModel::sumLines(bool withMass) {
    int count = 0;
    Decimal mass;
    Decimal amount;
    cursor(instinvitem).updateAll([&](Record& line) {
        line.set(instinvitem.itemnum, lineNumber(++count));
        mass += line[instinvitem.nettomass];
        amount += line[instinvitem.nettoamount] - line[instinvitem.discountamount] + line[instinvitem.chargeamount];
    });
    Cursor& head = cursor(instinvhead);
    head.set(instinvhead.totalnumitems, Decimal(count));
    if (withMass)
        head.set(instinvhead.totalnettomass, mass);
    head.set(instinvhead.totalnettoamount, amount);
    head.set(instinvhead.totalamount,
             amount - head[instinvhead.totaldiscountamount] + head[instinvhead.totalchargeamount]);
}

void SourceInvoiceModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(instinvhead))
        row.set(instinvhead.docplace, placeOfOffice());
}

bool SourceInvoiceModel::beforeSave(DataSource& source) {
    refuseIfLocked(cursor(instinvhead).value(instinvhead.uq_id.name));
    if (!source.is(instinvhead))
        return true;
    Cursor& head = source.cursor();
    if (head[instinvhead.docdate].isNull())
        head.set(instinvhead.docdate, today());
    if (head[instinvhead.doctime].trimmed().isEmpty())
        head.set(instinvhead.doctime, now().time().toString("hh:mm:ss"));
    stampCreator(head);
    if (head[instinvhead.docrefnum].trimmed().isEmpty())
        throw Error("Račun bez broja ne može se spremiti.", Error::refused);
    return true;
}

bool SourceInvoiceModel::beforeDelete(DataSource& source, const Record& key) {
    if (source.is(instinvhead))
        refuseIfLocked(key.value(instinvhead.uq_id.name));
    return true;
}

void SourceInvoiceModel::refuseIfLocked(const Value& id) const {
    if (id.isNull() || isEmpty(id))
        return; // never stored
    const Value locked =
        select(instinvhead).columns({instinvhead.docislocked}).where(equals(instinvhead.uq_id, id)).value(db());
    if (!locked.isNull() && locked.logical())
        throw Error("Račun je zaključan i ne može se mijenjati ni brisati.", Error::refused);
}

} // namespace vestar
