/*
 * Prepares two kinds of print: a single invoice, and the specification of the invoices issued in a
 * period. For the specification, `beforePrint()` puts two cursors into the session, the invoices
 * found and a single row with the period, and `afterPrint()` closes them by name. The single
 * invoice goes through the base controller and only gets its document number here.
 */
#include "intrastat/invoices/print.h"

#include "data/database/db.h"
#include "intrastat/invoices/tables.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

const QString specificationForm = "SPECINSTINV";

// The period is a cursor of one row, apart from the invoices, so it is there even when no invoice
// was found.
Cursor specificationPeriod(const Record& parameters) {
    Cursor period("curspecinvpara", {periodParameters.startdate, periodParameters.enddate});
    period.append(Record{{periodParameters.startdate.name, parameters.value(periodParameters.startdate.name)},
                         {periodParameters.enddate.name, parameters.value(periodParameters.enddate.name)}});
    return period;
}

} // namespace

// Any `constype` other than "I" means the customer. The choice decides which party's name and tax
// number are compared and by whose name the rows are sorted.
Cursor issuedInvoices(const Record& parameters) {
    const bool byIssuer = parameters.value("constype").text() == "I";
    const Trader& party = byIssuer ? instinvhead.issuer : instinvhead.customer;
    const QString name = parameters.value("consname").text().trimmed();
    const QString tin = parameters.value("eori").text().trimmed();
    const InstInvHead& h = instinvhead;
    const QList<Term> columns{h.cid_val,         h.docrefnum,         h.docdate,
                              h.kid_val,         h.customer.name,     h.issuer.name,
                              h.ctydestcode,     h.ctydispexpcode,    h.dlvtermcode,
                              h.dlvplacecode,    h.transactcode,      h.transmeancode,
                              h.totalamount,     h.totalchargeamount, h.totaldiscountamount,
                              h.totalexpdomamt,  h.totalexpdomcurr,   h.totalexpfrnamt,
                              h.totalexpfrncurr, h.totalgrossmass,    h.totalnettoamount,
                              h.totalnettomass,  h.totalnumitems,     h.uq_id};
    Select query = select(instinvhead)
                       .columns(columns)
                       .where(between(h.docdate, parameters.value(periodParameters.startdate.name),
                                      parameters.value(periodParameters.enddate.name)));
    // A blank field sets no condition. If both name and tax number are given, both must match, and
    // as a whole, not in part.
    if (!name.isEmpty())
        query.where(equals(party.name, name));
    if (!tin.isEmpty())
        query.where(equals(party.tin, tin));
    // Amounts of different currencies do not add up: the form totals each currency apart, so its rows come by
    // currency first.
    query.orderBy(h.cid_val).orderBy(party.name).orderBy(h.docrefnum);

    std::vector<ColumnSpec> specs;
    for (const Term& term : columns)
        specs.push_back(term.result());
    // Goes before the last column, so `constype` stands ahead of `uq_id`, which therefore has to
    // stay at the end of `columns`.
    specs.insert(specs.end() - 1, ColumnSpec{"constype", ColumnType::Text, 1});
    Cursor rows("curspecinv", specs);
    // The table has no such column, so each row gets its value here, the same for the whole
    // report.
    for (Record row : query.rows(db()))
        rows.append(row.set("constype", byIssuer ? "I" : "K"));
    rows.first();
    return rows;
}

void SourceInvoicePrinter::beforePrint(PrintJob& job) {
    // The id is trimmed and put in capitals before it is compared; `afterPrint()` has to do the
    // same, or the cursors would stay in the session.
    if (job.idObr.trimmed().toUpper() == specificationForm) {
        job.startSelect = session().put(issuedInvoices(job.reportPara)).alias();
        session().put(specificationPeriod(job.reportPara));
        return;
    }
    PrintController::beforePrint(job);
    // Can only be asked after the base class has prepared the job, and it must come before the
    // number is read from that row.
    if (!cursor(instinvhead).hasRow())
        throw Error("Račun nije pronađen u bazi: možda ga je netko obrisao.");
    job.documentNumber = cursor(instinvhead)[instinvhead.docrefnum];
}

void SourceInvoicePrinter::afterPrint(const PrintJob& job) {
    if (job.idObr.trimmed().toUpper() != specificationForm)
        return;
    // These names repeat those given where the two cursors are created, and have to change with
    // them.
    for (const char* alias : {"curspecinv", "curspecinvpara"})
        session().close(alias);
}

// "K" selects the customer in `issuedInvoices()`, so that is the party searched unless another
// choice is made.
IssuedInvoiceParameters::IssuedInvoiceParameters() {
    // Listed by someone, so that a name or a tax number typed is not passed over.
    byWhom.assign("K");
    setFields(Form{period(), byWhom, name, eori});
}

} // namespace vestar
