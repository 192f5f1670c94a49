/*
 * Checks the wizard that lists the reporting units of a month and flow and opens a declaration for
 * the one selected. Invoices and declarations are mostly inserted straight into the tables, the
 * wizard is driven through its pages, and its grid is read back as one line of text per unit. What
 * is listed comes from the invoices, and the form and number beside a unit come from the
 * declarations it already has. The wizard itself stores nothing: a declaration reaches the
 * database when its own editor is saved.
 */
#include "source_invoices.h"

#include "data/database/db.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "support/office.h"
#include "support/scripted_prompts.h"

#include <QApplication>

namespace vestar {
namespace {

struct FormWizard : testing::Test {
    Office office{{.edition = "MIRDAN"}};

    // The buyer's country is taken from the first two letters of the tax number, so
    // "DE77777777777" makes a German buyer. The issuer's number is put together from its country,
    // and unless a test says otherwise the issuer is Slovenian, which makes the invoice an arrival
    // for a Croatian buyer.
    static void invoice(const QString& number, const QDate& date, const QString& buyer, const QString& buyerTin,
                        const QString& issuer = "Kovinar d.o.o.", const QString& issuerCountry = "SI") {
        insertRow(db(), instinvhead,
                  {{"docrefnum", number},
                   {"docdate", date},
                   {"customername", buyer},
                   {"customertin", buyerTin},
                   {"customerctycode", buyerTin.left(2)},
                   {"issuername", issuer},
                   {"issuertin", issuerCountry + "55566677788"},
                   {"issuerctycode", issuerCountry}});
    }

    // Without a registration number the declaration counts as still in progress, and with one as
    // finished. This decides whether the wizard offers the same declaration again or the next
    // form. The flow is fixed at "1", arrivals.
    static void declaration(const QString& tin, const QString& type, const QDate& date, const QString& number,
                            const QString& registration = {}, const QString& month = "02") {
        insertRow(db(), insthead,
                  {{"psipartytin", tin},
                   {"typeofdecl", type},
                   {"decldate", date},
                   {"declrefnum", number},
                   {"regrefnum", registration},
                   {"refpermonth", month},
                   {"refperyear", "2024"},
                   {"goodsflowdir", "1"}});
    }

    /// Presses "Kreiraj / ažuriraj obrazac" and gives the declaration that it opened.
    Screen create(const Screen& wizard) {
        wizard.press("cmdcreate");
        // The declaration comes forward behind the wizard, which keeps the keys for its next step or ODUSTANI.
        EXPECT_TRUE(wizard.widget().isAncestorOf(QApplication::focusWidget()));
        return office.panel();
    }

    // Opens a wizard of its own and goes on to the page of units. The year is 2024 throughout, so
    // the dates of a test's invoices have to lie in it.
    Screen listUnits(const QString& month, const QString& flow) {
        const Screen wizard = office.openComponent("frmgen", "inst");
        wizard.choose("refpermonth", month).choose("refperyear", "2024").choose("goodsflowdir", flow);
        return wizard.press("cmdnext");
    }

    /// name|type|number of each listed unit.
    static QStringList units(const Screen& wizard) {
        // An empty type and number still leave their bars, so a unit without any declaration reads
        // "name||".
        const Screen grid = wizard.within("grdunits");
        QStringList shown;
        for (int row = 0; row < grid.rows(); ++row)
            shown << QStringList{grid.cell(row, "Izvještajna jedinica"), grid.cell(row, "Vrsta obrasca"),
                                 grid.cell(row, "Broj")}
                         .join('|');
        return shown;
    }
};

TEST_F(FormWizard, ListsTheCroatianBuyersOfTheMonthWithTheDeclarationEachIsToGetNext) {
    // A day well inside February, for the rows where the limits of the month do not matter. The
    // first two invoices lie on the first and the last day of the month, the 29th in this leap
    // year, and both must count.
    const QDate day(2024, 2, 10);
    invoice("1", QDate(2024, 2, 1), "Alfa d.o.o.", "HR11111111111");
    invoice("2", QDate(2024, 2, 29), "ALFA d.d.", "HR11111111111"); // one unit, under the name that sorts first
    invoice("3", day, "Beta d.o.o.", "HR22222222222");
    invoice("4", day, "Cvijet d.o.o.", "HR33333333333");
    invoice("5", day, "Delta d.o.o.", "HR44444444444");
    invoice("6", day, "Epsilon d.o.o.", "HR55555555555");
    invoice("7", QDate(2024, 3, 1), "Zeta d.o.o.", "HR66666666666");  // of March
    invoice("8", QDate(2024, 1, 31), "Zeta d.o.o.", "HR66666666666"); // of January
    invoice("9", day, "Ausländer GmbH", "DE77777777777");             // no Croatian buyer

    declaration("HR22222222222", "I", day, "0000001", "24HR0001");
    declaration("HR22222222222", "B", day, "0000009", "24HR0009", "03"); // of another month, dated in February
    declaration("HR33333333333", "I", day, "0000002", "24HR0002");
    declaration("HR33333333333", "N", day.addDays(5), "0000005");
    declaration("HR44444444444", "B", day, "0000003", "24HR0003");
    declaration("HR55555555555", "I", day, "0000007");
    declaration("HR55555555555", "0", day.addDays(1), "0000008", "24HR0008"); // an empty form changes nothing
    declaration("HR66666666666", "I", day, "0000006");                        // no invoice in the month

    EXPECT_EQ(units(listUnits("02", "1 - Prijem")),
              (QStringList{"ALFA d.d.||", "Beta d.o.o.|N|", "Cvijet d.o.o.|N|0000005", "Delta d.o.o.|I|",
                           "Epsilon d.o.o.|I|0000007"}));
}

TEST_F(FormWizard, TheListsWizardOpensTheUnitsDeclarationCompiledFromTheMonthsInvoicesUntilItIsSaved) {
    // Screws and nuts bought from Austria in March 2013 on one invoice, more screws on another.
    registerFirm("Vijak d.o.o.", "VIJAK", "12345678903", "Karlovac");
    // What both invoices share. The amounts are in kuna, so the declaration's values are plain
    // sums and no rate has to be stored for March 2013.
    const Record arrival{{"customername", "Vijak d.o.o."},
                         {"customertin", "HR12345678903"},
                         {"customerctycode", "HR"},
                         {"ctydestcode", "HR"},
                         {"ctydispexpcode", "AT"},
                         {"transactcode", "11"},
                         {"transmeancode", "3"},
                         {"dlvtermcode", "DAP"},
                         {"dlvplacecode", "1"},
                         {"cid_val", "HRK"},
                         {"docdate", QDate(2013, 3, 14)}};
    // Commodity codes are given with ten digits here, while the declaration is expected to show
    // the first eight.
    const auto line = [](const char* code, const char* description, int amount, int mass) {
        return Record{{"commodcode", code},
                      {"goodsdesc", description},
                      {"ctyorigcode", "AT"},
                      {"nettoamount", Decimal(amount)},
                      {"nettomass", Decimal(mass)}};
    };
    storeSourceInvoice(Record(arrival).merge({{"docrefnum", "B-7"}}),
                       {line("7318159000", "Vijci", 1000, 25), line("7318160000", "Matice", 400, 5)});
    storeSourceInvoice(Record(arrival).merge({{"docrefnum", "B-9"}}), {line("7318159000", "Vijci", 200, 3)});

    const Screen list = office.open("Intrastat obrasci");
    const Screen wizard = list.press("cmdfrmgen");
    EXPECT_EQ(wizard.caption(), "Kreiranje INTRASTAT obrazaca");
    wizard.choose("refpermonth", "03").choose("refperyear", "2013").choose("goodsflowdir", "1 - Prijem");
    const Screen editor = create(wizard.press("cmdnext"));
    EXPECT_TRUE(editor.caption().startsWith("*")) << "compiled, not yet saved";
    EXPECT_EQ(editor.text("psipartytin"), "HR12345678903");
    EXPECT_EQ(editor.text("refpermonth") + editor.text("refperyear"), "032013");
    EXPECT_EQ(editor.page("Računi").column("Broj računa"), (QStringList{"B-7", "B-9"}));
    const Screen items = editor.page("Stavke");
    // Lines of one code are brought together across the invoices: 7318159000 stands on both,
    // giving 25 + 3 = 28 kg and 1000 + 200 = 1200, while 7318160000 keeps its 5 kg and 400.
    EXPECT_EQ(items.column("Tarifna oznaka"), (QStringList{"73181590", "73181600"}));
    EXPECT_EQ(items.column("Neto masa"), (QStringList{"28,000", "5,000"}));
    EXPECT_EQ(items.column("Fakturna vrijednost"), (QStringList{"1.200", "400"}));
    EXPECT_EQ(editor.text("totalnumitems"), "2");
    EXPECT_TRUE(select(insthead).rows(db()).isEmpty()) << "the wizard stores nothing";

    editor.press("cmdsave");
    EXPECT_EQ(select(institem).count(db()), 2);
    EXPECT_EQ(list.column("Broj"), QStringList{"0000001"}) << "the list follows the save";
    // Going back and forward again makes the wizard look up the units anew. The declaration just
    // saved has no registration number, so it is offered under its number.
    EXPECT_EQ(units(wizard.press("cmdprev").press("cmdnext")), QStringList{"Vijak d.o.o.|I|0000001"})
        << "now the unit's declaration in progress";
}

TEST_F(FormWizard, ADispatchBelongsToItsCroatianIssuer) {
    // The two invoices lie on the last and the first day of December. The first has a Croatian
    // issuer, Omega, and is the one that counts for dispatches; the second, issued in Slovenia,
    // must not bring its issuer into that list.
    invoice("1", QDate(2024, 12, 31), "Alfa d.o.o.", "HR11111111111", "Omega d.o.o.", "HR");
    invoice("2", QDate(2024, 12, 1), "Alfa d.o.o.", "HR11111111111");
    EXPECT_EQ(units(listUnits("12", "2 - Otprema")), QStringList{"Omega d.o.o.||"});
    EXPECT_EQ(units(listUnits("12", "1 - Prijem")), QStringList{"Alfa d.o.o.||"});
}

TEST_F(FormWizard, AUnitInProgressReopensItsDeclarationAndAnotherGetsANewOneEachTime) {
    const QDate day(2024, 2, 10);
    invoice("1", day, "Alfa d.o.o.", "HR11111111111");
    invoice("2", day, "Beta d.o.o.", "HR22222222222");
    declaration("HR22222222222", "I", day, "0000004");
    const Screen wizard = listUnits("02", "1 - Prijem");

    // Taken with the wizard already open, so the differences below count editors alone.
    const QStringList before = office.captions();
    wizard.within("grdunits").select(1);
    const Screen editor = create(wizard);
    EXPECT_EQ(editor.text("declrefnum"), "0000004");
    EXPECT_FALSE(editor.caption().startsWith("*")) << "opened as it was stored";

    // Row 0 is Alfa, which has no declaration. It is pressed twice, once here and once inside
    // create, and with Beta's editor that makes the three further captions.
    wizard.within("grdunits").select(0);
    wizard.press("cmdcreate");
    EXPECT_EQ(create(wizard).text("declrefnum"), "") << "numbered at its first save";
    EXPECT_EQ(office.captions().size(), before.size() + 3) << "every press opens an editor of its own";
    EXPECT_EQ(select(insthead).rows(db()).size(), 1) << "the wizard stores nothing";
    EXPECT_TRUE(wizard.isOpen());

    // The declaration is deleted while the wizard still lists it, as another workstation might do.
    // The press must notice that the row is gone instead of relying on what it listed.
    deleteRows(db(), insthead, equals(insthead.declrefnum, "0000004"));
    wizard.within("grdunits").select(1);
    script().expectMessage("Obrazac 0000004 više nije u bazi");
    wizard.press("cmdcreate");
    EXPECT_EQ(office.captions().size(), before.size() + 3) << "no empty editor";
}

TEST_F(FormWizard, NothingIsListedBeforeThePeriodAndFlowAreChosenAndCancelCloses) {
    invoice("1", QDate(2024, 2, 10), "Alfa d.o.o.", "HR11111111111");
    const Screen wizard = office.openComponent("frmgen", "inst");
    EXPECT_EQ(wizard.caption(), "Kreiranje INTRASTAT obrazaca");
    // The flow is still missing, so the press leaves the wizard on its first page. The year is not
    // chosen in this test, and the page still lets go once month and flow are.
    wizard.choose("refpermonth", "02").press("cmdnext");
    EXPECT_EQ(wizard.currentPage(), "Period");
    wizard.choose("goodsflowdir", "1 - Prijem").press("cmdnext");
    EXPECT_EQ(wizard.currentPage(), "Izvještajne jedinice");
    wizard.press("cmdprev");
    EXPECT_EQ(wizard.currentPage(), "Period");
    wizard.press("pgrefper/cmdcancel");
    // The window need not be gone when the press returns, so the test keeps waiting until it is.
    office.waitUntil([&] { return !wizard.isOpen(); });
}

} // namespace
} // namespace vestar
