/*
 * Makes, fiscalises and sends cash documents by working the models directly, with no form open.
 * The functions that store a document return its number, and those that handle an invoice later
 * take that number and look up the stored record's key by it. Results such as the JIR are read
 * from the database again after the work is done. A model's refusal to read or save becomes an
 * Error with the model's own text.
 */
#include "workstation/cash.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/cash_desk/model.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/lines.h"
#include "invoicing/receipts/model.h"
#include "invoicing/receipts/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

namespace vestar {

QString billInCash() {
    // Only net and rate are given: 10 at 25 % comes to 12,50 and 20 at 0 % stays 20,00, together
    // 32,50.
    const ServiceAmounts& amounts = invitem.amounts;
    const Record head = storeInvoice(
        "GOT",
        {{{amounts.tekst, QString("Carinsko posredovanje")},
          {amounts.iznbp, Decimal(10)},
          {amounts.por_stopa, Decimal(25)}},
         {{amounts.tekst, QString("Vaganje")}, {amounts.iznbp, Decimal(20)}, {amounts.por_stopa, Decimal(0)}}},
        // The authority takes only invoices numbered with their device.
        {{invhead.fispaycode, QString("G")}, {invhead.devaccntcode, QString("2")}});
    return head[invhead.docrefnum];
}

QString issueReceipt() {
    DataSession session;
    ReceiptModel model(session, receiptSources());
    model.dataAdd();
    const ServiceAmounts& amounts = rcpitem.amounts;
    Cursor& line = model.cursor(rcpitem);
    Record row{{amounts.tekst, QString("Posredovanje")}, {amounts.iznbp, Decimal(8)}, {amounts.por_stopa, Decimal(25)}};
    // What afterNetChange works out from the net of 8 and the rate of 25 is merged into the row
    // first, so the line is assigned complete.
    line.assign(row.merge(afterNetChange(row)));
    if (!model.dataSave())
        throw Error(model.lastError());
    return model.cursor(rcphead)[rcphead.docrefnum];
}

QString typeVoucher() {
    DataSession session;
    VoucherModel model(session, voucherSources());
    model.dataAdd();
    model.cursor().assign({{blgprom.doctype, QString(VoucherType::payIn)},
                           {blgprom.blgcode, QString("B001")},
                           {blgprom.amount, 10_d},
                           {blgprom.customertxt, QString("Brzi prijevoz d.o.o.")}});
    if (!model.dataSave())
        throw Error(model.lastError());
    // The number was not among the fields assigned above; the model supplies it, and it is read
    // once the save has succeeded.
    return model.cursor()[blgprom.docrefnum];
}

namespace {

// Throws when no invoice has the number, so callers can index the result without checking it.
Record storedInvoice(const QString& number) {
    const auto head = select(invhead).where(equals(invhead.docrefnum, number)).first(db());
    if (!head)
        throw Error("Nema računa " + number);
    return *head;
}

} // namespace

QString fiscalise(const QString& number) {
    fiscaliseStoredInvoice({{invhead.uq_id.name, storedInvoice(number)[invhead.uq_id]}}, false);
    // The invoice is read a second time because the record fetched for its key dates from before
    // the fiscalisation.
    return storedInvoice(number)[invhead.fisjir];
}

QString sendAsEInvoice(const QString& number) {
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    if (!model.dataRead(invhead, {{invhead.uq_id.name, storedInvoice(number)[invhead.uq_id]}}))
        throw Error(model.lastError());
    model.sendEInvoice();
    return storedInvoice(number)[invhead.einvoiceid];
}

void sendAfterAChange(const QString& number, const std::function<void(const QString&)>& report) {
    const qint64 key = storedInvoice(number)[invhead.uq_id];
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    if (!model.dataRead(invhead, {{invhead.uq_id.name, key}}))
        throw Error(model.lastError());
    // This has to follow the read above: the model already holds the invoice when the line changes
    // in the database. An empty text means that the change was accepted.
    if (const QString refusal = changeFirstLine(key, Decimal(30)); !refusal.isEmpty())
        throw Error(refusal);
    report("changed " + number);
    // A press that had no answer is followed by another, as the operator would: fiscalisation then delivers the same
    // record late, and the e-invoice first asks the service for what it was sent.
    if (!model.doFiskal(false))
        model.doFiskal(false);
    report("fiscalised " + number);
    // A failed sending arrives as an exception, unlike doFiskal, which returns false. The first
    // Error is reported and the sending repeated once; an Error from the repeat goes on to the
    // caller.
    try {
        model.sendEInvoice();
    } catch (const Error& error) {
        report("unconfirmed " + number + ": " + error.message());
        model.sendEInvoice();
    }
}

// Both ends are midnights: on 14 May the span runs from 13 May 00:00 to 15 May 00:00, so a
// document stored at any hour of the 14th lies inside it.
Record closingOfTheseDays() {
    return {{"startdate", today().addDays(-1)}, {"starttime", QString("00:00:00")},  {"enddate", today().addDays(1)},
            {"endtime", QString("00:00:00")},   {"ouaccntcode", app().ou.accntcode}, {"inclinv", true}};
}

} // namespace vestar
