#include "shipment_screens.h"
#include "shipments/shipment/model.h"

namespace vestar {
namespace {

using Overview = ShipmentScreens;

TEST_F(Overview, ListsTheConsignmentsOfEveryKindAndEntersANewOneAsASingleReceipt) {
    storedReceipt(office.open("Zbirne pošiljke - prijem")).close();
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
    EXPECT_THAT(overview.column("Id pošiljke"), testing::UnorderedElementsAre("K-1", "K-2", "0000001", "0000001"));
    const Record entered = headers().last();
    EXPECT_EQ(entered[zbpos_z.item_id], "POJPOS");
    EXPECT_EQ(entered[zbpos_z.oper_id], "ULAZ");
    EXPECT_EQ(entered[zbpos_z.pristiglo_brutto], Decimal(45));
    EXPECT_EQ(consignments().last()[pojpos_z.id_pojpos], entered[zbpos_z.zbirpos_id]);
}

TEST_F(Overview, DeletingAConsignmentKeepsAConsolidatedHeaderAndTakesASingleOne) {
    storedReceipt(office.open("Zbirne pošiljke - prijem")).close();
    const Screen singles = office.open("Pojedinačne pošiljke - prijem");
    singles.press("cmdnew").fill("inosped_id", partner).page("Pošiljke").fill("brutto", "30").press("cmdsave").close();
    const Screen overview = office.open("Pošiljke - pregled");

    script().answer("obrisati", "Da");
    overview.select("Id pošiljke", "K-1").press("cmddelete");
    script().answer("obrisati", "Da");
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

} // namespace
} // namespace vestar
