/*
 * Compiles stored source invoices of one reporting unit and month into a declaration through the
 * model, then compares items, totals and links with hand-worked amounts. Test data goes into the
 * database first, a "NEW" task prepares an empty declaration, and compile() fills the cursors that
 * the fixture holds by reference. Nothing of the declaration reaches its tables until dataSave(),
 * so the tests look at the cursors before a save and at the tables after it. The cases cover
 * apportioning of header amounts, statistical value by delivery term, repeated compilation,
 * missing exchange rates and a unit that the partner register lacks.
 */
#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "intrastat/declaration/compilation.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "master/articles/tables.h"
#include "master/partners/tables.h"
#include "source_invoices.h"
#include "support/office.h"

namespace vestar {
namespace {

inline constexpr char unitTin[] = "HR12345678903";

/// A month of a reporting unit's source invoices, and a declaration to compile them into.
struct Compilation : testing::Test {
    // Members are initialised in this order, and each of the later ones needs an earlier one: the
    // model is reached through data, and the cursors through the model. The shared pointer keeps
    // the component alive while the references are in use, so none of these lines can be moved up.
    Office office;
    std::shared_ptr<DataController> data =
        std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
    IntrastatModel& model = data->modelAs<IntrastatModel>();
    Cursor& head = model.cursor(insthead);
    Cursor& items = model.cursor(institem);
    Cursor& links = model.cursor(instinvlink);

    static qint64 invoice(const Record& values, const QList<Record>& lines) {
        return storeSourceInvoice(values, lines);
    }

    /// March 2013. A: 400 EUR of valves from Slovenia, 40 off, CIF, 10 kg on the header only. B: screws in kuna from
    /// Austria, DAP, 30 kg of which one line carries 25, expenses abroad of 200 kuna of which one line carries 10 EUR,
    /// and 20 kuna at home.
    static void twoInvoices() {
        // Both invoices start from a copy of this record, so a value changed here changes A and B
        // alike. The transport code "31" comes out as "3" in the items, and the commodity codes of
        // ten digits as their first eight.
        const Record arrival{{"customertin", unitTin},
                             {"ctydestcode", "HR"},
                             {"transactcode", "11"},
                             {"transmeancode", "31"},
                             {"docdate", QDate(2013, 3, 14)}};
        // No line has a mass of its own, so the 10 kg can come from the header alone. The two
        // descriptions differ in case and in a leading blank, which makes them one description in
        // the joined text unless an article name replaces the first.
        invoice(
            Record(arrival).merge({{"docrefnum", "A-1"},
                                   {"cid_val", "EUR"},
                                   {"ctydispexpcode", "SI"},
                                   {"dlvtermcode", "CIF"},
                                   {"dlvplacecode", "2"},
                                   {"totaldiscountamount", 40_d},
                                   {"totalnettomass", 10_d}}),
            {{{"commodcode", "8481809900"}, {"ctyorigcode", "SI"}, {"nettoamount", 100_d}, {"goodsdesc", "Ventili"}},
             {{"commodcode", "8481809900"}, {"ctyorigcode", "SI"}, {"nettoamount", 300_d}, {"goodsdesc", " ventili"}}});
        // The second line states neither mass nor expenses, so it shows what is left of the
        // header's amounts after the first line has taken its own: 30 - 25 = 5 kg.
        invoice(Record(arrival).merge({{"docrefnum", "B-7"},
                                       {"cid_val", "HRK"},
                                       {"ctydispexpcode", "AT"},
                                       {"dlvtermcode", "DAP"},
                                       {"dlvplacecode", "1"},
                                       {"totalnettomass", 30_d},
                                       {"totalexpfrnamt", 200_d},
                                       {"totalexpfrncurr", "HRK"},
                                       {"totalexpdomamt", 20_d},
                                       {"totalexpdomcurr", "HRK"}}),
                {{{"commodcode", "7318159000"},
                  {"ctyorigcode", "CN"},
                  {"nettoamount", 1000_d},
                  {"nettomass", 25_d},
                  {"expfrnamt", 10_d},
                  {"expfrncurr", "EUR"},
                  {"goodsdesc", "Vijci"}},
                 {{"commodcode", "7318160000"},
                  {"ctyorigcode", "AT"},
                  {"nettoamount", 500_d},
                  {"discountamount", 100_d},
                  {"goodsdesc", "Matice"}}});
        // Neither the unit's nor the month's
        invoice(Record(arrival).merge({{"docrefnum", "C-1"}, {"docdate", QDate(2013, 4, 1)}, {"cid_val", "HRK"}}),
                {{{"commodcode", "0101210000"}, {"nettoamount", 5_d}}});
        // C-1 has the right unit but is dated the day after the month ends, while D-1 has the
        // right month but another customer. Together they check both conditions of the search. C-1
        // is also the single invoice that a compilation of April finds.
        invoice({{"docrefnum", "D-1"}, {"customertin", "HR98765432106"}, {"docdate", QDate(2013, 3, 2)}},
                {{{"commodcode", "0101210000"}, {"nettoamount", 5_d}}});
    }

    // This fills the declaration the model holds and does not start one, so a test runs the "NEW"
    // task before its first call. Calling it again rebuilds the same declaration.
    void compile(const QString& month = "03", const QString& flow = IntrastatFlow::arrivals) {
        compileDeclaration(model, {unitTin, month, "2013", flow, ReportType::initial});
    }

    // One line of text for each item lets a single comparison cover order, number, codes, amounts
    // and description. The item number is padded to four places, so expected texts begin with
    // three blanks for numbers below ten.
    QStringList itemsAsText() const {
        QStringList text;
        for (const Record& item : items.rows()) {
            text << QStringList{item[institem.itemnum],
                                item[institem.cn8code],
                                item[institem.ctyorigcode],
                                item[institem.ctydispexpcode],
                                item[institem.dlvtermcode],
                                item[institem.transmodecode],
                                item[institem.nettomass].toString(),
                                item[institem.goodsinvvalue].toString(),
                                item[institem.goodsstatvalue].toString(),
                                item[institem.goodsdesc]}
                        .join('|');
        }
        return text;
    }
};

TEST_F(Compilation, AMonthOfInvoicesBecomesItemsInKunaWithSharesThatAddUp) {
    twoInvoices();
    registerFirm("Mirdan d.o.o.", "MIRDAN", "12345678903", "Zagreb");
    // The valves' catalogue knows the first line's article by its tariff name.
    updateRows(db(), instinvhead, {{instinvhead.catalogueid, "K1"}, {instinvhead.goodscodesource, "C"}},
               equals(instinvhead.docrefnum, "A-1"));
    // The match is on the exact text "Ventili", so the second line, " ventili", gets no article
    // and keeps its own description. This is why the item ends up with two descriptions joined by
    // a comma.
    updateRows(db(), instinvitem, Record().set(instinvitem.goodscode, "V-1"), equals(instinvitem.goodsdesc, "Ventili"));
    // Both articles share the code V-1 and differ in their catalogue. This one belongs to K2,
    // which the invoice does not name, so its tariff name must not show up in the item.
    insertRow(db(), articles,
              {{articles.articlecode, "V-1"},
               {articles.catalogueid, "K2"},
               {articles.codelinkedto, "C"},
               {articles.tariffname, "Ventili za plin"}});
    insertRow(db(), articles,
              {{articles.articlecode, "V-1"},
               {articles.catalogueid, "K1"},
               {articles.codelinkedto, "C"},
               {articles.tariffname, "Kuglasti ventili"}});
    // A new declaration starts with one blank item. The expectations below list exactly three
    // items, so the compilation has to replace that item as well.
    ASSERT_TRUE(data->execTask("NEW"));
    compile();

    // A: discount 10 and 30, so 90 and 270 EUR at 7.587199 = 682.85 + 2048.54 kuna; CIF takes the invoice value.
    // B1: 1000 kuna, abroad its own 10 EUR = 75.87, at home 14 of the 20 (min 1 each, then 13 + 1 and 5 + 1);
    //     DAP: 1000 + 75.87 - 14. B2: 500 - 100 = 400, the 5 kg that B1 leaves, abroad the 124.13 that B1 leaves,
    //     at home 6: 400 + 124.13 - 6.
    EXPECT_THAT(itemsAsText(), testing::ElementsAre("   1|73181590|CN|AT|DAP|3|25|1000|1062|Vijci",
                                                    "   2|73181600|AT|AT|DAP|3|5|400|518|Matice",
                                                    "   3|84818099|SI|SI|CIF|3|10|2731|2731|Kuglasti ventili,ventili"));
    // The header's totals agree with the rounded items: 25 + 5 + 10 = 40 kg, 1000 + 400 + 2731 =
    // 4131 kuna of invoice value and 1062 + 518 + 2731 = 4311 of statistical value.
    EXPECT_EQ(head[insthead.totalnumitems], 3_d);
    EXPECT_EQ(head[insthead.totalnettomass], 40_d);
    EXPECT_EQ(head[insthead.totalgoodsinvvalue], 4131_d);
    EXPECT_EQ(head[insthead.totalgoodsstatvalue], 4311_d);
    // Rows follow the commodity code and not the order of storing, so row 0 holds screws of the
    // second invoice and row 2 the valves of the first.
    EXPECT_EQ(items.rows()[0][institem.transactdesc], "Kupnja ili prodaja");
    EXPECT_EQ(items.rows()[2][institem.dlvtermdesc], "Troškovi, osiguranje i vozarina");
    // The register holds the number without its country prefix, yet the firm is found and the
    // declaration shows the number with "HR" in front.
    EXPECT_EQ(head[insthead.psiparty.tin], unitTin);
    EXPECT_EQ(head[insthead.psiparty.name], "Mirdan d.o.o.");
    EXPECT_EQ(head[insthead.psiparty.id], "MIRDAN");
    EXPECT_EQ(head[insthead.refpermonth], "03");
    EXPECT_EQ(head[insthead.typeofdecl], "I");
    // There is one link for each invoice taken in, not for each of its lines: A and B have four
    // lines between them.
    EXPECT_EQ(links.count(), 2);
    EXPECT_EQ(model.cursor(instinvhead).count(), 2);

    // Saved, it takes its number, and its items and links take its key, all in one save.
    ASSERT_TRUE(model.dataSave());
    // The declaration is read back from the table, because its key ties the stored items and links
    // to it and the deletion below needs that key too.
    const Record stored = select(insthead).first(db()).value();
    EXPECT_EQ(stored[insthead.declrefnum], "0000001");
    EXPECT_EQ(select(institem).where(equals(institem.puq_id, stored[insthead.uq_id])).count(db()), 3);
    EXPECT_EQ(select(instinvlink).where(equals(instinvlink.luq_id, stored[insthead.uq_id])).count(db()), 2);

    // Deleted, it takes its items and links along and leaves the invoices.
    ASSERT_TRUE(model.dataDelete(insthead, {{"uq_id", stored[insthead.uq_id]}}));
    EXPECT_FALSE(select(institem).exists(db()));
    EXPECT_FALSE(select(instinvlink).exists(db()));
    // All four source invoices remain, the two compiled and the two that were passed over.
    EXPECT_EQ(select(instinvhead).count(db()), 4);
}

// Expenses are added or taken off by flow and term. An arrival under EXW gives 100 + 10 = 110,
// under CIP 100 - 4 = 96 and under DDP 100 + 10 - 4 = 106. A dispatch turns the signs round: FCA
// gives 100 + 4 = 104, CIF 100 - 10 = 90 and DAP 100 - 10 + 4 = 94. DAF also depends on the place
// code, and without one, as with an unknown term, the value is 0.
TEST_F(Compilation, StatisticalValueFollowsFlowAndDeliveryTerm) {
    // 100 kuna, 10 abroad and 4 at home on each invoice's only line.
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"1", "EXW", "", 110}, {"1", "DAF", "3", 110}, {"1", "DAF", "", 0},    {"1", "CIP", "", 96},
        {"1", "CIF", "", 100}, {"1", "DDP", "", 106},  {"2", "DAF", "1", 104}, {"2", "DAF", "2", 94},
        {"2", "FCA", "", 104}, {"2", "FOB", "", 100},  {"2", "DAP", "", 94},   {"2", "CIF", "", 90},
        {"2", "XXX", "", 0},
    };
    for (const auto& [flow, term, place, expected] : cases) {
        // Both tables are emptied so that the case's invoice is the only one found; an invoice
        // left from the case before would be compiled along with it. The lines go before the
        // headers they belong to.
        db().execute(Sql("DELETE FROM instinvitem"));
        db().execute(Sql("DELETE FROM instinvhead"));
        // The unit is the customer on an arrival and the issuer on a dispatch, and the compilation
        // searches by that role. The flow is compared through a QString because comparing two
        // character pointers would compare addresses, not text.
        invoice({{"docrefnum", "S-1"},
                 {flow == QString("1") ? "customertin" : "issuertin", unitTin},
                 {"docdate", QDate(2013, 3, 5)},
                 {"cid_val", "HRK"},
                 {"ctydestcode", "DE"},
                 {"ctydispexpcode", "IT"},
                 {"dlvtermcode", term},
                 {"dlvplacecode", place}},
                {{{"commodcode", "73181590"},
                  {"nettoamount", 100_d},
                  {"expfrnamt", 10_d},
                  {"expfrncurr", "HRK"},
                  {"expdomamt", 4_d},
                  {"expdomcurr", "HRK"}}});
        ASSERT_TRUE(data->execTask("NEW"));
        compile("03", flow);
        // The item is read from the cursor's current row below, so the loop must not go on unless
        // there is exactly one.
        ASSERT_EQ(items.count(), 1);
        EXPECT_EQ(items[institem.goodsstatvalue], Decimal(expected)) << flow << " " << term << " " << place;
        // The partner country of a dispatch is the country of destination.
        EXPECT_EQ(items[institem.ctydispexpcode], flow == QString("1") ? "IT" : "DE");
    }
}

// Saves a compiled declaration, disturbs both its items and its invoices, and compiles again. An
// item that still has a counterpart among the invoices must stay the same row, recognised by its
// cguid, and the others must go from the cursor and, after the save, from the table.
TEST_F(Compilation, ARebuildKeepsMatchingItemsAndLinksAndDropsTheRest) {
    twoInvoices();
    ASSERT_TRUE(data->execTask("NEW"));
    compile();
    ASSERT_TRUE(model.dataSave());
    const QString valves = items.rows()[2][institem.cguid];

    // An item typed in, and a second item with the keys of the valves
    const Record valveRow = items.rows()[2];
    // The added row becomes the current one, so the values set next go into it and not into the
    // valves. The valves' row was copied beforehand for use in the second added item.
    model.dataAdd(institem);
    items.set(institem.cn8code, "99999999");
    model.dataAdd(institem);
    for (const char* key : {"cn8code", "cn8meacode", "ctyorigcode", "ctydestcode", "ctydispexpcode", "dlvplacecode",
                            "dlvtermcode", "transactcode", "transmodecode", "nettomass"})
        items.set(key, valveRow.value(key));
    // Invoice B moves to April.
    updateRows(db(), instinvhead, Record().set(instinvhead.docdate, QDate(2013, 4, 2)),
               equals(instinvhead.docrefnum, "B-7"));

    // Of five items one remains: screws and nuts lose their invoice, the typed item never had one,
    // and the second valves item is surplus. The valves move from number 3 to 1 but keep their
    // cguid.
    compile();
    EXPECT_THAT(itemsAsText(), testing::ElementsAre("   1|84818099|SI|SI|CIF|3|10|2731|2731|Ventili"));
    EXPECT_EQ(items[institem.cguid], valves);
    EXPECT_EQ(links.count(), 1);
    EXPECT_EQ(model.cursor(instinvhead).count(), 1);
    EXPECT_EQ(model.cursor(instinvhead)[instinvhead.docrefnum], "A-1");
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(select(institem).count(db()), 1);
    EXPECT_EQ(select(instinvlink).count(db()), 1);

    // With nothing changed, another compilation must neither add a second link for the same
    // invoice nor replace the item.
    compile();
    EXPECT_EQ(links.count(), 1);
    EXPECT_EQ(items[institem.cguid], valves);
}

TEST_F(Compilation, AnAmountWithoutARateStopsTheCompilationAndChangesNothing) {
    twoInvoices();
    ASSERT_TRUE(data->execTask("NEW"));
    compile();
    const QStringList before = itemsAsText();

    // April 2013 is not in the table; a kuna invoice compiles all the same.
    compile("04");
    EXPECT_EQ(items.count(), 1);
    // March is compiled again to bring back the items noted in "before", which the cases below
    // compare with.
    compile();

    // Three ways to have no rate: a currency that the month's rates lack, an empty currency, which
    // the message puts as "(bez oznake)", and a kuna invoice whose expenses at home are in such a
    // currency.
    const std::pair<Record, const char*> cases[] = {
        {{{"cid_val", "XDR"}}, "XDR za 03/2013"},
        {{{"cid_val", ""}}, "(bez oznake) za 03/2013"},
        {{{"cid_val", "HRK"}, {"totalexpdomamt", 5_d}, {"totalexpdomcurr", "RSD"}}, "RSD za 03/2013"},
    };
    for (const auto& [values, message] : cases) {
        // Lines are found through their header's key, so they are deleted while the header still
        // exists. In the first round both statements find nothing.
        db().execute(
            Sql("DELETE FROM instinvitem WHERE puq_id IN (SELECT uq_id FROM instinvhead WHERE docrefnum = 'X')"));
        db().execute(Sql("DELETE FROM instinvhead WHERE docrefnum = 'X'"));
        invoice(Record{{"docrefnum", "X"}, {"customertin", unitTin}, {"docdate", QDate(2013, 3, 20)}}.merge(values),
                {{{"commodcode", "73181590"}, {"nettoamount", 1_d}}});
        EXPECT_THROW(
            {
                try {
                    // The inner try checks the message and throws the same error on, because
                    // EXPECT_THROW sees the error only if it leaves the block.
                    compile();
                } catch (const Error& error) {
                    EXPECT_THAT(error.message(), Holds(message));
                    throw;
                }
            },
            Error);
        // A and B are compilable, so items or links that differ here would mean the compilation
        // had changed the model before it met the missing rate.
        EXPECT_EQ(itemsAsText(), before);
        EXPECT_EQ(links.count(), 2);
    }
}

TEST_F(Compilation, AUnitOutsideTheRegisterStillGetsItsTaxNumberAndTheOperatorIsTold) {
    twoInvoices();
    ASSERT_TRUE(data->execTask("NEW"));
    compile();
    EXPECT_EQ(head[insthead.psiparty.tin], unitTin);
    EXPECT_EQ(head[insthead.psiparty.ctycode], "HR");
    EXPECT_TRUE(script().noticed("nije upisana u imenik"));

    // A partner without its country keeps the tax number that found the invoices.
    insertRow(db(), imenik, {{imenik.naziv, "Mirdan d.o.o."}, {imenik.oib, "12345678903"}});
    // Now the partner is found by the bare number and brings its name, while its empty country
    // must not wipe out the prefix of the tax number or the country code set before.
    compile();
    EXPECT_EQ(head[insthead.psiparty.tin], unitTin);
    EXPECT_EQ(head[insthead.psiparty.ctycode], "HR");
    EXPECT_EQ(head[insthead.psiparty.name], "Mirdan d.o.o.");
}

} // namespace
} // namespace vestar
