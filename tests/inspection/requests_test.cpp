/*
 * Tests the two request models below the screens: what a new request takes from the office, how it
 * is numbered, and what it takes from a transit declaration, an import declaration or another
 * request. The usual path is dataAdd, then one of the take methods, then dataSave, with the result
 * read from the model's cursors. Declarations are handed over as plain Records with their goods
 * under "Items", so most tests need no stored declaration. The last test opens the two lists and
 * checks the order of their rows.
 */
#include "data/database/db.h"
#include "framework/context/app.h"
#include "inspection/phytosanitary/model.h"
#include "inspection/phytosanitary/tables.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"

namespace vestar {
namespace {

// Members are built in the order of declaration and destroyed in reverse, so the office stands
// before the session and the model are made and outlasts them both.
struct NewRequests : testing::Test {
    Office office;
    DataSession session;
    SanitaryModel request{session, sanitarySources()};
};

TEST_F(NewRequests, TheOfficeFilesThemFromItsUnitOrElseItsSeat) {
    app().company.sjedmje = "Zagreb";
    app().company.tel_1 = "01 555 000";
    app().company.fax_1 = "01 555 001";
    app().company.oib = "12345678903";
    // The blanks after both names show that each is trimmed before they are joined: the request
    // must read "Ana Horvat".
    app().user.ime = "Ana  ";
    app().user.prezime = "Horvat ";
    const struct {
        QString place, tel, fax;
        QString expectedPlace, expectedTel, expectedFax;
    } units[] = {{"", "", "", "Zagreb", "01 555 000", "01 555 001"},
                 {"Rijeka", "051 1", "051 2", "Rijeka", "051 1", "051 2"}};
    for (const auto& unit : units) {
        app().ou.mjesto = unit.place, app().ou.tel1 = unit.tel, app().ou.fax1 = unit.fax;
        // The null pointer stands for the phytosanitary model, which is built afresh inside the
        // loop on its own session. Both kinds of request thus go through the same checks, by
        // column names that they share.
        for (Model* model : std::initializer_list<Model*>{&request, nullptr}) {
            DataSession own;
            PhytosanitaryModel fito(own, phytosanitarySources());
            Model& m = model ? *model : fito;
            m.dataAdd();
            const Record head = m.cursor().row();
            EXPECT_EQ(head.at("docplace").text(), unit.expectedPlace);
            EXPECT_EQ(head.at("principaltel").text(), unit.expectedTel);
            EXPECT_EQ(head.at("principalfax").text(), unit.expectedFax);
            EXPECT_EQ(head.at("principalrep").text(), "Ana Horvat");
            // The company's number is set above without a country, and the request puts "HR"
            // before it.
            EXPECT_EQ(head.at("principaltin").text(), "HR12345678903");
            EXPECT_EQ(head.at("docdate").date(), QDate::currentDate());
        }
    }
    // dataAdd ran on this model once for each unit, yet one item is left, so a new request does
    // not pile its blank item on the previous one's.
    EXPECT_EQ(request.cursor(gdsanitem).count(), 1) << "the new header came with one blank item";
    EXPECT_EQ(request.cursor()[gdsanhead.doctype], "");
}

TEST_F(NewRequests, EachKindDrawsFromOneSeriesOnceAndPhytosanitaryFromItsOwn) {
    const QStringList kinds{"SANHR", "SANOT"};
    QStringList numbers;
    // Both kinds draw from one series: SANHR gets 0000001 and SANOT goes on with 0000002 instead
    // of starting again at 1.
    for (const QString& kind : kinds) {
        request.dataAdd();
        request.cursor().set(gdsanhead.doctype, kind);
        ASSERT_TRUE(request.dataSave());
        // A copy of the row as first saved, to compare with the row after the second save.
        const Record first = request.cursor().row();
        // Changing the place gives the second save something to write. It must update the same
        // request, without drawing a new number or stamping a new time of creation.
        request.cursor().set(gdsanhead.docplace, QString("Split"));
        ASSERT_TRUE(request.dataSave());
        EXPECT_EQ(request.cursor()[gdsanhead.docrefnum], first[gdsanhead.docrefnum]);
        EXPECT_EQ(request.cursor()[gdsanhead.crtstamp], first[gdsanhead.crtstamp]);
        numbers << request.cursor()[gdsanhead.docrefnum];
    }
    EXPECT_EQ(numbers, QStringList({"0000001", "0000002"}));

    // Two sanitary numbers are already drawn at this point, so 0000001 here shows that the
    // phytosanitary series counts by itself.
    PhytosanitaryModel fito(session, phytosanitarySources());
    fito.dataAdd();
    ASSERT_TRUE(fito.dataSave());
    EXPECT_EQ(fito.cursor()[gdfito.docrefnum], "0000001");
    EXPECT_EQ(fito.cursor()[gdfito.doctype], "FITO");
    EXPECT_FALSE(fito.cursor()[gdfito.crusr].isEmpty());
}

// Builds a declaration with the given number of goods, or an empty list for 0. The descriptions
// contain a line break, which must reach the request unchanged, and the parties have country codes
// but no country names, so a name in the request has to come from elsewhere.
Record transitDeclaration(int items) {
    QList<Record> goods;
    for (int i = 1; i <= items; ++i)
        goods << Record{{"itemnum", QString::number(i)}, {"goodsdesc", QString("Roba %1\nredak").arg(i)}};
    return {{"locrefnum", "26HR000000000000000007"},
            {"idtrmcrossbrd", "ZG-1234-AB"},
            {"depcustoffrefnum", "HR030007"},
            {"ctydispexpcode", "DE"},
            {"decldate", QDate(2026, 12, 20)},
            {"consignorname", "Agro GmbH"},
            {"consignorctycode", "DE"},
            {"consignortin", "DE123"},
            {"consigneename", "Uvoz d.o.o."},
            {"consigneectycode", "HR"},
            {"consigneetin", "HR12345678903"},
            {"carriername", "Prijevoz d.o.o."},
            {"Items", goods}};
}

TEST_F(NewRequests, ATransitDeclarationGivesPartiesAndOneItem) {
    // With three goods the request takes the first and leaves the others; with none it still has
    // one item, whose description is empty but whose manufacturer is the consignor.
    for (int items : {3, 0}) {
        SCOPED_TRACE(items);
        request.dataAdd();
        ASSERT_TRUE(request.takeTransitDeclaration(transitDeclaration(items)));
        EXPECT_TRUE(request.isUpdated());
        const Record head = request.cursor().row();
        EXPECT_EQ(head[gdsanhead.consignor.name], "Agro GmbH");
        EXPECT_EQ(head[gdsanhead.consignor.ctyname], "Njemačka");
        // The declaration has no party of this name: its consignee becomes the expimp party.
        EXPECT_EQ(head[gdsanhead.expimp.name], "Uvoz d.o.o.");
        EXPECT_EQ(head[gdsanhead.expimp.ctyname], "Hrvatska");
        EXPECT_EQ(head[gdsanhead.carrier.name], "Prijevoz d.o.o.");
        EXPECT_EQ(head[gdsanhead.gdlocrefnum], "26HR000000000000000007");
        EXPECT_EQ(head[gdsanhead.declcustoffrefnum], "HR030007");
        EXPECT_EQ(head[gdsanhead.ctyorigincode], "DE");
        // The declaration's one date, 20 December, fills both the arrival and the preparation.
        EXPECT_EQ(head[gdsanhead.arrivaldate], QDate(2026, 12, 20));
        EXPECT_EQ(head[gdsanhead.prepdate], QDate(2026, 12, 20));
        ASSERT_EQ(request.cursor(gdsanitem).count(), 1);
        const Record item = request.cursor(gdsanitem).row();
        EXPECT_EQ(item[gdsanitem.goodsdesc], items ? "Roba 1\nredak" : "");
        EXPECT_EQ(item[gdsanitem.manufact.name], "Agro GmbH");
        EXPECT_EQ(item[gdsanitem.manufact.tin], "DE123");
        ASSERT_TRUE(request.dataSave());
    }
}

TEST_F(NewRequests, APhytosanitaryRequestTakesPartiesAndGoodsOfATransitDeclaration) {
    PhytosanitaryModel fito(session, phytosanitarySources());
    fito.dataAdd();
    ASSERT_TRUE(fito.takeTransitDeclaration(transitDeclaration(2)));
    EXPECT_TRUE(fito.isUpdated());
    const Record head = fito.cursor().row();
    EXPECT_EQ(head[gdfito.consignor.name], "Agro GmbH");
    EXPECT_EQ(head[gdfito.consignee.tin], "HR12345678903");
    EXPECT_EQ(head[gdfito.gdlocrefnum], "26HR000000000000000007");
    EXPECT_EQ(head[gdfito.idtrmcrossbrd], "ZG-1234-AB");
    EXPECT_EQ(head[gdfito.goodsdesc], "Roba 1\nredak");
    EXPECT_EQ(head[gdfito.ctyoriginname], "Njemačka");
    EXPECT_TRUE(fito.dataSave());
}

using PhytosanitaryParties = BothEngines;
ON_BOTH_ENGINES(PhytosanitaryParties);

TEST_P(PhytosanitaryParties, TakeTheNamesOfTheirCountriesFromTheCodeList) {
    Office office{{.location = location()}};
    // Each case gives a country code, the name that the declaration states, the name expected for
    // both parties and the name expected for the origin. For DE the list's "Njemačka" wins over
    // the declared "Deutschland". For QQ the parties fall back on "Nigdje", while the origin stays
    // empty because the declaration gives a code for it and no name.
    const struct {
        QString code, declared, wanted, origin;
    } cases[] = {
        {"DE", "Deutschland", "Njemačka", "Njemačka"},
        {"HR", "", "Hrvatska", "Hrvatska"},
        {"QQ", "Nigdje", "Nigdje", ""}, // a code that the list lacks keeps the declaration's name
    };
    for (const auto& [code, declared, wanted, origin] : cases) {
        SCOPED_TRACE(code.toStdString());
        Record declaration = transitDeclaration(1);
        // The keys are put together from the party and the column, as "consignor" and "ctycode"
        // make "consignorctycode".
        for (const char* party : {"consignor", "consignee"})
            declaration.set(party + QString("ctycode"), code).set(party + QString("ctyname"), declared);
        declaration.set("ctydispexpcode", code);
        DataSession session;
        PhytosanitaryModel fito(session, phytosanitarySources());
        fito.dataAdd();
        ASSERT_TRUE(fito.takeTransitDeclaration(declaration));
        const Record head = fito.cursor().row();
        EXPECT_EQ(head[gdfito.consignor.ctyname], wanted);
        EXPECT_EQ(head[gdfito.consignee.ctyname], wanted);
        EXPECT_EQ(head[gdfito.ctyoriginname], origin);
    }
}

TEST_F(NewRequests, AnImportDeclarationGivesAnItemForEachOfItsItems) {
    QList<Record> goods;
    // The items are numbered 2, 4 and 6, so the last check on the number can tell one taken from
    // the declaration (6) from one counted anew (3).
    for (int i = 1; i <= 3; ++i) {
        goods << Record{{"itemnum", i * 2},           {"goodsdesc", QString("Roba %1").arg(i)},
                        {"commodcode", "0709600000"}, {"nettomass", Decimal(i * 10)},
                        {"ctyorigcode", "IT"},        {"ctyorigname", "Italija"}};
    }
    request.dataAdd();
    ASSERT_TRUE(request.takeImportDeclaration(
        {{"exportername", "Agro S.p.A."}, {"consigneename", "Uvoz d.o.o."}, {"Items", goods}}));
    ASSERT_TRUE(request.dataSave());
    // Reads the saved request back, so the checks below concern what was stored and not what the
    // model still held in memory.
    request.dataRead(gdsanhead, request.getObjId());
    const QList<Record> items = request.toObject().value("items").records();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[2][gdsanitem.itemnum], 6);
    EXPECT_EQ(items[2][gdsanitem.goodsdesc], "Roba 3");
    EXPECT_EQ(items[2][gdsanitem.nettomass], 30);
    EXPECT_EQ(items[2][gdsanitem.ctyorigincode], "IT");
    EXPECT_EQ(items[2][gdsanitem.manufact.name], "Agro S.p.A.");
}

TEST_F(NewRequests, ACloneTakesAllButNumberStampsDateAndPlace) {
    request.dataAdd();
    request.takeTransitDeclaration(transitDeclaration(1));
    request.cursor().assign({{gdsanhead.doctype.name, "SANOU"},
                             {gdsanhead.gsirefnum.name, "GSI-7"},
                             {gdsanhead.docdate.name, QDate(2026, 1, 2)},
                             {gdsanhead.docplace.name, "Osijek"}});
    ASSERT_TRUE(request.dataSave());
    // Taken after the save, so that the source has a number and stamps which the clone must leave
    // behind.
    const Record source = request.toObject();

    // The unit moves to Rijeka while the source says Osijek, so the clone's place shows whether it
    // came from the office or was copied.
    app().ou.mjesto = "Rijeka";
    DataSession another;
    SanitaryModel clone(another, sanitarySources());
    clone.dataAdd();
    ASSERT_TRUE(clone.takeClone(source));
    EXPECT_TRUE(clone.isUpdated());
    ASSERT_TRUE(clone.dataSave());
    const Record head = clone.cursor().row();
    EXPECT_EQ(head[gdsanhead.doctype], "SANOU");
    EXPECT_EQ(head[gdsanhead.consignor.name], "Agro GmbH");
    EXPECT_EQ(head[gdsanhead.gsirefnum], "");
    // The source took 0000001 when it was saved, and the clone draws the next number at its own
    // save.
    EXPECT_EQ(head[gdsanhead.docrefnum], "0000002");
    EXPECT_EQ(head[gdsanhead.docplace], "Rijeka");
    EXPECT_EQ(head[gdsanhead.docdate], QDate::currentDate());
    ASSERT_EQ(clone.cursor(gdsanitem).count(), 1);
    EXPECT_EQ(clone.cursor(gdsanitem)[gdsanitem.goodsdesc], "Roba 1\nredak");
    // The copied item gets an identifier of its own; with the source's, two stored items would
    // share one.
    EXPECT_NE(clone.cursor(gdsanitem)[gdsanitem.cguid], request.cursor(gdsanitem)[gdsanitem.cguid]);

    // A source without items must leave none in the clone, not even the blank item that dataAdd
    // brings.
    DataSession third;
    SanitaryModel empty(third, sanitarySources());
    empty.dataAdd();
    empty.takeClone(Record(source).set("items", QList<Record>()));
    EXPECT_EQ(empty.cursor(gdsanitem).count(), 0);
}

TEST(RequestLists, ShowTheNewestDateFirstAndWithinADateTheHighestNumber) {
    Office office;
    // Each case names a list with the table behind it and the columns for number and date, so one
    // body serves both. Numbers 2 and 3 are dated 2 March, 1 and 4 are dated 1 March: the later
    // day comes first and the higher number leads within each day, which gives 3, 2, 4, 1.
    const struct {
        QString list;
        const Table& table;
        const Text& number;
        const Date& date;
    } lists[] = {{"Sanitarni zahtjevi", gdsanhead, gdsanhead.docrefnum, gdsanhead.docdate},
                 {"Fitopatološki zahtjevi", gdfito, gdfito.docrefnum, gdfito.docdate}};
    for (const auto& each : lists) {
        // Stored in the order of their numbers, so that the order of storing cannot pass for the list's.
        for (const auto& [number, day] : {std::pair{"0000001", 1}, {"0000002", 2}, {"0000003", 2}, {"0000004", 1}})
            insertRow(db(), each.table, {{each.number.name, number}, {each.date.name, QDate(2026, 3, day)}});
        EXPECT_EQ(office.open(each.list).column("Broj"), QStringList({"0000003", "0000002", "0000004", "0000001"}))
            << qPrintable(each.list);
    }
}

} // namespace
} // namespace vestar
