/*
 * Checks invoices as InvoiceModel saves them to the database: numbering, locking, reversal,
 * amounts in two currencies and the link to customs declarations. InvoiceData works on one model
 * and its header cursor, so a test can compare what the operator still sees with what is stored.
 * InvoiceAmounts mostly stores finished invoices through storeInvoice and reads the rows back.
 * Both set the business unit ZG1 and the device 2, from which numbers such as 1/ZG1/2 are formed.
 * Some tests write to a table directly, past the model, to play the part of another workstation.
 */
#include "app/screens.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "g2b/lists/linked_documents.h"
#include "g2b/tables.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "tariff/national/tables.h"

using testing::ElementsAre;

namespace vestar {
namespace {

// The restart of the operators' page on numbering, with the year in the number so that it stays unique.
const QString yearly =
    "ALLTRIM(STR(IIF(YEAR(loLast.docdate) = YEAR(ca__invhead.docdate), VAL(loLast.docrefnum) + 1, 1)))"
    " + '/' + STR(YEAR(ca__invhead.docdate), 4)";

// The order of the members matters: the office is built first and destroyed last, and the model
// needs the session. head refers to the model's own cursor, so a value set through it is what the
// next dataSave stores.
struct InvoiceData : testing::Test {
    Office office;
    DataSession session;
    InvoiceModel model{session, invoiceSources()};
    Cursor& head = model.cursor(invhead);

    void SetUp() override {
        setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
        app().ou.accntcode = "ZG1";
        app().device.fisdevcode = "2";
    }

    /// A new invoice of the type, saved: its number, or why it was refused.
    QString save(const QString& type, const QDate& date = {}) {
        // Starts a new row each time, so calling save twice makes two invoices. The number and the
        // refusal come back through the same return value, which lets a test compare either one
        // directly.
        model.dataAdd();
        head.set(invhead.doctype, type);
        // A default QDate is invalid, and the invoice then keeps the date the model gives it.
        if (date.isValid())
            head.set(invhead.docdate, date);
        // The group is read from the row of the type. For a type that does not exist there is no
        // such row, and the save is left to refuse the invoice.
        head.set(invhead.fltgroup,
                 select(invtypes).columns({invtypes.invgroup}).where(equals(invtypes.sifra, type)).value(db()).text());
        return model.dataSave() ? head[invhead.docrefnum] : model.lastError();
    }
    static Record stored(const QString& number) {
        // An invoice with this number has to exist. Where two years share a number, the first row
        // found is returned.
        return select(invhead).where(equals(invhead.docrefnum, number)).first(db()).value();
    }
};

TEST_F(InvoiceData, ANewInvoiceIsMadeOutByTheOfficeAndNumberedByItsType) {
    EXPECT_EQ(save("GOT"), "1/ZG1/2");
    // The second invoice is of another type but continues the same sequence.
    EXPECT_EQ(save("VIR"), "2/ZG1/2");
    const Record first = stored("1/ZG1/2");
    EXPECT_EQ(first[invhead.docdate], QDate(2026, 12, 30));
    EXPECT_EQ(first[invhead.doctime], "09:15:07");
    EXPECT_EQ(first[invhead.issuer.rep], app().user.fullName());
    // The company keeps its OIB without a prefix; the invoice puts HR before it.
    EXPECT_EQ(first[invhead.issuer.tin], "HR" + app().company.oib);
    EXPECT_EQ(first[invhead.stamps.crusr], app().user.oper_id);
    EXPECT_EQ(first[invhead.okdocrefnum], "");

    // A later save keeps the number, date and time.
    setNow(QDateTime(QDate(2027, 1, 2), QTime(10, 0)));
    head.set(invhead.docplace, "Sesvete");
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(head[invhead.docrefnum], "2/ZG1/2");
    EXPECT_EQ(stored("2/ZG1/2")[invhead.docplace], "Sesvete");
    EXPECT_EQ(stored("2/ZG1/2")[invhead.docdate], QDate(2026, 12, 30));
}

TEST_F(InvoiceData, NumbersRestartWithTheYearAndAreNeverGivenTwice) {
    // VAL reads the digits before the slash, so after "1/2026" an invoice of the same year gets 1
    // + 1 = 2, hence "2/2026". When the years differ, the expression gives 1 again.
    updateRows(db(), invtypes, {{invtypes.refnumexp, yearly}}, equals(invtypes.sifra, "VIR"));
    EXPECT_EQ(save("VIR"), "1/2026");
    EXPECT_EQ(save("VIR"), "2/2026");
    setNow(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
    EXPECT_EQ(save("VIR"), "1/2027");

    // Another business unit counts on its own; a number typed that its unit already has is refused.
    app().ou.accntcode = "ST1";
    // The same number is accepted a second time because the unit is now ST1: a number has to be
    // unique within its unit, not in the whole table.
    EXPECT_EQ(save("VIR"), "1/2027");
    model.dataAdd();
    head.set(invhead.doctype, "VIR");
    head.set(invhead.fltgroup, "R");
    head.set(invhead.docrefnum, "1/2027");
    EXPECT_FALSE(model.dataSave());
    EXPECT_EQ(model.lastError(), "Broj 1/2027 već ima drugi dokument: račun 1/2027 iz 2027. godine.");
    // The four are 1/2026, 2/2026 and 1/2027 of ZG1, and 1/2027 of ST1. The refused one left no
    // row behind.
    EXPECT_EQ(select(invhead).count(db()), 4);
}

TEST_F(InvoiceData, ALockedInvoiceIsNotChangedAndTheOperatorKeepsTheEdits) {
    ASSERT_EQ(save("GOT"), "1/ZG1/2");
    head.set(invhead.docplace, "Sesvete");
    // The new line and the changed place are both still unsaved when the lock arrives, so the
    // header and the line each have an edit to be refused.
    ASSERT_TRUE(model.dataAdd(invitem));
    model.cursor(invitem).set(invitem.amounts.tekst, "Špedicija");
    // Locked since it was read, by another workstation's print: refused as a change made meanwhile.
    updateRows(db(), invhead, {{invhead.docislocked, true}}, equals(invhead.docrefnum, "1/ZG1/2"));
    for (const Table* table : std::initializer_list<const Table*>{&invhead, &invitem}) {
        SCOPED_TRACE(table->layoutName().toStdString());
        EXPECT_FALSE(model.dataSave(*table));
        EXPECT_EQ(model.lastError(), "Račun je u međuvremenu zaključan, pa se više ne može mijenjati.");
        EXPECT_TRUE(model.lastSaveConflicted());
    }
    // The refused edit stays in the cursor while the stored row is unchanged, so the operator's
    // typing is not lost.
    EXPECT_EQ(head[invhead.docplace], "Sesvete");
    EXPECT_NE(stored("1/ZG1/2")[invhead.docplace], "Sesvete");
    EXPECT_EQ(select(invitem).where(equals(invitem.amounts.tekst, "Špedicija")).count(db()), 0);
    // It takes no new line either.
    EXPECT_FALSE(model.dataAdd(invitem));
    // This message no longer says "u međuvremenu": the model now knows that the invoice is locked,
    // so this is not a conflict.
    EXPECT_EQ(model.lastError(), "Račun je zaključan, pa se više ne može mijenjati.");

    // Fiscalisation stores its codes through the lock, and a reversal needs no unlocking.
    model.passLock = true;
    head.set(invhead.fisjir, "6f1c7b3e-2d4a-4c5e-9b8f-0a1b2c3d4e5f");
    // The save takes the whole row, so the place "Sesvete", refused earlier, is stored along with
    // the JIR, as the last check of this test shows.
    ASSERT_TRUE(model.dataSave());
    // The flag stays on until it is cleared. Left on, it would hide whether a reversal gets past
    // the lock by itself.
    model.passLock = false;
    EXPECT_TRUE(model.dataStorno());
    EXPECT_EQ(stored("1/ZG1/2")[invhead.docisstor], true);

    // but it takes no edit through the lock with it
    head.set(invhead.docplace, "Velika Gorica");
    // A second reversal would normally undo the first. It is refused because of the pending edit,
    // so the invoice stays reversed and the place stays as it was.
    EXPECT_FALSE(model.dataStorno());
    EXPECT_EQ(stored("1/ZG1/2")[invhead.docisstor], true);
    EXPECT_EQ(stored("1/ZG1/2")[invhead.docplace], "Sesvete");
}

TEST_F(InvoiceData, AnInvoiceOfAMissingTypeGetsNoNumberAndIsNotStored) {
    // Without a type there is no expression to form a number from, so the save stops before
    // anything is written.
    EXPECT_EQ(save("XXX"), "Vrsta računa \"XXX\" ne postoji: račun nema broj.");
    EXPECT_EQ(select(invhead).count(db()), 0);
}

TEST_F(InvoiceData, AFreeOfChargeInvoiceGetsItsPostingNoticeAtTheFirstSave) {
    EXPECT_EQ(save("GRA"), "1/ZG1/2");
    // The posting notice takes the same number as the invoice. For the other types this field
    // stays empty, as the GOT invoice above shows.
    EXPECT_EQ(head[invhead.okdocrefnum], "1/ZG1/2");
    EXPECT_EQ(save("GRA"), "2/ZG1/2");
    EXPECT_EQ(stored("2/ZG1/2")[invhead.okdocrefnum], "2/ZG1/2");
}

// The fiscal number is number, premises and device: two types of one premises and device must not both give "1".
TEST_F(InvoiceData, TheStarterTypesNumberInOneSequence) {
    EXPECT_EQ(save("VIR"), "1/ZG1/2");
    EXPECT_EQ(save("GRA"), "2/ZG1/2");
    EXPECT_EQ(save("GOT"), "3/ZG1/2");
}

// In January an invoice dated back into December follows December's, and January's own go on undisturbed.
TEST_F(InvoiceData, AnInvoiceDatedBackTakesTheNextNumberOfItsYear) {
    EXPECT_EQ(save("VIR"), "1/ZG1/2");
    setNow(QDateTime(QDate(2027, 1, 4), QTime(8, 0)));
    // Though this expects the same text as before, it is the first number of 2027.
    EXPECT_EQ(save("VIR"), "1/ZG1/2");
    // The last invoice of 2026 is 1, so this one gets 2, even though the clock is in 2027.
    EXPECT_EQ(save("VIR", QDate(2026, 12, 31)), "2/ZG1/2");
    // Follows number 1 of 2027. The invoice dated back was stored later, but it does not count
    // here.
    EXPECT_EQ(save("GOT"), "2/ZG1/2");
    EXPECT_EQ(stored("2/ZG1/2")[invhead.docdate], QDate(2026, 12, 31));
    // Both years now have a 2/ZG1/2, which is allowed because the year is part of what makes a
    // number unique.
    EXPECT_EQ(select(invhead).where(equals(invhead.docrefnum, "2/ZG1/2")).count(db()), 2);
}

TEST_F(InvoiceData, ReversingTwiceLeavesTheInvoiceAsItWas) {
    ASSERT_EQ(save("GOT"), "1/ZG1/2");
    setNow(QDateTime(QDate(2027, 1, 4), QTime(11, 30)));
    ASSERT_TRUE(model.dataStorno());
    Record reversed = stored("1/ZG1/2");
    EXPECT_EQ(reversed[invhead.docisstor], true);
    EXPECT_EQ(reversed[invhead.stordocdate], QDate(2027, 1, 4));
    EXPECT_EQ(reversed[invhead.stordoctime], "11:30:00");

    // The same call works both ways: on a reversed invoice it clears the mark together with its
    // date and time. The date of the invoice itself is not touched by either call.
    ASSERT_TRUE(model.dataStorno());
    reversed = stored("1/ZG1/2");
    EXPECT_EQ(reversed[invhead.docisstor], false);
    EXPECT_TRUE(reversed[invhead.stordocdate].isNull());
    EXPECT_EQ(reversed[invhead.stordoctime], "");
    EXPECT_EQ(reversed[invhead.docdate], QDate(2026, 12, 30));
}

} // namespace
} // namespace vestar

namespace vestar {
namespace {

// The clock is not set here, so dates that matter are given relative to today().
struct InvoiceAmounts : testing::Test {
    Office office;

    void SetUp() override {
        app().ou.accntcode = "ZG1";
        app().device.fisdevcode = "2";
    }
    static Record line(const QString& text, Decimal net, Decimal rate) {
        return {{invitem.amounts.tekst, text}, {invitem.amounts.iznbp, net}, {invitem.amounts.por_stopa, rate}};
    }
};

TEST_F(InvoiceAmounts, LinesAreAlsoStoredInTheNationalCurrencyAtTheRateOfTheInvoicesDay) {
    insertRow(db(), cartecaji,
              Record{{cartecaji.cid_val, QString("EUR")},
                     {cartecaji.vsdt, QDateTime(today().addDays(-3), QTime(0, 0))},
                     {cartecaji.vedt, QDateTime(today().addDays(3), QTime(23, 59))},
                     {cartecaji.stecaj, 7.5345_d}});
    // 100 × 7.5345 = 753.45, and the tax of 25 becomes 188.3625, rounded to 188.36, which makes
    // 941.81. The second line shows the order of rounding: its tax of 0.025 is first rounded to
    // 0.03, so 0.13 × 7.5345 gives 0.98, where the unrounded 0.125 would give 0.94.
    const Record invoice = storeInvoice("VIR", {line("Špedicija", 100, 25), line("Vaganje", 0.10_d, 25)});
    EXPECT_EQ(invoice[invhead.tecaj], 7.5345_d);
    const QList<Record> lines = select(invitem).orderBy(invitem.uq_id).rows(db());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0][invitem.iznbp_dom], 753.45_d);
    EXPECT_EQ(lines[0][invitem.iznpor_dom], 188.36_d);
    EXPECT_EQ(lines[0][invitem.iznos_dom], 941.81_d);
    EXPECT_EQ(lines[1][invitem.iznos_dom], 0.98_d);
    // The line was stored without a quantity, and 1 is filled in.
    EXPECT_EQ(lines[0][invitem.kolicina], 1);

    // Without a customs rate the national amounts stay empty rather than wrong.
    const Record unrated = storeInvoice("VIR", {line("Špedicija", 100, 25)}, {{invhead.cid_val, QString("USD")}});
    // Only the rate for EUR was entered, so for USD it is 0, and the total in the invoice's own
    // currency is still worked out: 100 + 25.
    EXPECT_EQ(unrated[invhead.tecaj], 0);
    EXPECT_EQ(unrated[invhead.totals.totalamount], 125);
}

TEST_F(InvoiceAmounts, AnInvoiceForAnImportDeclarationMarksItInvoicedByItsMrnElseItsLrn) {
    const qint64 byMrn =
        insertRow(db(), aisgdhead, {{aisgdhead.locrefnum, "HR-UVZ-1"}, {aisgdhead.movrefnum, "26HR1"}});
    const qint64 byLrn = insertRow(db(), aisgdhead, {{aisgdhead.locrefnum, "HR-UVZ-2"}});
    const qint64 untouched = insertRow(db(), aisgdhead, {{aisgdhead.locrefnum, "HR-UVZ-3"}});
    // The two references point to different declarations: the MRN to the first, the LRN to the
    // third. Only the first may be marked, so the LRN counts only when there is no MRN.
    storeInvoice("VIR", {line("Uvozno carinjenje", 90, 25)},
                 {{invhead.source.gdtype, QString("AISGD")},
                  {invhead.source.gdrefnum, QString("26HR1")},
                  {invhead.source.gdlocrefnum, QString("HR-UVZ-3")}});
    storeInvoice("VIR", {line("Uvozno carinjenje", 90, 25)},
                 {{invhead.source.gdtype, QString("AISGD")}, {invhead.source.gdlocrefnum, QString("HR-UVZ-2")}});
    // An Intrastat declaration keeps no financial status.
    storeInvoice("VIR", {line("Intrastat", 30, 25)},
                 {{invhead.source.gdtype, QString("INSTGD")}, {invhead.source.gdlocrefnum, QString("HR-UVZ-3")}});
    const auto status = [](qint64 id) {
        return select(aisgdhead).columns({aisgdhead.finstatcode}).where(equals(aisgdhead.uq_id, id)).value(db()).text();
    };
    EXPECT_EQ(status(byMrn), "inv");
    EXPECT_EQ(status(byLrn), "inv");
    EXPECT_EQ(status(untouched), "");
}

TEST_F(InvoiceAmounts, AFreeOfChargeInvoiceIsPaidOnlyForItsLinesThatCannotBeCredited) {
    Record paid = line("Prijevoz", 100, 25);
    paid.set(invitem.amounts.mustbepayed, true);
    const Record invoice = storeInvoice("GRA", {paid, line("Skladištenje", 200, 25)});
    // The total covers both lines, 300 + 75 tax = 375, while the amount to pay is just the line
    // marked mustbepayed with its tax, 100 + 25 = 125.
    EXPECT_EQ(invoice[invhead.totals.totalamount], 375);
    EXPECT_EQ(invoice[invhead.totalforpayamount], 125);
    // Deleting the invoice's lines is refused too once it is locked.
    updateRows(db(), invhead, {{invhead.docislocked, true}}, equals(invhead.uq_id, invoice[invhead.uq_id]));
    // A fresh session and model hold nothing of this invoice, so the lock has to be found in the
    // database.
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    EXPECT_FALSE(model.dataDelete(invhead, {{invhead.uq_id.name, invoice[invhead.uq_id]}}));
    EXPECT_EQ(model.lastError(), "Račun je zaključan, pa se više ne može mijenjati.");
    // Both lines are still there: the refusal comes before any part of the invoice is deleted.
    EXPECT_EQ(select(invitem).count(db()), 2);
}

TEST_F(InvoiceAmounts, AnInvoiceForAnImportDeclarationTakesItsConsigneeGoodsAndTheTaxesOfItsDebtNotice) {
    const QString mrn = "26HR070173I0000042";
    const qint64 id = insertRow(db(), aisgdhead,
                                Record{{aisgdhead.cguid, QString("uvoz-9")},
                                       {aisgdhead.locrefnum, QString("HR-UVZ-9")},
                                       {aisgdhead.movrefnum, mrn},
                                       {aisgdhead.consignee.name, QString("Morava metal d.o.o.")},
                                       {aisgdhead.exporter.name, QString("Aare Technik AG")}});
    // The goods line belongs to the declaration through both the header's cguid and its row id.
    insertRow(db(), aisgditem,
              Record{{aisgditem.pcguid, QString("uvoz-9")},
                     {aisgditem.puq_id, id},
                     {aisgditem.goodsdesc, QString("Strojevi za pakiranje")}});
    const auto notice = [&](const QString& taxes) {
        insertRow(db(), g2bmsg,
                  Record{{g2bmsg.doctype, QString("CC420")},
                         {g2bmsg.movrefnum, mrn},
                         {g2bmsg.g2bdata, "<CC420A><DocumentReferenceNumber>" + mrn + "</DocumentReferenceNumber>" +
                                              taxes + "</CC420A>"}});
    };
    const auto tax = [](const char* type, const char* amount) {
        return QString("<TotalTaxesCalculationData><TaxType>%1</TaxType><GrandTotalTaxAmount>%2"
                       "</GrandTotalTaxAmount></TotalTaxesCalculationData>")
            .arg(type, amount);
    };
    // This older notice is a decoy: if it were added in, the duty would come to 140 instead of
    // 130.
    notice(tax("A00", "10.00"));
    // The newest notice counts: duties, VAT and excise each summed over their types.
    notice(tax("A00", "120.50") + tax("A30", "9.50") + tax("B00", "412.25") + tax("60T", "33.00") + tax("10T", "7.00"));

    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Data));
    // The declaration is read back through its own model, and toObject then passes on what the
    // editor takes over, as the program does it from record to record.
    ASSERT_TRUE(declaration.dataRead({}, {{aisgdhead.uq_id.name, id}}));
    ASSERT_TRUE(handOverTo(doCompFactory("editor2", "factory", "invoice"), "AISGD", declaration.toObject()));
    const Screen editor = office.front();
    EXPECT_EQ(editor.text("customername"), "Morava metal d.o.o.");
    editor.page("Račun").choose("doctype", "Bezgotovinski račun").key("Tab");
    editor.within("pgitem").press("cmditemedit").fill({{"sifra", "USL001"}}).press("cmditemsave");
    editor.key("Alt+1, Ctrl+S");

    const Record invoice = select(invhead).first(db()).value();
    EXPECT_EQ(invoice[invhead.consignor.name], "Aare Technik AG");
    EXPECT_EQ(invoice[invhead.goodsdesc], "Strojevi za pakiranje");
    // Duty is A00 + A30 = 120.50 + 9.50 = 130, VAT is B00 alone, and excise is 60T + 10T = 33 + 7
    // = 40.
    EXPECT_EQ(invoice[invhead.dutyamount], 130);
    EXPECT_EQ(invoice[invhead.vatamount], 412.25_d);
    EXPECT_EQ(invoice[invhead.exciseamount], 40);
    // No condition is needed, as the table holds this one declaration. Saving the invoice in the
    // editor is what marked it.
    EXPECT_EQ(select(aisgdhead).columns({aisgdhead.finstatcode}).value(db()).text(), "inv");
}

} // namespace
} // namespace vestar
