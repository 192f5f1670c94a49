/*
 * Saves shipments through ShipmentModel and reads the rows back, to pin down numbering, header
 * sums, which value and charge rows are kept, and status. A typical test calls dataAdd, which
 * gives a header together with its first consignment, fills the cursors, calls dataSave and
 * compares what stored and consignmentsOf return. dataSave without an argument covers the whole
 * shipment, while dataSave(pojpos_z) saves at consignment level and still brings the header sums
 * up to date. Two tests read sample rows instead and hold them to the same numbering and status
 * rules.
 */
#include "data/database/counters.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "shipments.h"

namespace vestar {
namespace {

TEST_F(Shipments, EachKindIsMadeAndNumberedAsItsOwn) {
    // One row per kind: the codes its header must carry and the number its consignment ends up
    // with. The sign is 1 for the two receipts and -1 for the two dispatches.
    struct Expected {
        const ShipmentKind& kind;
        const char* itemId;
        const char* operId;
        int sign;
        const char* consignmentId; ///< after the first save, with "K-1" typed
    };
    const Expected kinds[] = {
        {consolidatedReceipt, "ZBPOS", "ULAZ", 1, "K-1"},
        {consolidatedDispatch, "ZBPOS", "IZLAZ", -1, "K-1"},
        {singleReceipt, "POJPOS", "ULAZ", 1, "0000001"},
        {singleDispatch, "POJPOS", "IZLAZ", -1, "0000001"},
    };
    // Clock and place are fixed before any dataAdd, because the new header is compared with
    // exactly these values below.
    setNow(QDateTime(QDate(2026, 12, 28), QTime(8, 0)));
    app().ou.mjesto = "Rijeka";
    for (const Expected& expected : kinds) {
        SCOPED_TRACE(expected.kind.module);
        // A fresh session and model per kind, over the same database: two kinds sharing a counter
        // would show up as 0000002 on the later pass.
        DataSession own;
        ShipmentModel shipment(own, shipmentSources(), expected.kind);
        shipment.dataAdd();
        // Typed for all four kinds. A consolidated shipment keeps K-1, while a single one replaces
        // it with the header's number on saving.
        shipment.cursor(pojpos_z).set(pojpos_z.id_pojpos, "K-1");
        ASSERT_TRUE(shipment.dataSave());
        const Record header = stored(shipment.cursor(zbpos_z).row());
        EXPECT_EQ(header[zbpos_z.item_id], expected.itemId);
        EXPECT_EQ(header[zbpos_z.oper_id], expected.operId);
        EXPECT_EQ(header[zbpos_z.oper_sign], Decimal(expected.sign));
        // Each kind counts on its own, so each starts at one.
        EXPECT_EQ(header[zbpos_z.zbirpos_id], "0000001");
        EXPECT_EQ(header[zbpos_z.datum_izrade], QDate(2026, 12, 28));
        EXPECT_EQ(header[zbpos_z.docplace], "Rijeka");
        EXPECT_EQ(consignmentsOf(header).value(0)[pojpos_z.id_pojpos], QString(expected.consignmentId));

        // A later save keeps the number, and a consignment saved alone gets it again in a single shipment.
        shipment.cursor(pojpos_z).set(pojpos_z.id_pojpos, "K-2");
        ASSERT_TRUE(shipment.dataSave(pojpos_z));
        ASSERT_TRUE(shipment.dataSave());
        EXPECT_EQ(stored(header)[zbpos_z.zbirpos_id], "0000001");
        EXPECT_EQ(consignmentsOf(header).value(0)[pojpos_z.id_pojpos],
                  QString(expected.kind.isSingle() ? "0000001" : "K-2"));
    }
}

// A counter left behind the sample rows would hand out a number that one of them already bears.
TEST(SampleShipments, LeaveEachCounterPastTheNumbersTheyTook) {
    Office office{{.rows = Rows::Sample, .edition = "DORVALENA"}};
    for (const ShipmentKind* kind : shipmentKinds) {
        SCOPED_TRACE(kind->module);
        const QList<Record> headers =
            select(zbpos_z)
                .where(matches({{zbpos_z.item_id, kind->itemId}, {zbpos_z.oper_id, kind->operId}}))
                .rows(db());
        // Without a header of this kind the loop below would pass without checking anything.
        ASSERT_FALSE(headers.isEmpty());
        // Asked for once per kind, before the loop, so that all its headers are measured against
        // the same number. With zero-padded numbers of equal length, text order is number order:
        // 0000009 comes before 0000010.
        const QString next = dbDocRefNumGetNextValue(kind->counter);
        for (const Record& header : headers)
            EXPECT_LT(header[zbpos_z.zbirpos_id], next);
    }
}

TEST(SampleShipments, ShowTheStatusOfAWholeShipmentOnEachOfItsConsignments) {
    Office office{{.rows = Rows::Sample, .edition = "DORVALENA"}};
    const QList<Record> told = select(zbpos_z).where(equals(zbpos_z.logstatcode, "020")).rows(db());
    ASSERT_FALSE(told.isEmpty());
    for (const Record& header : told) {
        // The status is stored on each consignment as well as on the header, so the two have to
        // agree. A failure prints the number of the consignment that differs.
        for (const Record& consignment : Shipments::consignmentsOf(header))
            EXPECT_EQ(consignment[pojpos_z.logstatcode], "020") << consignment[pojpos_z.id_pojpos].toStdString();
    }
}

TEST_F(Shipments, ASingleShipmentsConsignmentBearsAHandTypedNumberToo) {
    DataSession own;
    ShipmentModel shipment(own, shipmentSources(&singleReceipt), singleReceipt);
    shipment.dataAdd();
    // Typed before the first save, so the model has no number to assign: 0000052 stays on the
    // header and is copied to the consignment. The counter is untouched and still gives 0000001 as
    // its first value.
    shipment.cursor(zbpos_z).set(zbpos_z.zbirpos_id, "0000052");
    ASSERT_TRUE(shipment.dataSave());
    const Record header = stored(shipment.cursor(zbpos_z).row());
    EXPECT_EQ(header[zbpos_z.zbirpos_id], "0000052");
    EXPECT_EQ(consignmentsOf(header).value(0)[pojpos_z.id_pojpos], "0000052");
    EXPECT_EQ(dbDocRefNumGetNextValue("POJPOSRCV"), "0000001") << "no number was taken";
}

TEST_F(Shipments, PlaceFallsBackToTheCompanySeat) {
    // The office's own place has to be empty before dataAdd, since the place is filled in when the
    // header is added; nothing is saved here.
    app().ou.mjesto.clear();
    app().company.sjedmje = "Zagreb";
    model.dataAdd();
    EXPECT_EQ(head[zbpos_z.docplace], "Zagreb");
}

TEST_F(Shipments, HeaderSumsFollowTheStoredConsignments) {
    model.dataAdd();
    arrived(3, Decimal::parse(u"120.50").value());
    model.dataAdd(pojpos_z);
    arrived(2, Decimal(80));
    // Must follow arrived, which also sets the mass to unload. The two masses then differ: 120.50
    // + 80 = 200.50 arrived, but 120.50 + 75 = 195.50 to unload.
    consignments.set(pojpos_z.sklbrutto, Decimal(75)); // five kilos stay on the vehicle
    // Four announced against two entered, so a sum written over the typed figure would be noticed.
    head.set(zbpos_z.prijavljeno_posiljki, Decimal(4));
    ASSERT_TRUE(model.dataSave());

    Record header = stored(head.row());
    EXPECT_EQ(header[zbpos_z.pristiglo_posiljki], Decimal(2));
    EXPECT_EQ(header[zbpos_z.pristiglo_koleta], Decimal(5));
    EXPECT_EQ(header[zbpos_z.pristiglo_brutto], Decimal::parse(u"200.50").value());
    EXPECT_EQ(header[zbpos_z.sklbrkol], Decimal(5));
    EXPECT_EQ(header[zbpos_z.sklbrutto], Decimal::parse(u"195.50").value());
    EXPECT_EQ(header[zbpos_z.prijavljeno_posiljki], Decimal(4)); // typed, never recomputed

    // A consignment saved alone brings the header along at once.
    arrived(4, Decimal(100));
    ASSERT_TRUE(model.dataSave(pojpos_z));
    EXPECT_EQ(stored(header)[zbpos_z.pristiglo_koleta], Decimal(7));
    EXPECT_EQ(stored(header)[zbpos_z.pristiglo_brutto], Decimal::parse(u"220.50").value());

    // A removed consignment leaves with the header's save, and so do its figures.
    consignments.first();
    consignments.remove();
    ASSERT_TRUE(model.dataSave());
    header = stored(header);
    EXPECT_EQ(consignmentsOf(header).size(), 1);
    EXPECT_EQ(header[zbpos_z.pristiglo_posiljki], Decimal(1));
    EXPECT_EQ(header[zbpos_z.pristiglo_koleta], Decimal(4));
    EXPECT_EQ(header[zbpos_z.sklbrutto], Decimal(100));

    // Removing the last consignment leaves the header in place with sums of zero, not with the
    // figures of the previous save.
    consignments.first();
    consignments.remove();
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(stored(header)[zbpos_z.pristiglo_posiljki], Decimal(0));
    EXPECT_EQ(stored(header)[zbpos_z.pristiglo_brutto], Decimal(0));
}

TEST_F(Shipments, OnlyValuesWithACurrencyAndChargesWithAServiceAreStored) {
    model.dataAdd();
    Cursor& values = model.cursor(pojpos_zfakvripos);
    Cursor& charges = model.cursor(pojpos_zobracun);
    values.first();
    // The third row has an amount but no currency. It is dropped on saving, and the rows around it
    // keep their order.
    for (const auto& [amount, currency] : {std::pair{100, "EUR"}, {50, "USD"}, {7, ""}, {20, "CHF"}}) {
        values.set(pojpos_zfakvripos.fakvri, Decimal(amount));
        values.set(pojpos_zfakvripos.cid_val, currency);
        values.next();
    }
    charges.set(pojpos_zobracun.sifra, "13");
    charges.set(pojpos_zobracun.iznbp, Decimal(40));
    charges.next();
    charges.set(pojpos_zobracun.iznbp, Decimal(99)); // no service
    ASSERT_TRUE(model.dataSave());

    const Record consignment = consignmentsOf(head.row()).value(0);
    QStringList currencies;
    for (const Record& row : rowsFromXml(consignment[pojpos_z.fakvripos], pojpos_zfakvripos))
        currencies << row[pojpos_zfakvripos.cid_val];
    EXPECT_EQ(currencies, (QStringList{"EUR", "USD", "CHF"}));
    EXPECT_EQ(rowsFromXml(consignment[pojpos_z.obracun], pojpos_zobracun).size(), 1);

    // A second session and model read the shipment back from storage, independently of the cursors
    // filled above.
    DataSession again;
    ShipmentModel reopened(again, shipmentSources(), consolidatedReceipt);
    reopened.dataRead(zbpos_z, {{"uq_id", head[zbpos_z.uq_id]}});
    // Three values were stored, yet the reopened cursor has ten rows: the rest are there to be
    // typed into. Code that walks it has to expect rows without a currency.
    EXPECT_EQ(reopened.cursor(pojpos_zfakvripos).count(), 10);
    EXPECT_EQ(reopened.cursor(pojpos_zfakvripos)[pojpos_zfakvripos.cid_val], "EUR");
}

TEST_F(Shipments, StatusOfAMissingShipmentIsNotWritten) {
    // No header has this uq_id, so writeStatus must report false instead of succeeding without a
    // row to write.
    const StatusParam status{"LOGSTAT", "020", {{"uq_id", qint64(424242)}}, StatusParam::Scope::Head};
    EXPECT_FALSE(model.writeStatus(status.toRecord()));
}

TEST_F(Shipments, FiveHundredConsignmentsOfTwentyChargesAreSavedAndTotalled) {
    QList<Record> charges;
    for (int i = 0; i < 20; ++i)
        charges << Record{{pojpos_zobracun.sifra, "13"}, {pojpos_zobracun.iznbp, Decimal(10)}};
    // The charges are turned into XML once, before the clock starts, so the time measured is that
    // of the model and the database.
    const QString obracun = rowsToXml(pojpos_zobracun.columnSpecs(), charges);

    QElapsedTimer clock;
    clock.start();
    model.dataAdd();
    for (int i = 0; i < 500; ++i) {
        // dataAdd has already made the first consignment; adding another on the first pass would
        // give 501.
        if (i > 0)
            model.dataAdd(pojpos_z);
        arrived(2, Decimal(3));
        consignments.set(pojpos_z.obracun, obracun);
    }
    ASSERT_TRUE(model.dataSave());
    const Record header = stored(head.row());
    EXPECT_EQ(header[zbpos_z.pristiglo_posiljki], Decimal(500));
    EXPECT_EQ(header[zbpos_z.pristiglo_koleta], Decimal(1000));
    EXPECT_EQ(header[zbpos_z.sklbrutto], Decimal(1500));
    EXPECT_EQ(consignmentsOf(header).size(), 500);
    // Milliseconds, covering the filling, the save and the reading back of 500 consignments with
    // 10,000 charges.
    EXPECT_LT(clock.elapsed(), 20000);
}

} // namespace
} // namespace vestar
