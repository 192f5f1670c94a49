/*
 * Tests how the model of unloading remarks takes over a permission message, stores it and reads it
 * back, and how it numbers the items. The message is a sample whose goods are replaced by
 * generated ones, which makes the expected counts and sums easy to work out. The storing test runs
 * on each engine, the others on the default office.
 */
#include "data/database/db.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/sample_messages.h"
#include "transit/unloading/model.h"
#include "transit/unloading/tables.h"

namespace vestar {
namespace {

/// The sample permission with items 5, 7, 9... in place of its own, of 1, 2, 3... kg, or with only a commodity code
/// when they are not weighed.
QString permissionWith(int items, bool weighed = true) {
    QString goods;
    for (int i = 1; i <= items; ++i) {
        goods +=
            QString("<GoodsItem><ItemNumber>%1</ItemNumber>%2<Packages>"
                    "<ct:KindOfPackages>CT</ct:KindOfPackages><ct:NumberOfPackages>%3</ct:NumberOfPackages>"
                    "</Packages></GoodsItem>")
                .arg(3 + 2 * i)
                .arg(weighed ? QString("<GrossMass>%1</GrossMass>").arg(i) : "<CommodityCode>940360</CommodityCode>")
                .arg(i);
    }
    // The pattern is greedy and also matches line breaks, so it covers the goods from the first
    // item to the last; with 0 items they simply disappear.
    return sampleMessage("CC043A", {{"SealsIdentity", QString(250, 'P')}})
        .replace(QRegularExpression("(?s)<GoodsItem>.*</GoodsItem>"), goods);
}

using StoredRemarks = BothEngines;

TEST_P(StoredRemarks, LargestPermissionIsTakenInOneStepAndReadBackInOrder) {
    Office office{{.location = location()}};
    DataSession session;
    UnloadingModel remarks(session, unloadingSources());
    remarks.dataAdd();
    int events = 0;
    const auto watch = remarks[gdunlitem].observe([&](const CursorEvent&) { ++events; });
    ASSERT_TRUE(remarks.takeOver(permissionWith(999)));
    // One event for each row would make 999 or more, so the limit shows that the rows are taken
    // together.
    EXPECT_LT(events, 10);
    ASSERT_TRUE(remarks.dataSave());

    // Neither the order of storing nor that of the texts is the order of the numbers.
    updateRows(db(), gdunlitem, {{gdunlitem.itemnum, "1000"}}, equals(gdunlitem.itemnum, "1"));
    remarks.dataRead(gdunlhead, remarks.getObjId());
    const Record head = remarks.cursor().row();
    EXPECT_EQ(head[gdunlhead.found.totalnumitems], 999);
    // The found total is the sum of the items, 999 * 1000 / 2 = 499500, while the declared total
    // keeps the 7340.5 of the message header.
    EXPECT_EQ(head[gdunlhead.found.totalgrossmass], 499500);
    EXPECT_EQ(head[gdunlhead.declared.totalgrossmass], 7340.5_d);
    EXPECT_EQ(head[gdunlhead.sealsid], QString(250, 'P') + ";BA204418");
    // Numbers now run from 2 to 1000, so index 8 holds 10. Sorted as texts, "10" would come first.
    EXPECT_EQ(remarks[gdunlitem].at(8)[gdunlitem.itemnum], "10");
    EXPECT_EQ(remarks[gdunlitem].at(998)[gdunlitem.itemnum], "1000");
    // The current item after reading is the first in order, number 2, which was generated with 2
    // packages.
    EXPECT_EQ(remarks[gdunlitemdeclpackages][gdunlitemdeclpackages.packagesnum], 2);
}

ON_BOTH_ENGINES(StoredRemarks);

TEST(NewRemarks, TakeOnlyWhatTheMessageHas) {
    Office office;
    DataSession session;
    UnloadingModel remarks(session, unloadingSources());
    remarks.dataAdd();
    const Record defaults = remarks.cursor().row();
    // A message of another kind is refused with false and an unusable value with an exception;
    // neither may leave a trace in the row.
    EXPECT_FALSE(remarks.takeOver(sampleMessage("CC025A")));
    EXPECT_THROW(remarks.takeOver(sampleMessage("CC043A", {{"SealsNumber", "12345"}})), Error);
    EXPECT_EQ(remarks.cursor().row(), defaults);

    EXPECT_TRUE(remarks.takeOver(permissionWith(0)));
    EXPECT_TRUE(remarks[gdunlitem].isEmpty());
    // With no items to add up, the found total comes from the header of the message.
    EXPECT_EQ(remarks.cursor()[gdunlhead.found.totalgrossmass], 7340.5_d);
}

TEST(NewRemarks, ItemsOfThePermissionKeepTheirNumbersWhateverTheyCarry) {
    // Remarks stored before the items were marked have none marked: their weighed items still count as declared.
    for (const bool storedUnmarked : {false, true}) {
        SCOPED_TRACE(storedUnmarked ? "stored unmarked" : "marked");
        Office office;
        DataSession session;
        UnloadingModel remarks(session, unloadingSources());
        remarks.dataAdd();
        // The flag also decides the weighing: marked items carry just a commodity code and must be
        // known by their mark, unmarked ones must be known by their mass.
        ASSERT_TRUE(remarks.takeOver(permissionWith(2, storedUnmarked)));
        if (storedUnmarked)
            remarks[gdunlitem].updateAll([](Record& item) { item.set(gdunlitem.permitted, false); });
        remarks.dataAdd(gdunlitem);
        remarks.numberItems();
        QStringList numbers;
        for (const Record& item : remarks[gdunlitem].rows())
            numbers << item[gdunlitem.itemnum];
        // The message numbered its items 5 and 7, but here they are 1 and 2, and the added item
        // follows with 3.
        EXPECT_EQ(numbers, QStringList({"1", "2", "3"}));
    }
}

} // namespace
} // namespace vestar
