#include "data/database/db.h"
#include "intrastat/invoices/tables.h"
#include "master/articles/tables.h"
#include "support/office.h"
#include "support/test_printers.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

namespace vestar {
namespace {

/// The sample office holds invoice "2026-0417" of Isarmetall GmbH, two lines of screws, and "R-1183/26" of
/// Dalmaplast d.o.o. to Tessitura Friulana S.r.l., two lines of boxes.
struct InvoiceScreens : testing::Test {
    Office office{{.rows = Rows::Sample, .edition = "MIRDAN"}};

    Screen list() { return office.open("Računi za INTRASTAT obrazac"); }
    Screen sample(const QString& number) { return list().select("Broj računa", number); }

    static Record stored(const QString& number) {
        return select(instinvhead)
            .where(equals(instinvhead.docrefnum, number))
            .orderBy(instinvhead.uq_id)
            .first(db())
            .value();
    }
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
    EXPECT_EQ(editor.text("ctydestcode"), "IT") << "the customer's country";
    EXPECT_EQ(editor.text("ctydispexpcode"), "HR") << "the issuer's country";
    EXPECT_EQ(editor.text("issuertin"), "HR91909378650");

    editor.page("Stavke").press("pgview/cmditemnew");
    editor.fill({{"goodscode", "DP-K60"},
                 {"goodsdesc", "Plastične kutije, 60 l"},
                 {"commodcode", "39231000"},
                 {"goodsquantity", "8"},
                 {"nettomass", "3"},
                 {"goodscn8quantity", "16"},
                 {"nettoamount", "100"},
                 {"chargeamount", "10"},
                 {"discountamount", "5"}});
    EXPECT_EQ(editor.text("amount"), "105,00") << "amount plus charge less discount";
    EXPECT_EQ(editor.text("nettomasscoef"), "0,375000");
    editor.press("cmditemsave").press("pgview/cmditemnew");
    editor.fill({{"goodscode", "DP-P60"},
                 {"goodsdesc", "Poklopci za kutije"},
                 {"commodcode", "39235090"},
                 {"nettomass", "2"},
                 {"nettoamount", "50"}});
    editor.press("cmditemsave").page("Pregled");
    EXPECT_EQ(editor.within("lines").column("Br."), QStringList({"   1", "   2"}));

    editor.page("Osnovno");
    EXPECT_EQ(editor.text("totalnumitems"), "2");
    EXPECT_EQ(editor.text("totalnettoamount"), "155,00");
    EXPECT_EQ(editor.text("totalamount"), "155,00");
    EXPECT_EQ(editor.text("totalnettomass"), "0,000") << "the typed total is compared, never summed";
    script().expectMessage("Zaglavlje -> Ukupna neto težina - mora biti veći od 0");
    editor.press("cmdsave");

    EXPECT_THAT(storedLines("R-77/25"), ElementsAre("   1|DP-K60|105.00", "   2|DP-P60|50.00"));
    EXPECT_EQ(stored("R-77/25")[instinvhead.totalamount], 155_d);
    const Record taught = article("DP-K60").value();
    EXPECT_EQ(taught[articles.codelinkedto], "S");
    EXPECT_EQ(taught[articles.suppliername], "Dalmaplast d.o.o.");
    EXPECT_EQ(taught[articles.hr_name], "Plastične kutije, 60 l");
    EXPECT_EQ(taught[articles.nettomasscoef], 0.375_d);
    EXPECT_EQ(taught[articles.sumeacoef], 2_d);
}

TEST_F(InvoiceScreens, TheSuppliersArticleFillsALineAndItsQuantityGivesTheMass) {
    const Screen editor = list().press("cmdnew");
    editor.fill({{"docrefnum", "IM-5521"}, {"issuername", "Isarmetall GmbH"}});
    editor.page("Stavke").press("pgview/cmditemnew").fill({{"goodscode", "IM-M8X40"}, {"goodsquantity", "1000"}});
    EXPECT_EQ(editor.text("goodsdesc"), "Vijak sa šesterokutnom glavom M8 x 40");
    EXPECT_EQ(editor.text("commodcode"), "7318159590");
    EXPECT_EQ(editor.text("ctyorigcode"), "DE");
    EXPECT_EQ(editor.text("goodsmeacode"), "11");
    EXPECT_EQ(editor.text("nettomass"), "20,300") << "1000 pieces of 0,0203 kg";
}

TEST_F(InvoiceScreens, AnOpenChangedLineHoldsBackTheSaveAndADeletedOneRenumbersTheRest) {
    const Screen editor = sample("2026-0417").press("cmdedit");
    editor.page("Stavke").within("lines").select(0);
    editor.press("pgview/cmditemedit").fill("nettoamount", "460");
    EXPECT_FALSE(editor.enabled("pgview")) << "another line is not chosen while this one is open";
    script().expectMessage("Snimite stavku !");
    editor.press("cmdsave");
    EXPECT_EQ(stored("2026-0417")[instinvhead.totalnettoamount], 830_d) << "nothing was saved";

    editor.press("cmditemrevert");
    script().answer("obrisati stavku", "Da");
    editor.press("pgview/cmditemdelete");
    editor.press("cmdsave");
    EXPECT_THAT(storedLines("2026-0417"), ElementsAre("   1|IM-M10X60|380.00"));
    const Record head = stored("2026-0417");
    EXPECT_EQ(head[instinvhead.totalnumitems], 1_d);
    EXPECT_EQ(head[instinvhead.totalnettoamount], 380_d);
    EXPECT_EQ(head[instinvhead.totalnettomass], 193.9_d) << "the typed total stays";
}

TEST_F(InvoiceScreens, ACopyHasAllLinesButNoNumberAndStartsUnlockedWithItsOwnCreator) {
    updateRows(db(), instinvhead, {{instinvhead.docislocked, true}, {instinvhead.crusr, "9"}},
               equals(instinvhead.docrefnum, "R-1183/26"));
    const Screen editor = sample("R-1183/26").press("cmdclone");
    EXPECT_EQ(editor.text("docrefnum"), "");
    EXPECT_EQ(editor.text("customername"), "Tessitura Friulana S.r.l.");
    editor.fill("docrefnum", "R-1184/26").press("cmdsave");

    const Record copy = stored("R-1184/26");
    EXPECT_FALSE(copy[instinvhead.docislocked]);
    EXPECT_EQ(copy[instinvhead.crusr], "1");
    EXPECT_THAT(storedLines("R-1184/26"), ElementsAre("   1|DP-K40|1560.00", "   2|DP-P40|240.00"));
}

TEST_F(InvoiceScreens, TheListShowsTheNewestFirstAndMarksACroatianPartyWithoutTaxNumber) {
    updateRows(db(), instinvhead, {{instinvhead.issuer.tin, ""}}, equals(instinvhead.docrefnum, "R-1183/26"));
    const Screen invoices = list();
    EXPECT_EQ(invoices.column("Broj računa"), QStringList({"R-1183/26", "2026-0417"}));
    const auto background = [&](int row) {
        return invoices.select(row)
            .control<QTableView>("grid1")
            .currentIndex()
            .data(Qt::BackgroundRole)
            .value<QColor>();
    };
    EXPECT_EQ(background(0), QColor(255, 255, 128)) << "Dalmaplast d.o.o. of Split has no tax number";
    EXPECT_NE(background(1), QColor(255, 255, 128));
}

TEST_F(InvoiceScreens, AnInvoiceIsPrintedWithItsLines) {
    TestPrinters printers;
    sample("2026-0417").key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_THAT(printers.jobs[0].text().simplified(),
                AllOf(Holds("Račun br. 2026-0417"), Holds("Isarmetall GmbH"), Holds("Željezarija Kupa d.o.o."),
                      Holds("IM-M8X40"), Holds("101,500"), Holds("450,00"), Holds("193,900"), Holds("830,00")));
}

TEST_F(InvoiceScreens, TheSpecificationListsTheInvoicesOfThePeriodByParty) {
    TestPrinters printers;
    const Screen form = office.open("Specifikacija izdanih računa");
    const auto print = [&] {
        form.press("Radi").press("Ispis");
        return printers.jobs.takeLast().text().simplified();
    };
    form.fill({{"startdate", "03.12.2026"}, {"enddate", "09.12.2026"}});
    const QString all = print();
    EXPECT_THAT(all, AllOf(Holds("Tessitura Friulana S.r.l."), Holds("Željezarija Kupa d.o.o.")));
    EXPECT_LT(all.indexOf("R-1183/26"), all.indexOf("2026-0417")) << "by customer: T before Ž";
    EXPECT_THAT(all, Holds("2.630,00")) << "830,00 and 1.800,00";

    form.fill({{"startdate", "04.12.2026"}, {"consname", "Željezarija Kupa d.o.o."}});
    EXPECT_THAT(print(), AllOf(Holds("nema računa"), Not(Holds("R-1183/26"))));
    form.choose("constype", "Izdavatelj računa").fill({{"startdate", "01.12.2026"}, {"consname", "Isarmetall GmbH"}});
    EXPECT_THAT(print(), AllOf(Holds("2026-0417"), Not(Holds("R-1183/26"))));
}

} // namespace
} // namespace vestar
