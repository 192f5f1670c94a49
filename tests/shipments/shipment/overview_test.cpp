/*
 * Drives the list of consignments of all kinds through its screens, then checks both the list and
 * the stored rows. Most tests first store a consolidated receipt with consignments K-1 and K-2,
 * then open the list and create, edit, delete or print from it. Answers and expected messages are
 * given to script() before the key press that brings up the dialog. The recurring rule is that a
 * change to one consignment leaves its siblings alone and keeps the header's sums in step.
 */
#include "shipment_screens.h"
#include "shipments/shipment/model.h"
#include "support/test_printers.h"

namespace vestar {
namespace {

using Overview = ShipmentScreens;

TEST_F(Overview, ListsTheConsignmentsOfEveryKindAndEntersANewOneAsASingleReceipt) {
    storedReceipt(office.open("Zbirne pošiljke - prijem")).close();
    // A single dispatch is added so that the list has to mix kinds. With the two consolidated
    // consignments and the single receipt entered below, that makes four rows.
    const Screen dispatches = office.open("Pojedinačne pošiljke - otprema");
    dispatches.press("cmdnew")
        .fill("inosped_id", partner)
        .page("Pošiljke")
        .fill("brutto", "30")
        .press("cmdsave")
        .close();

    const Screen overview = office.open("Pošiljke - pregled");
    const Screen single = overview.press("cmdnew").fill("inosped_id", partner).page("Pošiljke");
    single.fill("id_uvoz", importer).fill("brkoleta", "3").fill("brutto", "45").press("cmdsave").close();

    ASSERT_EQ(overview.rows(), 4);
    EXPECT_EQ(overview.headers().mid(0, 6),
              (QStringList{"Id pošiljke", "Uvoznik", "Koleta", "Bruto težina", "Opis robe", "ADR"}));
    // All of one day: the shipment entered last comes first, and a shipment's consignments in the order entered.
    EXPECT_THAT(overview.column("Id pošiljke"), testing::ElementsAre("0000001", "0000001", "K-1", "K-2"));
    const Record entered = headers().last();
    EXPECT_EQ(entered[zbpos_z.item_id], "POJPOS");
    EXPECT_EQ(entered[zbpos_z.oper_id], "ULAZ");
    EXPECT_EQ(entered[zbpos_z.pristiglo_brutto], Decimal(45));
    // The new shipment is a single one, so its consignment bears the header's number.
    EXPECT_EQ(consignments().last()[pojpos_z.id_pojpos], entered[zbpos_z.zbirpos_id]);
}

TEST_F(Overview, DeletingAConsignmentKeepsAConsolidatedHeaderAndTakesASingleOne) {
    storedReceipt(office.open("Zbirne pošiljke - prijem")).close();
    const Screen singles = office.open("Pojedinačne pošiljke - prijem");
    singles.press("cmdnew").fill("inosped_id", partner).page("Pošiljke").fill("brutto", "30").press("cmdsave").close();
    const Screen overview = office.open("Pošiljke - pregled");

    // Each deletion asks for confirmation, so one answer is queued before each press.
    script().answer("obrisati", "Da");
    overview.select("Id pošiljke", "K-1").press("cmddelete");
    script().answer("obrisati", "Da");
    // Only one row bears this number here, as no dispatch was entered. It is the sole consignment
    // of a single shipment, so its header goes with it and one header remains.
    overview.select("Id pošiljke", "0000001").press("cmddelete");

    EXPECT_EQ(overview.column("Id pošiljke"), QStringList{"K-2"});
    ASSERT_EQ(headers().size(), 1);
    const Record consolidated = headers().first();
    EXPECT_EQ(consolidated[zbpos_z.item_id], "ZBPOS");
    // What K-2 alone brought: 8 packages of 749,5 kg.
    EXPECT_EQ(consolidated[zbpos_z.pristiglo_posiljki], Decimal(1));
    EXPECT_EQ(consolidated[zbpos_z.pristiglo_koleta], Decimal(8));
    EXPECT_EQ(consolidated[zbpos_z.pristiglo_brutto], *Decimal::parse(u"749.5"));
    EXPECT_EQ(consolidated[zbpos_z.sklbrutto], *Decimal::parse(u"749.5"));
    ASSERT_EQ(consignments().size(), 1);
    EXPECT_EQ(consignments().first()[pojpos_z.id_pojpos], "K-2");
}

TEST_F(Overview, AConsignmentWhoseHeaderCannotTakeTheNewTotalsIsNotDeleted) {
    storedReceipt(office.open("Zbirne pošiljke - prijem")).close();
    const Record before = headers().first();
    const Screen overview = office.open("Pošiljke - pregled");
    // Set up after the receipt is stored, so that it is the deletion which meets it. Deleting K-1
    // has to update the header's sums, and the trigger aborts that update with the text "disk".
    db().execute(Sql("CREATE TRIGGER refuse BEFORE UPDATE ON zbpos_z BEGIN SELECT RAISE(ABORT, 'disk'); END"));

    expectLoggedError("disk");
    script().answer("obrisati", "Da");
    script().expectMessage("disk");
    overview.select("Id pošiljke", "K-1").press("cmddelete");

    // The deletion and the new sums stand or fall together: when the header cannot be updated, K-1
    // stays and the old sums still match both consignments.
    EXPECT_EQ(consignments().size(), 2);
    EXPECT_EQ(headers().first()[zbpos_z.pristiglo_brutto], before[zbpos_z.pristiglo_brutto]);
}

TEST_F(Overview, AConsignmentWithoutAHeaderIsListedButNotOpened) {
    // Inserted straight into the table, because a consignment entered through the model gets a
    // header.
    insertRow(db(), pojpos_z, {{pojpos_z.id_pojpos, "BEZ-1"}, {pojpos_z.brutto, Decimal(10)}});
    const Screen overview = office.open("Pošiljke - pregled");
    // Taken with the list already open, so equal captions afterwards mean that no editor window
    // appeared.
    const QStringList before = office.captions();
    script().expectMessage("Pošiljka nema zaglavlje, pa se ne može otvoriti.");
    overview.select("Id pošiljke", "BEZ-1").press("cmdedit");
    EXPECT_EQ(office.captions(), before);
}

TEST_F(Overview, AConsolidatedConsignmentIsSavedAndPrintedAloneWithItsHeader) {
    storedReceipt(office.open("Zbirne pošiljke - prijem")).close();
    const Screen overview = office.open("Pošiljke - pregled");

    // The editor opens on the consignment picked in the list, not on the first of the shipment.
    const Screen editor = overview.select("Id pošiljke", "K-2").press("cmdedit").page("Pošiljke");
    EXPECT_EQ(editor.text("id_pojpos"), "K-2");
    EXPECT_EQ(editor.caption(), "Zbirne pošiljke - prijem") << "as its own list titles it, not as the overview";
    editor.fill("brutto", "800").press("cmdsave").close();
    // Saving K-2 alone must neither drop nor alter K-1. Sums taken only from the edited
    // consignment would give one consignment and 800 kg.
    ASSERT_EQ(consignments().size(), 2);
    EXPECT_EQ(consignments()[0][pojpos_z.id_pojpos], "K-1");
    EXPECT_EQ(consignments()[0][pojpos_z.brutto], *Decimal::parse(u"1250.5"));
    EXPECT_EQ(consignments()[1][pojpos_z.id_pojpos], "K-2");
    ASSERT_EQ(headers().size(), 1);
    // 1250,5 kg of K-1 and the 800 kg now typed for K-2, copied to its mass to unload.
    EXPECT_EQ(headers().first()[zbpos_z.pristiglo_posiljki], Decimal(2));
    EXPECT_EQ(headers().first()[zbpos_z.pristiglo_brutto], *Decimal::parse(u"2050.5"));
    EXPECT_EQ(headers().first()[zbpos_z.sklbrutto], *Decimal::parse(u"2050.5"));
    EXPECT_EQ(headers().first()[zbpos_z.item_id], "ZBPOS");

    // Has to exist before printing, as the jobs are read from it.
    TestPrinters printers;
    overview.select("Id pošiljke", "K-2").key("F2").press("Ispis");
    // Two documents come out for the one consignment. Neither may mention K-1, although it belongs
    // to the same header.
    ASSERT_EQ(printers.jobs.size(), 2);
    EXPECT_THAT(printers.jobs[0].text(), Holds("K-2"));
    EXPECT_THAT(printers.jobs[0].text(), testing::Not(Holds("K-1")));
    EXPECT_THAT(printers.jobs[1].text(), testing::Not(Holds("K-1")));
}

} // namespace
} // namespace vestar
