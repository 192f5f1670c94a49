/*
 * Checks how imported item lists are grouped into an intrastat declaration, how the unit table
 * settles an item's unit, and how itemRecord rounds amounts. The Grouping fixture fills the unit
 * table first. A test then builds a Declaration with two items, sends read items through import to
 * groupImportedItems, and compares the model's rows and header totals. The last test goes round
 * the declaration and applies Cn8Units to single records. Expected sums depend on the unit check
 * too, since it can set a quantity to zero.
 */
#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "intrastat/declaration/grouping.h"
#include "intrastat/declaration/item_records.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/import/cn8_units.h"
#include "support/office.h"

namespace vestar {
namespace {

// Countries, terms, transaction and transport are the same in each item, so items from here differ
// just in code, unit, amounts and description. The mass is also the quantity, which makes a
// dropped quantity visible: 1 kg of nuts ends as mass 1, quantity 0.
Record item(const char* cn8, const char* unit, int mass, double value, const char* description) {
    return {{"cn8code", cn8},
            {"cn8meacode", unit},
            {"ctyorigcode", "DE"},
            {"ctydispexpcode", "DE"},
            {"dlvtermcode", "DAP"},
            {"dlvplacecode", "2"},
            {"transactcode", "11"},
            {"transmodecode", "3"},
            {"nettomass", Decimal(mass)},
            {"cn8quantity", Decimal(mass)},
            {"goodsinvvalue", Decimal::fromDouble(value)},
            {"goodsstatvalue", Decimal::fromDouble(value)},
            {"goodsdesc", description}};
}

/// A new declaration with 10 kg of screws and 2 kg of foil, whose code the unit table lacks.
struct Declaration {
    // Members are initialised in the order of declaration, so data has to come before the
    // references taken from its model.
    std::shared_ptr<DataController> data =
        std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
    IntrastatModel& model = data->modelAs<IntrastatModel>();
    Cursor& head = model.cursor(insthead);
    Cursor& items = model.cursor(institem);

    Declaration() {
        data->execTask("NEW");
        // dataAdd stands between the two assigns because assign fills the current row; without it
        // the foil would overwrite the screws. The destination HR is absent from the records of
        // item(), so it can later prove that this very row was kept.
        items.assign(item("73181590", "11", 10, 100, "matice"));
        items.set(institem.ctydestcode, "HR");
        model.dataAdd(institem);
        items.assign(item("39269097", "", 2, 40, "folija"));
    }

    void import(const QList<Record>& read, bool merge, bool group) {
        groupImportedItems(model, {{"data", Record{{"items", read}}}, {"mergemode", merge}, {"groupdata", group}});
    }

    QStringList itemsAsText() const {
        QStringList text;
        for (const Record& row : items.rows()) {
            text << QStringList{row[institem.itemnum],
                                row[institem.cn8code],
                                row[institem.cn8meacode],
                                row[institem.cn8meadesc],
                                row[institem.nettomass].toString(),
                                row[institem.cn8quantity].toString(),
                                row[institem.goodsinvvalue].toString(),
                                row[institem.goodsdesc]}
                        .join('|');
        }
        return text;
    }
};

struct Grouping : testing::Test {
    Office office;

    Grouping() {
        insertRow(db(), cn8_jmj, {{cn8_jmj.tarbr, "73181590"}, {cn8_jmj.jmj, "11"}});
        insertRow(db(), cn8_jmj, {{cn8_jmj.tarbr, "84818099"}, {cn8_jmj.jmj, ""}});
    }
};

TEST_F(Grouping, TheTwoOptionsSumReuseOrReplaceTheItems) {
    // The nuts' blank unit becomes the code's, so they join the screws; 1234.5 enters as 1235.
    const QList<Record> read{item("73181590", "11", 5, 1234.5, "Screws"), item("73181590", "11", 1, 10, "SCREWS"),
                             item("73181590", "", 1, 1, "nuts"), item("99999999", "11", 3, 30, "")};
    // With both options the screws get mass 5 + 1 + 1 + 10 = 17, quantity 5 + 1 + 0 + 10 = 16, as
    // the blank unit costs the nuts their quantity, and value 1235 + 10 + 1 + 100 = 1346. SCREWS
    // adds no description, since it differs from Screws in case alone.
    const std::tuple<bool, bool, QStringList> cases[] = {
        // The present screws take the file's sums; the foil goes.
        {false, true, {"   1|73181590|11|komad|7|6|1246|Screws,nuts", "   2|99999999|??||3|3|30|"}},
        // The present screws are summed in; the foil's unit is unconfirmed, so it is a new item.
        {true,
         true,
         {"   1|73181590|11|komad|17|16|1346|Screws,nuts,matice", "   2|39269097|??||2|2|40|folija",
          "   3|99999999|??||3|3|30|"}},
        {false,
         false,
         {"   1|73181590|11|komad|5|5|1235|Screws", "   2|73181590|11|komad|1|1|10|SCREWS",
          "   3|73181590|11|komad|1|0|1|nuts", "   4|99999999|??||3|3|30|"}},
        {true,
         false,
         {"   1|39269097|??||2|2|40|folija", "   2|73181590|11|komad|5|5|1235|Screws",
          "   3|73181590|11|komad|1|1|10|SCREWS", "   4|73181590|11|komad|1|0|1|nuts",
          "   5|73181590|11|komad|10|10|100|matice", "   6|99999999|??||3|3|30|"}},
    };
    for (const auto& [merge, group, expected] : cases) {
        Declaration declaration;
        const QString screws = declaration.items.rows()[0][institem.cguid];
        declaration.import(read, merge, group);
        EXPECT_EQ(declaration.itemsAsText(), expected) << merge << group;
        EXPECT_EQ(declaration.head[insthead.totalnumitems], Decimal(qint64(expected.size())));
        // Without grouping, row 0 is a read item or the foil, so the identity can be checked for
        // the grouped cases alone.
        if (group) {
            EXPECT_EQ(declaration.items.rows()[0][institem.cguid], screws) << "the present item is reused";
            EXPECT_EQ(declaration.items.rows()[0][institem.ctydestcode], "HR");
        }
    }
}

TEST_F(Grouping, TheUnitTableDecidesEachUnit) {
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"99999999", "11", "??", 4}, // no row: marked, the quantity stays
        {"84818099", "11", "", 0},   // the code has no unit
        {"73181590", "", "11", 0},   // a blank unit takes the code's
        {"73181590", "22", "??", 0}, // another unit than the code's
        {"73181590", "11", "11", 4},
    };
    Declaration declaration;
    Cursor& items = declaration.items;
    // One declaration serves all cases: with merge off, an import replaces what the previous one
    // left, so one item is expected each time. The quantity enters as 4, like the mass.
    for (const auto& [cn8, unit, expected, quantity] : cases) {
        declaration.import({item(cn8, unit, 4, 1, "x")}, false, true);
        ASSERT_EQ(items.count(), 1);
        EXPECT_EQ(items[institem.cn8meacode], expected) << cn8 << " " << unit;
        EXPECT_EQ(items[institem.cn8quantity], Decimal(quantity)) << cn8 << " " << unit;
    }
    // An empty list with merge off still replaces: the item of the last case goes and the totals
    // return to zero.
    declaration.import({}, false, true);
    EXPECT_EQ(items.count(), 0);
    EXPECT_EQ(declaration.head[insthead.totalnumitems], 0_d);
    EXPECT_EQ(declaration.head[insthead.totalnettomass], 0_d);
}

TEST_F(Grouping, AReaderKeepsTheQuantityOfAnItemThatTakesItsCodesUnit) {
    const Cn8Units units;
    const std::tuple<const char*, const char*, Cn8Units::BlankUnit, const char*, int> cases[] = {
        {"73181590", "", Cn8Units::BlankUnit::keepsQuantity, "11", 4},
        {"73181590", "", Cn8Units::BlankUnit::dropsQuantity, "11", 0},
        {"99999999", "", Cn8Units::BlankUnit::keepsQuantity, "??", 4},
    };
    for (const auto& [cn8, unit, blank, expected, quantity] : cases) {
        // The code's key is in capitals here, yet the unit must still be found by it.
        Record row = itemRecord({{"CN8CODE", cn8}, {"cn8meacode", unit}, {"cn8quantity", 4_d}});
        units.check(row, blank);
        EXPECT_EQ(row[curinstitem.cn8meacode], expected) << cn8;
        EXPECT_EQ(row[curinstitem.cn8quantity], Decimal(quantity)) << cn8;
    }
    // Values are rounded to whole numbers and masses to three decimals, with a half going up:
    // 1.2345 gives 1.235.
    EXPECT_EQ(itemRecord({{"goodsinvvalue", 5.94_d}, {"nettomass", 1.23456_d}})[curinstitem.goodsinvvalue], 6_d);
    EXPECT_EQ(itemRecord({{"nettomass", 1.2345_d}})[curinstitem.nettomass], 1.235_d);
}

} // namespace
} // namespace vestar
