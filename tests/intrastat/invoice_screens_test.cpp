/*
 * Drives the invoice screens of a sample office by field fills, button presses and keys, then
 * checks what the screen shows against what the database holds. A test opens the list or one
 * invoice through the fixture, works on it as an operator would, and reads the rows back past the
 * screens, so a value that is only displayed is told apart from one that is stored. Prompts are
 * scripted: an expected message or an answer has to be registered before the action that raises
 * it. The import tests at the end run the editor component by its tasks, with no screen between.
 */
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/controller/controller.h"
#include "intrastat/import/invoice_xml.h"
#include "intrastat/invoices/tables.h"
#include "master/articles/tables.h"
#include "master/partners/tables.h"
#include "outside/catalogue/tables.h"
#include "platform/files/files.h"
#include "support/office.h"
#include "support/scripted_prompts.h"
#include "support/test_printers.h"

#include <QPushButton>

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

namespace vestar {
namespace {

/// The sample office holds invoice "2026-0417" of Isarmetall GmbH, two lines of screws, and "R-1183/26" of
/// Dalmaplast d.o.o. to Tessitura Friulana S.r.l., two lines of boxes.
struct InvoiceScreens : testing::Test {
    // googletest builds a new fixture object for each test, so the office is set up again every
    // time and a row changed by one test is not meant to reach the next.
    Office office{{.rows = Rows::Sample, .edition = "MIRDAN"}};

    Screen list() { return office.open("Računi za INTRASTAT obrazac"); }
    Screen sample(const QString& number) { return list().select("Broj računa", number); }

    // The lowest uq_id wins should a number be stored twice. A number that is not stored makes
    // value() throw, which fails the test at that point instead of comparing against an empty
    // record.
    static Record stored(const QString& number) {
        return select(instinvhead)
            .where(equals(instinvhead.docrefnum, number))
            .orderBy(instinvhead.uq_id)
            .first(db())
            .value();
    }
    // Each line becomes "number|code|amount", for example "   1|DP-K60|105.00". The amount has a
    // decimal point and two places, unlike the "105,00" of the screens. Ordering by itemnum is
    // ordering by text, which works because the numbers are padded on the left to four characters.
    // The head is looked up by stored(), so an unknown invoice number throws here too.
    static QStringList storedLines(const QString& number) {
        QStringList lines;
        for (const Record& line : select(instinvitem)
                                      .where(equals(instinvitem.puq_id, stored(number)[instinvhead.uq_id]))
                                      .orderBy(instinvitem.itemnum)
                                      .rows(db()))
            lines << QString("%1|%2|%3")
                         .arg(line[instinvitem.itemnum], line[instinvitem.goodscode],
                              line[instinvitem.amount].toString(2));
        return lines;
    }
    // Looks by code alone, without the supplier or the catalogue, and takes the oldest id. An
    // unknown code gives an empty optional, on which the callers' value() fails the test.
    static std::optional<Record> article(const QString& code) {
        return select(articles).where(equals(articles.articlecode, code)).orderBy(articles.uq_id).first(db());
    }
};

TEST_F(InvoiceScreens, ATypedInvoiceOfTwoLinesIsNumberedSummedAndTeachesTheCatalogue) {
    const Screen editor = list().press("cmdnew");
    editor
        .fill({{"docrefnum", "R-77/25"},
               {"docdate", "14.11.2025"},
               {"customername", "Tessitura Friulana S.r.l."},
               {"issuername", "Dalmaplast d.o.o."},
               {"cid_val", "EUR"},
               {"dlvtermcode", "DAP"},
               {"transactcode", "11"},
               {"transmeancode", "3"}})
        .choose("dlvplacecode", "2 - teritorij druge zemlje članice");
    // Neither country nor the tax number was typed; they follow from the two party names filled in
    // above.
    EXPECT_EQ(editor.text("ctydestcode"), "IT") << "the customer's country";
    EXPECT_EQ(editor.text("ctydispexpcode"), "HR") << "the issuer's country";
    EXPECT_EQ(editor.text("issuertin"), "HR91909378650");

    editor.page("Stavke").press("pgview/cmditemnew");
    // The figures are chosen so that each derived field differs from its sources: 100 + 10 - 5 =
    // 105 for the amount, 3 kg / 8 pieces = 0,375 for the mass of one piece, and 16 / 8 = 2 for
    // the supplementary units of one piece, which is checked in the taught article below.
    editor.fill({{"goodscode", "DP-K60"},
                 {"goodsdesc", "Plastične kutije, 60 l"},
                 {"commodcode", "39231090"},
                 {"goodsquantity", "8"},
                 {"nettomass", "3"},
                 {"goodscn8quantity", "16"},
                 {"nettoamount", "100"},
                 {"chargeamount", "10"},
                 {"discountamount", "5"}});
    EXPECT_EQ(editor.text("amount"), "105,00") << "amount plus charge less discount";
    EXPECT_EQ(editor.text("nettomasscoef"), "0,375000");
    EXPECT_EQ(editor.text("cn8meacode"), "22") << "the tariff's unit of the code";
    EXPECT_EQ(editor.text("cn8meadesc"), "kilogram");
    editor.press("cmditemsave").press("pgview/cmditemnew");
    // This line has no quantity, charge or discount, so its amount is the plain 50 and the invoice
    // comes to 105 + 50 = 155.
    editor.fill({{"goodscode", "DP-P60"},
                 {"goodsdesc", "Poklopci za kutije"},
                 {"commodcode", "39235090"},
                 {"nettomass", "2"},
                 {"nettoamount", "50"}});
    editor.press("cmditemsave").page("Pregled");
    EXPECT_EQ(editor.within("lines").column("Br."), QStringList({"   1", "   2"}));

    editor.page("Osnovno");
    EXPECT_EQ(editor.text("totalnumitems"), "2");
    // The net total adds up the line amounts after charge and discount. Adding the typed net
    // amounts would give 150,00.
    EXPECT_EQ(editor.text("totalnettoamount"), "155,00");
    EXPECT_EQ(editor.text("totalamount"), "155,00");
    EXPECT_EQ(editor.text("totalnettomass"), "0,000") << "the typed total is compared, never summed";
    // The zero mass only draws a warning. The rows read back below show that the invoice is stored
    // in spite of it.
    script().expectMessage("Zaglavlje -> Ukupna neto težina - mora biti veći od 0");
    editor.press("cmdsave");

    EXPECT_THAT(storedLines("R-77/25"), ElementsAre("   1|DP-K60|105.00", "   2|DP-P60|50.00"));
    EXPECT_EQ(stored("R-77/25")[instinvhead.totalamount], 155_d);
    const Record taught = article("DP-K60").value();
    // "S" ties the article to the supplier named beside it, here the issuer of the invoice. A line
    // saved under a catalogue gets "C" instead, as the next test shows.
    EXPECT_EQ(taught[articles.codelinkedto], "S");
    EXPECT_EQ(taught[articles.suppliername], "Dalmaplast d.o.o.");
    EXPECT_EQ(taught[articles.hr_name], "Plastične kutije, 60 l");
    EXPECT_EQ(taught[articles.nettomasscoef], 0.375_d);
    EXPECT_EQ(taught[articles.sumeacoef], 2_d);
}

TEST_F(InvoiceScreens, ALineSavedUnderACatalogueTeachesItANewArticleThatItsNextInvoiceFinds) {
    // The catalogue has to exist before the editor opens and offers it. The choice is made by its
    // description, while the article taught later carries its code, "TRG".
    insertRow(db(), catalogue, {{catalogue.sifra, "TRG"}, {catalogue.opis, "Trgovina Kupa"}});
    const Screen first = list().press("cmdnew");
    first.fill({{"docrefnum", "K-1"}, {"issuername", "Isarmetall GmbH"}}).choose("catalogueid", "Trgovina Kupa");
    first.page("Stavke").press("pgview/cmditemnew");
    first.fill({{"goodscode", "KP-100"},
                {"goodsdesc", "Kutija za poklone"},
                {"commodcode", "39231090"},
                {"ctyorigcode", "HR"},
                {"goodsquantity", "10"},
                {"nettomass", "5"},
                {"nettoamount", "40"}});
    first.press("cmditemsave");
    // The article is read before any cmdsave: saving the line is enough to teach it. Its
    // coefficient is 5 kg / 10 pieces = 0,5.
    const Record taught = article("KP-100").value();
    EXPECT_EQ(taught[articles.catalogueid], "TRG");
    EXPECT_EQ(taught[articles.codelinkedto], "C") << "tied to the catalogue, not to the supplier";
    EXPECT_EQ(taught[articles.hr_name], "Kutija za poklone");
    EXPECT_EQ(taught[articles.commodcode], "39231090");
    EXPECT_EQ(taught[articles.nettomasscoef], 0.5_d);
    // Giving up the invoice does not take the article back, since the next invoice still finds it.
    first.press("cmdrevert");

    const Screen next = list().press("cmdnew");
    // The same catalogue is chosen before the code is typed, and no issuer is given, so the
    // article can only be found through the catalogue.
    next.fill("docrefnum", "K-2").choose("catalogueid", "Trgovina Kupa");
    next.page("Stavke").press("pgview/cmditemnew").fill({{"goodscode", "KP-100"}, {"goodsquantity", "4"}});
    EXPECT_EQ(next.text("goodsdesc"), "Kutija za poklone");
    EXPECT_EQ(next.text("commodcode"), "39231090");
    EXPECT_EQ(next.text("nettomass"), "2,000") << "4 of 0,5 kg";
}

TEST_F(InvoiceScreens, TheSuppliersArticleFillsALineAndItsQuantityGivesTheMass) {
    const Screen editor = list().press("cmdnew");
    editor.fill({{"docrefnum", "IM-5521"}, {"issuername", "Isarmetall GmbH"}});
    // Only the code and the quantity are typed. The code brings the description, tariff code,
    // origin and unit, and the quantity then gives the mass from the article's coefficient: 1000 x
    // 0,0203 = 20,3.
    editor.page("Stavke").press("pgview/cmditemnew").fill({{"goodscode", "IM-M8X40"}, {"goodsquantity", "1000"}});
    EXPECT_EQ(editor.text("goodsdesc"), "Vijak sa šesterokutnom glavom M8 x 40");
    EXPECT_EQ(editor.text("commodcode"), "7318159590");
    EXPECT_EQ(editor.text("ctyorigcode"), "DE");
    EXPECT_EQ(editor.text("goodsmeacode"), "11");
    EXPECT_EQ(editor.text("nettomass"), "20,300") << "1000 pieces of 0,0203 kg";
}

// The operator's window has its size before the invoice is opened in it.
TEST_F(InvoiceScreens, EveryPageCanBeReadWholeOnTheScreensOfTheOffice) {
    // Neither size covers the other: the first is wider, the second is higher, so a page may fit
    // one and be cut off on the other.
    for (const QSize screen : {QSize(1366, 768), QSize(1280, 800)}) {
        office.mainWindow().widget().resize(screen);
        const Screen editor = sample("R-1183/26").press("cmdedit");
        EXPECT_EQ(editor.page("Osnovno").unreadable(), QStringList()) << "Osnovno at " << screen.width();
        // A line is opened for editing first, so that the page is measured with its entry fields
        // in use and not just with the list of lines.
        editor.page("Stavke").press("pgview/cmditemedit");
        EXPECT_EQ(editor.unreadable(), QStringList()) << "Stavke at " << screen.width();
        // Closing the editor makes the next round open the invoice afresh in the window of the
        // other size.
        editor.close();
    }
}

TEST_F(InvoiceScreens, AnOpenChangedLineHoldsBackTheSaveAndADeletedOneRenumbersTheRest) {
    const Screen editor = sample("2026-0417").press("cmdedit");
    editor.page("Stavke").within("lines").select(0);
    // The line held 450, so a stored change would bring the total from 830 to 840. The 830 checked
    // below therefore proves that the save was held back.
    editor.press("pgview/cmditemedit").fill("nettoamount", "460");
    EXPECT_FALSE(editor.enabled("pgview")) << "another line is not chosen while this one is open";
    script().expectMessage("Snimite stavku !");
    editor.press("cmdsave");
    EXPECT_EQ(stored("2026-0417")[instinvhead.totalnettoamount], 830_d) << "nothing was saved";

    // The open line has to be given up first, because the list with its delete button stays
    // disabled until then. The first line is still the chosen one and is the one deleted.
    editor.press("cmditemrevert");
    script().answer("obrisati stavku", "Da");
    editor.press("pgview/cmditemdelete");
    editor.press("cmdsave");
    // IM-M10X60 was the second line and moves up to number 1, so the numbers keep no gap.
    EXPECT_THAT(storedLines("2026-0417"), ElementsAre("   1|IM-M10X60|380.00"));
    const Record head = stored("2026-0417");
    EXPECT_EQ(head[instinvhead.totalnumitems], 1_d);
    EXPECT_EQ(head[instinvhead.totalnettoamount], 380_d);
    // 193,9 is the mass of both lines, 101,5 + 92,4. The deletion lowers the count and the amounts
    // but does not touch this field.
    EXPECT_EQ(head[instinvhead.totalnettomass], 193.9_d) << "the typed total stays";
}

// Lines saved one by one into a stored invoice store its totals and their numbers with them, so that the invoice
// stored agrees with its stored lines also when its own edits are given up.
TEST_F(InvoiceScreens, LinesSavedIntoAStoredInvoiceKeepItsStoredTotalsAndNumbersThoseOfTheLines) {
    const Screen editor = sample("R-1183/26").press("cmdedit");
    // An edit of the header that is never saved. It serves as the marker that saving the lines
    // does not carry the header's own fields along.
    editor.fill("docplace", "Sinj");
    editor.page("Stavke").within("lines").select(1);
    // The second line goes from 240 to 340, and Ctrl+S stores it at once, while the invoice itself
    // stays open and unsaved.
    editor.press("pgview/cmditemedit").fill("nettoamount", "340").key("Ctrl+S");
    // A deletion waits for the invoice's save, and the lines stored meanwhile are numbered as stored.
    editor.page("Pregled").within("lines").select(0);
    script().answer("obrisati stavku", "Da");
    editor.press("pgview/cmditemdelete");
    // On the screen the new line follows a list already short of its first line. In the database
    // that line is still there, so the new one has to be stored as number 3 and not as number 2.
    editor.press("pgview/cmditemnew");
    editor.fill({{"goodscode", "DP-K60"},
                 {"goodsdesc", "Plastične kutije, 60 l"},
                 {"commodcode", "39231090"},
                 {"goodsquantity", "8"},
                 {"nettomass", "3"},
                 {"goodscn8quantity", "3"},
                 {"nettoamount", "60"}});
    editor.key("Ctrl+S");
    // Gives up the place and the waiting deletion together, so DP-K40 stays on the invoice. The
    // two saved lines are not undone by it.
    editor.press("cmdrevert");

    // 1560 + 340 + 60 on three lines, numbered in their order.
    EXPECT_THAT(storedLines("R-1183/26"),
                ElementsAre("   1|DP-K40|1560.00", "   2|DP-P40|340.00", "   3|DP-K60|60.00"));
    const Record head = stored("R-1183/26");
    EXPECT_EQ(head[instinvhead.docplace], "Split") << "the invoice's own edit is given up";
    EXPECT_EQ(head[instinvhead.totalnumitems], 3_d);
    EXPECT_EQ(head[instinvhead.totalnettoamount], 1960_d);
    EXPECT_EQ(head[instinvhead.totalamount], 1960_d);
    // After the revert the editor shows the stored totals again, not those it had while the first
    // line counted as deleted.
    EXPECT_EQ(editor.page("Osnovno").text("totalamount"), "1.960,00");
    EXPECT_EQ(editor.text("totalnumitems"), "3");
}

// Ctrl+Shift+B presses the button in the list of the lines, which asks first.
TEST_F(InvoiceScreens, CtrlBDeletesNoLineOnlyItsButtonDoes) {
    const Screen editor = sample("2026-0417").press("cmdedit");
    editor.page("Stavke").within("lines").select(0);
    editor.key("Ctrl+B"); // a question whether to delete the line would fail here
    // On the entry page of the lines neither key may delete: Ctrl+B is no longer a deletion, and
    // Ctrl+Shift+B acts from the list. No answer is scripted yet, so a question raised here would
    // fail the test.
    editor.within("lines").page("Unos/Ispravak").key("Ctrl+B, Ctrl+Shift+B");
    EXPECT_EQ(editor.within("lines").page("Pregled").rows(), 2);
    EXPECT_TRUE(editor.control<QPushButton>("lines/cmditemdelete").toolTip().contains("Ctrl+Shift+B"));

    // The same key is tried with both answers. "Ne" has to leave both lines, and only "Da" takes
    // one away.
    script().answer("obrisati stavku", "Ne");
    editor.within("lines").select(0).key("Ctrl+Shift+B");
    EXPECT_EQ(editor.within("lines").rows(), 2);
    script().answer("obrisati stavku", "Da");
    editor.within("lines").select(0).key("Ctrl+Shift+B");
    EXPECT_EQ(editor.within("lines").rows(), 1);
}

TEST_F(InvoiceScreens, TheTransportNameComesFromItsCodeAndCanBeRetyped) {
    const Screen editor = list().press("cmdnew");
    editor.fill({{"docrefnum", "T-1"}, {"transmeancode", "3"}});
    EXPECT_EQ(editor.text("transmeanname"), "Cestovni promet");
    // The name is typed after the code, because filling the code sets the name. Saving must keep
    // the typed text and not look the name up again.
    editor.fill("transmeanname", "Kamion s prikolicom");
    // An invoice this bare draws several warnings in one message, of which the missing currency is
    // one. It is stored all the same.
    script().expectMessage("Zaglavlje -> valuta");
    editor.press("cmdsave");
    EXPECT_EQ(stored("T-1")[instinvhead.transmeanname], "Kamion s prikolicom");
}

TEST_F(InvoiceScreens, TheKindOfTransactionIsLookedUpAndItsDescriptionFollowsTheCode) {
    const Screen editor = list().press("cmdnew");
    EXPECT_FALSE(editor.enabled("transactdesc")) << "the description is the code list's";
    // Typing nothing just brings the cursor into the field, so that F5 opens the code list
    // belonging to it. The list comes back as a screen of its own, and Return hands the chosen row
    // to the editor.
    const Screen kinds = editor.type("transactcode", "").key("F5");
    EXPECT_THAT(kinds.column("Šifra"), testing::Contains("11"));
    kinds.select("Šifra", "11").key("Return");
    EXPECT_EQ(editor.text("transactcode"), "11");
    EXPECT_EQ(editor.text("transactdesc"), "Kupnja ili prodaja");
    // Emptying the code has to empty the description too, or a text without its code would remain
    // in a field the operator cannot edit.
    EXPECT_EQ(editor.fill("transactcode", "").text("transactdesc"), "");
}

TEST_F(InvoiceScreens, ACopyHasAllLinesButNoNumberAndStartsUnlockedWithItsOwnCreator) {
    // The source gets a lock and a foreign creator straight in the database. Without these the
    // copy could inherit both values and the checks below would still pass.
    updateRows(db(), instinvhead, {{instinvhead.docislocked, true}, {instinvhead.crusr, "9"}},
               equals(instinvhead.docrefnum, "R-1183/26"));
    const Screen editor = sample("R-1183/26").press("cmdclone");
    EXPECT_EQ(editor.text("docrefnum"), "");
    EXPECT_EQ(editor.text("customername"), "Tessitura Friulana S.r.l.");
    // The copy opens without a number, and one has to be typed before stored() can find it apart
    // from its source.
    editor.fill("docrefnum", "R-1184/26").press("cmdsave");

    const Record copy = stored("R-1184/26");
    EXPECT_FALSE(copy[instinvhead.docislocked]);
    EXPECT_EQ(copy[instinvhead.crusr], "1");
    EXPECT_THAT(storedLines("R-1184/26"), ElementsAre("   1|DP-K40|1560.00", "   2|DP-P40|240.00"));
}

TEST_F(InvoiceScreens, AnInvoiceIsWrittenToItsOwnFileWithEveryLine) {
    script().chooseFile("R-1183.xml");
    sample("R-1183/26").press("cmdexpxml");
    // The suggested name is the same fixed word whatever the invoice; the file's real name comes
    // from the scripted choice.
    EXPECT_EQ(script().fileRequests.last().suggestion, "INSTINVOICE");
    const QByteArray file = readFile("R-1183.xml");
    EXPECT_TRUE(file.startsWith("<?xml version = \"1.0\" encoding=\"Windows-1250\""));
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(//goodsdesc)", "R-1183.xml"}).trimmed(),
              "Plastične kutije za ambalažu, 40 l");
    // The same bytes then go through the importer, so the export and the import are held to one
    // format.
    const ReadInvoices read = readInvoicesXml(*asInput(file), "R-1183.xml");
    ASSERT_EQ(read.invoices.size(), 1);
    const Record invoice = read.invoices[0];
    EXPECT_EQ(invoice.value("customername").text(), "Tessitura Friulana S.r.l.");
    const QList<Record> lines = invoice.value("items").records();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("goodsdesc").text(), "Plastične kutije za ambalažu, 40 l");
    EXPECT_EQ(lines[1].value("amount").number(), 240_d);
}

TEST_F(InvoiceScreens, TheListShowsTheNewestFirstMarksACroatianPartyWithoutTaxNumberAndSearches) {
    // Only the issuer's tax number is emptied. The customer is an Italian company, so the mark on
    // this row comes from the issuer.
    updateRows(db(), instinvhead, {{instinvhead.issuer.tin, ""}}, equals(instinvhead.docrefnum, "R-1183/26"));
    const Screen invoices = list();
    EXPECT_EQ(invoices.column("Broj računa"), QStringList({"R-1183/26", "2026-0417"}));
    // Selects the row and reads the colour its current cell gets from the model. A cell without a
    // background gives an invalid colour, which differs from the yellow. The row stays selected
    // after the call.
    const auto background = [&](int row) {
        return invoices.select(row)
            .control<QTableView>("grid1")
            .currentIndex()
            .data(Qt::BackgroundRole)
            .value<QColor>();
    };
    EXPECT_EQ(background(0), QColor(255, 255, 128)) << "Dalmaplast d.o.o. of Split has no tax number";
    EXPECT_NE(background(1), QColor(255, 255, 128));
    // Going back to row 0 matters, because the last background() call left row 1 selected and that
    // is the row the search should find. Right moves to the customer's column, F7 starts the
    // search there, and the small "ž" still finds "Željezarija".
    invoices.select(0).key("Right, F7").type("željezarija").key("Return");
    EXPECT_EQ(invoices.cell("Broj računa"), "2026-0417") << "searched by customer";
}

TEST_F(InvoiceScreens, AnInvoiceIsPrintedWithItsLines) {
    // Has to exist before the print starts, as it catches the jobs that the assertions read.
    TestPrinters printers;
    sample("2026-0417").key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    // simplified() folds the spacing of the page layout into single blanks, so the check depends
    // on the texts and not on their positions. The values are the first line's mass and amount,
    // then the totals of the invoice.
    EXPECT_THAT(printers.jobs[0].text().simplified(),
                AllOf(Holds("Račun br. 2026-0417"), Holds("Isarmetall GmbH"), Holds("Željezarija Kupa d.o.o."),
                      Holds("IM-M8X40"), Holds("101,500"), Holds("450,00"), Holds("193,900"), Holds("830,00")));
}

TEST_F(InvoiceScreens, AnInvoiceThatIsGoneIsNotPrinted) {
    TestPrinters printers;
    const Screen invoices = sample("2026-0417");
    // The row is deleted behind the open list, which still shows it as chosen. Printing has to
    // read the invoice again and notice that it is gone.
    deleteRows(db(), instinvhead, equals(instinvhead.docrefnum, "2026-0417"));
    // The failure must appear twice, once in the log and once before the operator, and no page may
    // be printed.
    expectLoggedError("nije pronađen");
    script().expectMessage("nije pronađen");
    invoices.key("F2").press("Ispis");
    EXPECT_TRUE(printers.jobs.isEmpty());
}

TEST_F(InvoiceScreens, TheSpecificationListsTheInvoicesOfThePeriodByParty) {
    TestPrinters printers;
    const Screen form = office.open("Specifikacija izdanih računa");
    // Runs the report with whatever the form holds at that moment. takeLast() also removes the
    // job, so each call gives the text of its own run.
    const auto print = [&] {
        form.press("Radi").press("Ispis");
        return printers.jobs.takeLast().text().simplified();
    };
    form.fill({{"startdate", "03.12.2026"}, {"enddate", "09.12.2026"}});
    const QString all = print();
    EXPECT_THAT(all, AllOf(Holds("Tessitura Friulana S.r.l."), Holds("Željezarija Kupa d.o.o.")));
    EXPECT_LT(all.indexOf("R-1183/26"), all.indexOf("2026-0417")) << "by customer: T before Ž";
    EXPECT_THAT(all, Holds("2.630,00")) << "830,00 and 1.800,00";

    form.fill("consname", "Željezarija Kupa d.o.o.");
    EXPECT_THAT(print(), AllOf(Holds("2026-0417"), Not(Holds("R-1183/26"))))
        << "a name without a choice is a customer's";
    // One day later the invoice of Željezarija Kupa drops out, so it is dated 03.12.2026 and the
    // first day of a period counts as part of it.
    form.fill("startdate", "04.12.2026");
    EXPECT_THAT(print(), Holds("U zadanom periodu nema računa."));
    // The kind of party decides which side the name is compared with: Isarmetall GmbH is found
    // here as the issuer. The end date stays as filled at the start.
    form.choose("constype", "Izdavatelj računa").fill({{"startdate", "01.12.2026"}, {"consname", "Isarmetall GmbH"}});
    EXPECT_THAT(print(), AllOf(Holds("2026-0417"), Not(Holds("R-1183/26"))));
}

TEST_F(InvoiceScreens, TheSpecificationTotalsEachCurrencyApart) {
    // The dollar invoice has the same customer as one of the euro invoices. Totals grouped by
    // customer alone would mix 830,00 and 1.000,00.
    insertRow(db(), instinvhead,
              {{instinvhead.docrefnum, "US-0031"},
               {instinvhead.docdate, QDate(2026, 12, 5)},
               {instinvhead.cid_val, "USD"},
               {instinvhead.customer.name, "Željezarija Kupa d.o.o."},
               {instinvhead.issuer.name, "Isarmetall GmbH"},
               {instinvhead.totalnumitems, 1},
               {instinvhead.totalnettomass, Decimal(40)},
               {instinvhead.totalnettoamount, Decimal(1000)},
               {instinvhead.totalamount, Decimal(1000)}});
    TestPrinters printers;
    office.open("Specifikacija izdanih računa")
        .fill({{"startdate", "01.12.2026"}, {"enddate", "31.12.2026"}})
        .press("Radi")
        .press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    QStringList totals;
    // Keeps just the currency headings, the totals and the dollar invoice's own row. "Sveukupno"
    // needs its own test, since it does not begin with "Ukupno".
    for (const QString& line : printers.jobs[0].text().split('\n'))
        if (line.startsWith("Valuta") || line.startsWith("Ukupno") || line.startsWith("Sveukupno") ||
            line.contains("US-0031"))
            totals << line;
    // Tessitura Friulana's 1.800,00 and Željezarija Kupa's 830,00 in euros; its 1.000,00 in dollars stands apart.
    EXPECT_THAT(totals, ElementsAre("Valuta EUR", "Ukupno EUR 2 312,000 1.800,00 1.800,00",
                                    "Ukupno EUR 2 193,900 830,00 830,00",
                                    "Sveukupno EUR, računa: 2 4 505,900 2.630,00 2.630,00", "Valuta USD",
                                    "1 US-0031 05.12.2026 Isarmetall GmbH 1 40,000 1.000,00 1.000,00 USD",
                                    "Ukupno USD 1 40,000 1.000,00 1.000,00",
                                    "Sveukupno USD, računa: 1 1 40,000 1.000,00 1.000,00",
                                    // The period's invoices, items and mass, which no currency divides; no amount.
                                    "Sveukupno, računa: 3 5 545,900"));
}

TEST_F(InvoiceScreens, WarningsAreShownTogetherAndTheInvoiceIsSavedAllTheSame) {
    const Screen editor = list().press("cmdnew");
    // The typed mass keeps the warning about the total mass out of the list. The destination is
    // filled with CH and is warned about nevertheless, while HR as the country of dispatch draws
    // nothing.
    editor.fill({{"docrefnum", "CH-1"}, {"ctydestcode", "CH"}, {"ctydispexpcode", "HR"}, {"totalnettomass", "5"}});
    script().expectMessage("Zaglavlje -> valuta");
    editor.press("cmdsave");
    EXPECT_EQ(script().asked.last().title, "Pogreške");
    // All findings come in one message, one to a row and in this order, so the operator answers
    // once and not eight times.
    EXPECT_EQ(script().asked.last().text, "Zaglavlje -> valuta\n"
                                          "Zaglavlje -> Zemlja odredišta\n"
                                          "Zaglavlje -> Uvjeti isporuke\n"
                                          "Zaglavlje -> Šifra mjesta isporuke\n"
                                          "Zaglavlje -> Vrsta vanjskotrgovinskog posla\n"
                                          "Zaglavlje -> Vrsta prijevoza\n"
                                          "Zaglavlje -> Ukupan broj stavaka - mora biti veći od 0\n"
                                          "Zaglavlje -> Ukupan neto iznos - mora biti veći od 0");
    EXPECT_EQ(stored("CH-1")[instinvhead.ctydestcode], "CH");
}

TEST_F(InvoiceScreens, ALineThatIsNotSavedTeachesItsArticleNothing) {
    // The lock is set in the database before the editor opens, and editing a line is still
    // possible. The refusal comes when the line is saved.
    updateRows(db(), instinvhead, {{instinvhead.docislocked, true}}, equals(instinvhead.docrefnum, "2026-0417"));
    const Screen editor = sample("2026-0417").press("cmdedit");
    editor.page("Stavke").within("lines").select(0);
    editor.press("pgview/cmditemedit").fill("goodsdesc", "Vijak M8");
    script().expectMessage("zaključan");
    editor.press("cmditemsave");
    // Teaching the article must depend on the line being stored. Had it come first, the catalogue
    // would now say "Vijak M8".
    EXPECT_EQ(article("IM-M8X40").value()[articles.hr_name], "Vijak sa šesterokutnom glavom M8 x 40");
}

// Runs the editor component directly by its tasks and looks into its cursors, while the inherited
// office supplies the database and the sample rows. The component is declared first because both
// cursor references are taken from it and members are initialised in the order of their
// declaration.
struct ImportedInvoices : InvoiceScreens {
    Component editor = doCompFactory("editor", "factory", "instinvoice");
    Cursor& head = editor->cursor(instinvhead);
    Cursor& lines = editor->cursor(instinvitem);

    // Hands a read record to the editor as an import does. "ITEM" takes just the lines, "INVOICE"
    // takes the header as well. The result is false when the import was refused. An invoice must
    // be open by EDIT or NEW beforehand.
    bool autogen(const QString& scope, Record data) {
        return editor->execTask("AUTOGEN", {{"data", data}, {"importscope", scope}});
    }
};

TEST_F(ImportedInvoices, LinesAreCompletedFromTheCatalogueAndTheCodeListsAndWaitForTheSave) {
    ASSERT_TRUE(editor->execTask("EDIT", {{"uq_id", stored("2026-0417")[instinvhead.uq_id]}}));
    // Has a quantity but no mass, and a German description, so both the computed mass and the
    // replaced text show that the article was used.
    const Record known{{"goodscode", "IM-M12X80"}, {"goodsquantity", 100_d}, {"goodsdesc", "Schraube"}};
    insertRow(db(), articles,
              {{articles.articlecode, "IM-U8"},
               {articles.suppliername, "Isarmetall GmbH"},
               {articles.codelinkedto, "S"},
               {articles.commodcode, "73182200"}});
    // Its article has a tariff code but no description, which tests that an empty field of the
    // catalogue does not wipe out what the file brought.
    const Record nameless{{"goodscode", "IM-U8"}, {"goodsdesc", "Podloška M8"}};
    const Record unknown{{"goodscode", "MAT-8"}, {"goodsdesc", "Matice M8"}, {"ctyorigcode", "AT"},
                         {"goodsmeacode", "11"}, {"nettomass", 5_d},         {"nettoamount", 20_d}};
    ASSERT_TRUE(autogen("ITEM", {{"docrefnum", "ignored"}, {"items", QList<Record>{known, unknown, nameless}}}));

    QStringList numbers;
    for (const Record& line : lines.rows())
        numbers << line[instinvitem.itemnum];
    EXPECT_EQ(numbers, QStringList({"   1", "   2", "   3", "   4", "   5"}));
    // Positions count from zero: 0 and 1 are the stored lines, and 2, 3 and 4 are known, unknown
    // and nameless in the order they were passed.
    lines.moveTo(2);
    EXPECT_EQ(lines[instinvitem.goodsdesc], "Vijak sa šesterokutnom glavom M12 x 80");
    EXPECT_EQ(lines[instinvitem.nettomass], 8.51_d) << "100 pieces of 0,0851 kg";
    EXPECT_EQ(lines[instinvitem.ctyorigname], "Njemačka");
    lines.moveTo(3);
    EXPECT_EQ(lines[instinvitem.goodsdesc], "Matice M8") << "no article, so as it was read";
    EXPECT_EQ(lines[instinvitem.ctyorigname], "Austrija");
    EXPECT_EQ(lines[instinvitem.goodsmeadesc], "komad");
    lines.moveTo(4);
    EXPECT_EQ(lines[instinvitem.goodsdesc], "Podloška M8") << "an article without a description keeps the file's";
    EXPECT_EQ(lines[instinvitem.commodcode], "73182200");
    EXPECT_EQ(head[instinvhead.docrefnum], "2026-0417") << "lines alone leave the header";
    EXPECT_EQ(head[instinvhead.totalnumitems], 5_d);
    // The import adds its masses to the header's total, whereas lines typed on the screen leave
    // that total alone. The nameless line has no mass and adds nothing.
    EXPECT_EQ(head[instinvhead.totalnettomass], 207.41_d) << "101,5 + 92,4 + 8,51 + 5";
    EXPECT_EQ(storedLines("2026-0417").size(), 2) << "nothing is stored before the save";

    script().expectMessage("Iznos"); // the new line in sight is saved first, with its warnings
    ASSERT_TRUE(editor->execTask("SAVE"));
    EXPECT_EQ(storedLines("2026-0417").size(), 5);
}

TEST_F(ImportedInvoices, AnInvoiceTakesItsPartiesFromThePartnersByTaxNumber) {
    // The partner is registered without a country, and its number lacks the prefix that the file's
    // "SI51234567890" has. The match therefore has to work on the digits alone.
    insertRow(db(), imenik,
              {{imenik.naziv, "Kovinar Ljubljana d.o.o."},
               {imenik.skr_naziv, "Kovinar"},
               {imenik.oib, "51234567890"},
               {imenik.sjedmje, "Ljubljana"}});
    ASSERT_TRUE(editor->execTask("NEW"));
    ASSERT_TRUE(autogen("INVOICE", {{"docrefnum", "KL-44"},
                                    {"issuername", "KOVINAR"},
                                    {"issuertin", "SI51234567890"},
                                    {"customername", "Kupa"},
                                    {"customertin", "HR69010928158"},
                                    {"items", QList<Record>{{{"goodsdesc", "Lim"}, {"nettomass", 1_d}}}}}));
    EXPECT_EQ(head[instinvhead.docrefnum], "KL-44");
    EXPECT_EQ(head[instinvhead.issuer.name], "Kovinar Ljubljana d.o.o.");
    EXPECT_EQ(head[instinvhead.issuer.id], "Kovinar");
    EXPECT_EQ(head[instinvhead.issuer.tin], "SI51234567890") << "a partner without a country keeps the file's";
    EXPECT_EQ(head[instinvhead.issuer.ctycode], "SI");
    EXPECT_EQ(head[instinvhead.customer.name], "Željezarija Kupa d.o.o.");
    EXPECT_EQ(head[instinvhead.customer.tin], "HR69010928158");
    // Found in the register, each is one of its parties: "Domaći" at home, "Strani" abroad.
    EXPECT_EQ(head[instinvhead.customer.type] + head[instinvhead.issuer.type], "DOST");
}

TEST_F(ImportedInvoices, AnImportBeyondTheLastLineNumberAddsNothing) {
    ASSERT_TRUE(editor->execTask("EDIT", {{"uq_id", stored("2026-0417")[instinvhead.uq_id]}}));
    // With the two lines already there this makes 10000, one more than allowed. The import is
    // refused as a whole; the lines that would still have fitted are not added either.
    const QList<Record> many(9998, Record{{"goodsdesc", "Vijak"}});
    script().expectMessage("najviše 9999 stavaka");
    EXPECT_FALSE(autogen("ITEM", {{"items", many}}));
    EXPECT_EQ(lines.count(), 2);
}

} // namespace
} // namespace vestar
