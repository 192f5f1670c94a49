/*
 * Prints stored invoices and posting notices and checks the text that comes out, then checks which
 * rows the specification of issued invoices selects. InvoicePrints turns a stored invoice into the
 * text of a printed form. IssuedInvoices keeps one set of selection parameters that a test changes
 * step by step and reads back through rows(), so the order of those changes matters.
 */
#include "invoices.h"

#include "app/printing/print_manager.h"
#include "invoicing/invoices/specification.h"
#include "platform/environment/clock.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

struct InvoicePrints : Invoices {
    // The print gets the invoice by its key, so the row must be stored before the call. The file
    // is named after the form, so two calls for one form share a file. A failed print is reported
    // but does not stop the read that follows.
    static QString textOf(const QString& form, const Record& head) {
        const QString file = form + ".pdf";
        EXPECT_TRUE(printToFile({form, {{invhead.uq_id.name, head[invhead.uq_id]}}, {"invoice", "printer"}}, file));
        return pdfText(file);
    }
};

TEST_F(InvoicePrints, TheInvoiceListsItsLinesAndTotals) {
    // Without a rate the first line is taxed at 25. The second has 13: 8.84 * 0.13 = 1.1492,
    // rounded to 1,15, which makes 9,99. The totals add the rounded lines: 25,00 + 1,15 = 26,15
    // and 125,00 + 9,99 = 134,99.
    const Record invoice = addInvoice("VIR", {{"Carinsko posredovanje", 100}, {"Pregled robe", 8.84_d, 13}},
                                      {{invhead.customer.name, "Panon prijevoz d.o.o."}, {invhead.fispaycode, "T"}});
    EXPECT_THAT(textOf("INVOICE", invoice),
                AllOf(Holds("RAČUN br. 1/ZG1/2"), Holds("Panon prijevoz d.o.o."),
                      Holds("Carinsko posredovanje 100,00 25,00 25,00 125,00"),
                      Holds("Pregled robe 8,84 13,00 1,15 9,99"), Holds("Ukupno bez PDV-a: 108,84"),
                      Holds("PDV: 26,15"), Holds("Ukupno za platiti: 134,99"), Holds("Transakcijski račun (T)"),
                      Not(Holds("STORNIRANO"))));
}

TEST_F(InvoicePrints, ThePostingNoticeCreditsOnlyTheLinesThatNeedNotBePaid) {
    // The first line alone must be paid, so 100 and its tax of 25 are left to pay. The notice
    // takes the other two: 200 + 20 = 220,00 net and 250 + 20 = 270,00 with tax.
    const Record invoice =
        addInvoice("GRA", {{"Prijevoz", 100, 25, true}, {"Skladištenje", 200, 25}, {"Vaganje", 20, 0}});
    // What is left to pay of a free-of-charge invoice is its must-be-paid lines.
    EXPECT_EQ(invoice[invhead.totalforpayamount], 125);
    EXPECT_EQ(invoice[invhead.okdocrefnum], "1/ZG1/2");
    EXPECT_THAT(textOf("INVOICEOK", invoice),
                AllOf(Holds("ODOBRENJE br. 1/ZG1/2"), Holds("Skladištenje 200,00 25,00 50,00 250,00"),
                      Holds("Vaganje 20,00 0,00 0,00 20,00"), Holds("Odobreno bez PDV-a: 220,00"),
                      Holds("Ukupno odobreno: 270,00"), Not(Holds("Prijevoz"))));

    // A gratis invoice offers both, in its type's variants and copies.
    updateRows(db(), invtypes, {{invtypes.invcopiesnum, 2}, {invtypes.okcopiesnum, 0}}, equals(invtypes.sifra, "GRA"));
    // An okcopiesnum of 0 comes out as 1 in the chooser, while the 2 of invcopiesnum is shown as
    // it is.
    const Screen chooser = office.open("Računi").key("F2");
    EXPECT_THAT(chooser.column("Prim. "), ElementsAre("2", "1"));
    EXPECT_THAT(chooser.column("Naziv dokumenta "), ElementsAre("Račun", "Odobrenje"));
}

TEST_F(InvoicePrints, AnInvoiceThatCannotBeReadPrintsNothingAndIsNotLocked) {
    setSetting("invoice.lockonprint", app().company.oib);
    // Both expectations are set before the print that raises them. No invoice was stored under the
    // key 999, so the read fails.
    script().expectMessage("Račun nije moguće pročitati.");
    expectLoggedError("Račun nije moguće pročitati.");
    EXPECT_FALSE(printToFile({"INVOICE", {{invhead.uq_id.name, 999}}, {"invoice", "printer"}}, "none.pdf"));
    EXPECT_FALSE(QFile::exists("none.pdf"));

    // A reprint of a locked invoice is no failure.
    const Record invoice = addInvoice("VIR", {{"Špedicija", 100}});
    // The first print locks the invoice, because the setting holds the company's own oib. The
    // second meets a locked row and must succeed too, which the check inside textOf covers.
    textOf("INVOICE", invoice);
    textOf("INVOICE", invoice);
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.docislocked], true);
}

struct IssuedInvoices : Invoices {
    // Starts with the whole of today, one unit and both sides of each pair of flags; the tests
    // narrow or widen it from here.
    Record parameters{{specInvParameters.startdate, today()},
                      {specInvParameters.starttime, QString("00:00:00")},
                      {specInvParameters.enddate, today()},
                      {specInvParameters.endtime, QString("23:59:59")},
                      {specInvParameters.cash, true},
                      {specInvParameters.notcash, true},
                      {specInvParameters.payable, true},
                      {specInvParameters.notpayable, true},
                      {specInvParameters.ouaccntcode, QString("ZG1")}};

    /// "number kind date net taxable exempt-other" of each row.
    QStringList rows() const {
        QStringList shown;
        for (const Record& row : issuedInvoiceRows(parameters).rows())
            shown << QString("%1 %2 %3 %4 %5 %6")
                         .arg(row[specInvRow.docrefnum], row[specInvRow.doctypeind],
                              row[specInvRow.docdate].toString("dd.MM."), row[specInvRow.iznbp].toString(2),
                              row[specInvRow.iznopor].toString(2), row[specInvRow.iznoslost].toString(2));
        return shown;
    }
};

TEST_F(IssuedInvoices, ListInvoicesAndNoticesAtTheirIssueAndReversalsNegatedAtTheirReversal) {
    // A day in the middle of the year, so that yesterday's invoice is numbered in the same year as today's.
    const QDate day(today().year(), 6, 15);
    setNow(QDateTime(day.addDays(-1), QTime(10, 0)));
    const Record yesterdays = addInvoice("VIR", {{"Jučer", 50}});
    setNow(QDateTime(day, QTime(9, 0)));
    // The fixture took its dates when it was constructed, before the clock was moved, so they are
    // set again to the test's day.
    parameters.set(specInvParameters.startdate, day).set(specInvParameters.enddate, day);
    addInvoice("GOT", {{"Danas", 100}, {"Oslobođeno", 40, 0, false, "03"}});
    // A free-of-charge invoice makes two rows under one number: kind 1 with 10 + 30 = 40 net, and
    // kind 2, the notice, with the 30 that need not be paid.
    addInvoice("GRA", {{"Prijevoz", 10, 25, true}, {"Skladištenje", 30}});
    // Yesterday's is reversed today: it shows only as its reversal.
    updateRows(db(), invhead,
               {{invhead.docisstor, true}, {invhead.stordocdate, today()}, {invhead.stordoctime, QString("11:00:00")}},
               equals(invhead.uq_id, yesterdays[invhead.uq_id]));
    addInvoice("VIR", {{"Drugdje", 70}}, {{invhead.ouaccntcode, QString("ST1")}});

    EXPECT_THAT(rows(), ElementsAre("2/ZG1/2 1 " + today().toString("dd.MM.") + " 140.00 100.00 40.00",
                                    "3/ZG1/2 1 " + today().toString("dd.MM.") + " 40.00 40.00 0.00",
                                    "3/ZG1/2 2 " + today().toString("dd.MM.") + " 30.00 30.00 0.00",
                                    "1/ZG1/2 1 " + today().toString("dd.MM.") + " -50.00 -50.00 0.00"));

    // Only one of two kinds narrows; an empty unit takes every unit.
    parameters.set(specInvParameters.notcash, false);
    EXPECT_EQ(rows().size(), 1);
    parameters.set(specInvParameters.notcash, true).set(specInvParameters.ouaccntcode, QString());
    EXPECT_EQ(rows().size(), 5);
    // An end at midnight takes nothing of the last day; a start after the issue leaves the invoice out.
    parameters.set(specInvParameters.endtime, QString("00:00:00"));
    EXPECT_TRUE(rows().isEmpty());
    parameters.set(specInvParameters.endtime, QString("23:59:59"))
        .set(specInvParameters.starttime, QString("10:00:00"));
    // The invoices were issued at 9:00, before the new start, while the reversal counts by its own
    // time, 11:00.
    EXPECT_THAT(rows(), ElementsAre("1/ZG1/2 1 " + today().toString("dd.MM.") + " -50.00 -50.00 0.00"));
}

TEST_F(IssuedInvoices, ArePrintedFromTheirWindowWithTheParametersOnTheScreen) {
    addInvoice("VIR", {{"Špedicija", 100}});
    const Screen window = office.open("Specifikacija izdanih računa");
    // The start of the day and the unit are already filled in when the window opens; the end time
    // is typed before the list is made.
    EXPECT_EQ(window.text("starttime"), "00:00:00");
    EXPECT_EQ(window.text("ouaccntcode"), "ZG1");
    EXPECT_TRUE(window.checked("notpayable"));
    window.fill({{"endtime", "23:59:59"}}).press("Radi").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_THAT(printers.jobs[0].text(), AllOf(Holds("Specifikacija izdanih računa"), Holds("1/ZG1/2"),
                                               Holds("100,00 25,00 125,00"), Holds("Poslovnica: ZG1")));
}

} // namespace
} // namespace vestar
