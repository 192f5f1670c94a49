/*
 * Keeps an invoice's header and lines consistent, on screen and in the database. On screen,
 * `putData()` replaces the whole invoice and `sumLines()` renumbers and totals it. On saving,
 * `beforeSave()` checks the lock and fills the defaults, `writeAlong()` renews the stored totals
 * from the stored lines, and `afterSave()` takes over what was written so that it does not look
 * like an edit. `sourceInvoiceTotals()` is the one formula behind both the shown and the stored
 * totals.
 */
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

// Other formats and modes are left to the base class.
void SourceInvoiceModel::putData(const DataRequest& request, const Record& data) {
    if (request.format != "OBJECT" || request.mode != DataRequest::Mode::Object)
        return Model::putData(request, data);

    // The lines are no column of the header, and the given `uq_id` belongs to the source of the
    // data. Without it the header keeps the identity it already has in the cursor.
    Record header = data;
    header.remove(linesMember);
    header.remove(instinvhead.uq_id.name);
    Cursor& head = cursor(instinvhead);
    head.assign(header);
    // Must be settled before the lines are added, because each of them takes this value as its
    // `pcguid`.
    if (head[instinvhead.cguid].isEmpty())
        head.set(instinvhead.cguid, getGuid());

    Cursor& lines = cursor(instinvitem);
    // The loop has no step of its own: it relies on `remove()` to leave the cursor on another row,
    // or on none.
    for (lines.first(); lines.hasRow();)
        lines.remove();
    for (const Record& given : data.value(linesMember).records()) {
        Record line = given;
        line.remove(instinvitem.uq_id.name);
        if (line.value(instinvitem.cguid.name).text().isEmpty())
            line.set(instinvitem.cguid, getGuid());
        // The links to the parent are always overwritten, since those that the line brings may
        // point to another invoice.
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

// Two lines, one of 100 with a discount of 10 and a charge of 5 and one of 50, give a value of 95
// + 50 = 145. With a header discount of 15 and a charge of 20 the total is 150. Without lines the
// count and the value are zero, and the total is made up of the header's charge less its discount.
Record sourceInvoiceTotals(const QList<Record>& lines, const Record& head) {
    Decimal amount;
    for (const Record& line : lines)
        amount += line[instinvitem.nettoamount] - line[instinvitem.discountamount] + line[instinvitem.chargeamount];
    return {{instinvhead.totalnumitems, Decimal(lines.size())},
            {instinvhead.totalnettoamount, amount},
            {instinvhead.totalamount,
             amount - head[instinvhead.totaldiscountamount] + head[instinvhead.totalchargeamount]}};
}

// One pass numbers the lines and sums the mass; the totals are then taken from the rows so
// updated.
void SourceInvoiceModel::sumLines(bool withMass) {
    int count = 0;
    Decimal mass;
    cursor(instinvitem).updateAll([&](Record& line) {
        line.set(instinvitem.itemnum, lineNumber(++count));
        mass += line[instinvitem.nettomass];
    });
    Cursor& head = cursor(instinvhead);
    if (withMass)
        head.set(instinvhead.totalnettomass, mass);
    head.assign(sourceInvoiceTotals(cursor(instinvitem).rows(), head.row()));
}

void SourceInvoiceModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(instinvhead))
        row.set(instinvhead.docplace, placeOfOffice());
}

bool SourceInvoiceModel::beforeSave(DataSource& source) {
    // Asked before the kind of source is looked at, so the lock of the invoice also covers its
    // lines.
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

// Looks in the database and not in the cursor, so a lock set after the invoice was opened counts
// too. A lock that is null, or an invoice that is not found, refuses nothing.
void SourceInvoiceModel::refuseIfLocked(const Value& id) const {
    if (id.isNull() || isEmpty(id))
        return; // never stored
    const Value locked =
        select(instinvhead).columns({instinvhead.docislocked}).where(equals(instinvhead.uq_id, id)).value(db());
    if (!locked.isNull() && locked.logical())
        throw Error("Račun je zaključan i ne može se mijenjati ni brisati.", Error::refused);
}

void SourceInvoiceModel::writeAlong(DataSource& source) {
    // Held before the lines are read, so that the last of two saves of lines counts both.
    const std::optional<Sql> held = holdStoredHeader(source, instinvhead, instinvitem);
    if (!held)
        return;
    const Sql& stored = *held;
    const Cursor& head = cursor(instinvhead);
    // Read from the database because the cursor may hold lines with changes not yet saved, which
    // the stored totals must not include.
    QList<Record> lines = select(instinvitem)
                              .columns({instinvitem.uq_id, instinvitem.cguid, instinvitem.itemnum,
                                        instinvitem.nettoamount, instinvitem.discountamount, instinvitem.chargeamount})
                              .where(equals(instinvitem.pcguid, head[instinvhead.cguid]))
                              .orderBy(instinvitem.itemnum)
                              .orderBy(instinvitem.uq_id)
                              .rows(db());
    // A line's save numbers the stored lines in their order, those that have no number yet last in the order in which
    // they were made, so that a new one has its number and none is left twice; the header's save writes the numbers
    // that the lines on screen have.
    if (source.is(instinvitem)) {
        // The query may put lines without a number first. Rows with no number, 1 and 2 become 1, 2
        // and the one without, which is then numbered third; being stable, the partition leaves
        // the order within each group as it was.
        std::ranges::stable_partition(lines, [](const Record& line) { return !isEmpty(line[instinvitem.itemnum]); });
        m_writtenNumber =
            numberStoredItems(lines, instinvitem.itemnum, cursor(instinvitem)[instinvitem.cguid], lineNumber);
    }
    // Totals that follow from the lines are no operator's change to the header and leave its version alone. The
    // total net mass is the one typed.
    const Record storedHead = select(instinvhead)
                                  .columns({instinvhead.totaldiscountamount, instinvhead.totalchargeamount})
                                  .where(stored)
                                  .first(db())
                                  .value();
    // Uses the stored discount and charge, as the save of a line does not write those still being
    // edited in the header.
    Record along = sourceInvoiceTotals(lines, storedHead);
    if (source.is(instinvhead))
        along = totalsToStore(along, sourceInvoiceTotals(cursor(instinvitem).rows(), head.row()), head.row());
    updateRows(db(), instinvhead, along, stored);
    m_writtenAlong = along;
}

void SourceInvoiceModel::afterSave(DataSource&, bool succeeded) {
    // Both records are emptied even when the save failed, so that its values cannot be taken for
    // those of a later save.
    const Record along = std::exchange(m_writtenAlong, {});
    const Record number = std::exchange(m_writtenNumber, {});
    if (!succeeded)
        return;
    // What the save wrote along is no unsaved change of the header or of the line saved.
    acceptWrittenAlong(instinvhead, along);
    acceptWrittenAlong(instinvitem, number);
}

} // namespace vestar
