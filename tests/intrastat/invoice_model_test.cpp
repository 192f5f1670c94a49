#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/context/app.h"
#include "intrastat/invoices/model.h"
#include "intrastat/invoices/tables.h"
#include "platform/values/text.h"
#include "support/office.h"

namespace vestar {
namespace {

struct InvoiceData : testing::Test {
    Office office;
    std::shared_ptr<DataController> data =
        std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "instinvoice"));
    SourceInvoiceModel& model = data->modelAs<SourceInvoiceModel>();
    Cursor& head = model.cursor(instinvhead);
    Cursor& lines = model.cursor(instinvitem);

    static Record stored() { return select(instinvhead).orderByDescending(instinvhead.uq_id).first(db()).value(); }
    static QList<Record> storedLines() { return select(instinvitem).orderBy(instinvitem.itemnum).rows(db()); }

    /// Invoice "R-2026/114" of two lines from a Slovenian supplier, as an import or a copy hands it over.
    void putTwoLines() {
        const Record line1{{"cguid", "0b7c1a526f1e4d1b9a0e5e3f2a1c7d10"},
                           {"goodscode", "ČEP-12"},
                           {"goodsdesc", "Čepovi za boce, žuti"},
                           {"nettomass", 12.5_d},
                           {"nettoamount", 1200.00_d},
                           {"discountamount", 100.00_d}};
        const Record line2{{"uq_id", 77},         {"goodscode", "ŠAR-3"},    {"goodsdesc", "Šarafi"},
                           {"nettomass", 3.25_d}, {"nettoamount", 400.50_d}, {"chargeamount", 20.00_d}};
        const Record invoice{{"uq_id", 41},
                             {"docrefnum", "R-2026/114"},
                             {"issuername", "Kovinar Ljubljana d.o.o."},
                             {"totalnettomass", 16_d},
                             {"totaldiscountamount", 50.00_d},
                             {"totalchargeamount", 10.00_d},
                             {"items", QList<Record>{line1, line2}}};
        model.putData({.mode = DataRequest::Mode::Object}, invoice);
    }
};

TEST_F(InvoiceData, ANewInvoiceTakesThePlaceOfTheUnitElseOfTheSeat) {
    app().company.sjedmje = "Šibenik";
    for (const auto& [unitPlace, expected] : {std::pair{"Čakovec", "Čakovec"}, std::pair{"", "Šibenik"}}) {
        app().ou.mjesto = unitPlace;
        ASSERT_TRUE(data->execTask("NEW"));
        EXPECT_EQ(head[instinvhead.docplace], expected);
        EXPECT_EQ(lines.count(), 0);
    }
}

TEST_F(InvoiceData, WithoutANumberNothingIsStoredButTheFirstSaveDatesAndStampsIt) {
    const QDateTime first(QDate(2026, 3, 9), QTime(8, 15, 42));
    setNow(first);
    ASSERT_TRUE(data->execTask("NEW"));
    EXPECT_FALSE(model.dataSave());
    EXPECT_THAT(model.lastError(), Holds("bez broja"));
    EXPECT_FALSE(select(instinvhead).exists(db()));
    EXPECT_EQ(head[instinvhead.docdate], first.date());
    EXPECT_EQ(head[instinvhead.doctime], "08:15:42");

    head.set(instinvhead.docrefnum, "R-2026/114");
    head.set(instinvhead.docdate, QDate(2026, 2, 27));
    ASSERT_TRUE(model.dataSave());
    setNow(first.addDays(1));
    app().user.oper_id = "7";
    head.set(instinvhead.docplace, "Đakovo");
    ASSERT_TRUE(model.dataSave());

    EXPECT_EQ(stored()[instinvhead.docplace], "Đakovo");
    EXPECT_EQ(stored()[instinvhead.docdate], QDate(2026, 2, 27));
    EXPECT_EQ(stored()[instinvhead.crusr], "1");
    EXPECT_EQ(stored()[instinvhead.crtstamp], first);
}

TEST_F(InvoiceData, ADocumentObjectBecomesTheInvoiceAndItsSaveStoresAllLinesWithIt) {
    ASSERT_TRUE(data->execTask("NEW"));
    lines.append({{"goodscode", "STARA"}});
    putTwoLines();
    EXPECT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.rows()[1][instinvitem.cguid].size(), 32);
    EXPECT_EQ(lines.rows()[1][instinvitem.pcguid], head[instinvhead.cguid]);

    model.sumLines(false);
    // 1200.00 - 100.00 and 400.50 + 20.00; then the header's own 50.00 off and 10.00 on.
    EXPECT_EQ(head[instinvhead.totalnumitems], 2_d);
    EXPECT_EQ(head[instinvhead.totalnettoamount], 1520.50_d);
    EXPECT_EQ(head[instinvhead.totalamount], 1480.50_d);
    EXPECT_EQ(head[instinvhead.totalnettomass], 16_d);
    model.sumLines(true);
    EXPECT_EQ(head[instinvhead.totalnettomass], 15.75_d);

    ASSERT_TRUE(model.dataSave());
    const Record header = stored();
    EXPECT_NE(header[instinvhead.uq_id], 41);
    EXPECT_EQ(header[instinvhead.issuer.name], "Kovinar Ljubljana d.o.o.");
    const QList<Record> saved = storedLines();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0][instinvitem.itemnum], "   1");
    EXPECT_EQ(saved[0][instinvitem.cguid], "0b7c1a526f1e4d1b9a0e5e3f2a1c7d10");
    EXPECT_EQ(saved[1][instinvitem.itemnum], "   2");
    EXPECT_EQ(saved[1][instinvitem.goodsdesc], "Šarafi");
    for (const Record& line : saved) {
        EXPECT_EQ(line[instinvitem.puq_id], header[instinvhead.uq_id]);
        EXPECT_EQ(line[instinvitem.pcguid], header[instinvhead.cguid]);
    }

    const Record object = model.toObject();
    EXPECT_EQ(object.value("items").records().size(), 2);
    const QByteArray file = model.getData({.format = "XML"}).value("data").bytes();
    EXPECT_THAT(file, Holds(toCp1250(u"<goodsdesc>Šarafi</goodsdesc>")));
    EXPECT_THAT(file, Holds("<itemnum>   2</itemnum>"));
}

TEST_F(InvoiceData, ALockedInvoiceIsNeitherSavedNorDeletedAndTheOperatorIsTold) {
    ASSERT_TRUE(data->execTask("NEW"));
    putTwoLines();
    ASSERT_TRUE(model.dataSave());
    const Record key{{"uq_id", stored()[instinvhead.uq_id]}};
    updateRows(db(), instinvhead, {{instinvhead.docislocked, true}}, equals(instinvhead.uq_id, key.value("uq_id")));

    head.set(instinvhead.docrefnum, "R-2026/115");
    model.setUpdatedStatus(true);
    EXPECT_FALSE(model.dataSave());
    EXPECT_THAT(model.lastError(), Holds("zaključan"));
    EXPECT_TRUE(model.isUpdated());
    lines.set(instinvitem.goodsdesc, "Promijenjeno");
    EXPECT_FALSE(model.dataSave(instinvitem));

    EXPECT_FALSE(model.dataDelete(instinvhead, key));
    EXPECT_THAT(model.lastError(), Holds("zaključan"));
    EXPECT_EQ(stored()[instinvhead.docrefnum], "R-2026/114");
    EXPECT_EQ(storedLines().size(), 2);
    EXPECT_EQ(storedLines()[0][instinvitem.goodsdesc], "Čepovi za boce, žuti");
}

TEST_F(InvoiceData, ADeleteThatFailsLeavesEveryLine) {
    ASSERT_TRUE(data->execTask("NEW"));
    putTwoLines();
    ASSERT_TRUE(model.dataSave());
    const Record key{{"uq_id", stored()[instinvhead.uq_id]}};

    db().execute(Sql("CREATE TRIGGER refuse BEFORE DELETE ON instinvhead BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    expectLoggedError("disk");
    EXPECT_FALSE(model.dataDelete(instinvhead, key));
    EXPECT_EQ(storedLines().size(), 2);

    db().execute(Sql("DROP TRIGGER refuse"));
    EXPECT_TRUE(model.dataDelete(instinvhead, key));
    EXPECT_FALSE(select(instinvhead).exists(db()));
    EXPECT_TRUE(storedLines().isEmpty());
}

} // namespace
} // namespace vestar
