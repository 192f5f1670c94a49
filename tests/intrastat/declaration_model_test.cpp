/*
 * Exercises the declaration's model directly, without a screen: the defaults of a new one,
 * numbering on save, item order and totals, and status updates. Each test starts a declaration
 * with the NEW task, changes it through the head and item cursors, saves, and compares with what
 * the database then holds. The cursors are shared by the fixture, so running NEW again moves them
 * on to another declaration.
 */
#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "support/office.h"

namespace vestar {
namespace {

struct DeclarationModel : testing::Test {
    Office office;
    // The order of these members matters: the component needs a running office, the model belongs
    // to the component, and the cursors belong to the model. The cursors are bound before NEW has
    // run and used after it, so NEW has to refill them and not replace them.
    std::shared_ptr<DataController> data =
        std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
    IntrastatModel& model = data->modelAs<IntrastatModel>();
    Cursor& head = model.cursor(insthead);
    Cursor& items = model.cursor(institem);

    // The highest key is the declaration inserted last, so the result changes as soon as another
    // one is saved.
    static Record stored() { return select(insthead).orderByDescending(insthead.uq_id).first(db()).value(); }
};

TEST_F(DeclarationModel, ANewDeclarationHasTheFirmAsDeclarantAndOneBlankItem) {
    // A fixed clock makes the expected date and the year 2031 independent of the day the test
    // runs.
    setNow(QDateTime(QDate(2031, 5, 6), QTime(9, 0)));
    app().company.sjedmje = "Šibenik";
    // The place comes from the organisational unit, and from the company's seat when the unit has
    // none. The principal's city is the seat in both cases.
    for (const auto& [unitPlace, expected] : {std::pair{"Čakovec", "Čakovec"}, std::pair{"", "Šibenik"}}) {
        app().ou.mjesto = unitPlace;
        auto other = std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
        ASSERT_TRUE(other->execTask("NEW"));
        const Cursor& newHead = other->model().cursor(insthead);
        EXPECT_EQ(newHead[insthead.declplace], expected);
        EXPECT_EQ(newHead[insthead.decldate], QDate(2031, 5, 6));
        EXPECT_EQ(newHead[insthead.refperyear], "2031");
        EXPECT_EQ(newHead[insthead.principal.tin], "HR" + app().company.oib);
        EXPECT_EQ(newHead[insthead.principal.type], "SL");
        EXPECT_EQ(newHead[insthead.principal.city], "Šibenik");
        EXPECT_TRUE(newHead[insthead.refpermonth].isEmpty());
        EXPECT_EQ(other->model().cursor(institem).count(), 1);
    }
}

TEST_F(DeclarationModel, TheFirstSaveNumbersItOnceAndItemsFollowItsKey) {
    ASSERT_TRUE(data->execTask("NEW"));
    items.set(institem.nettomass, 4_d);
    // Saving the items alone succeeds but stores nothing, because the head has no key yet for them
    // to refer to.
    ASSERT_TRUE(model.dataSave(institem));
    EXPECT_FALSE(select(institem).exists(db())) << "an item of a new declaration waits for it";
    ASSERT_TRUE(model.dataSave());
    // The second save must update the same row without drawing another number; the count of three
    // rows further down would expose a duplicate.
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(stored()[insthead.declrefnum], "0000001");
    EXPECT_EQ(stored()[insthead.crusr], app().user.oper_id);
    EXPECT_EQ(select(institem).first(db()).value()[institem.puq_id], stored()[insthead.uq_id]);

    // One that brings its number keeps it, and the counter goes on from where it was.
    auto other = std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
    ASSERT_TRUE(other->execTask("NEW"));
    other->model().cursor(insthead).set(insthead.declrefnum, "R-17");
    ASSERT_TRUE(other->model().dataSave());
    ASSERT_TRUE(data->execTask("NEW"));
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(select(insthead).orderBy(insthead.uq_id).rows(db()).size(), 3);
    // R-17 did not use up a number, so the next one drawn after 0000001 is 0000002.
    EXPECT_EQ(stored()[insthead.declrefnum], "0000002");
}

TEST_F(DeclarationModel, ItemsAreRenumberedAndSummedInTheirOrder) {
    ASSERT_TRUE(data->execTask("NEW"));
    // Masses 1, 2 and 4 give a different sum for every subset, so a wrong total tells which items
    // were counted. The first round fills the blank item that NEW supplied.
    for (const int mass : {1, 2, 4}) {
        if (mass > 1)
            model.dataAdd(institem);
        items.set(institem.nettomass, Decimal(mass));
        items.set(institem.goodsinvvalue, Decimal(mass * 100));
        items.set(institem.goodsstatvalue, Decimal(mass * 110));
    }
    // Positions count from zero, so this removes the item of mass 2. What stays is 1 + 4 = 5, with
    // amounts 100 + 400 = 500 and 110 + 440 = 550, and the former third item becomes number 2.
    items.moveTo(1);
    items.remove();
    model.sumItems();
    EXPECT_EQ(items.rows()[1][institem.itemnum], "   2");
    EXPECT_EQ(head[insthead.totalnumitems], 2_d);
    EXPECT_EQ(head[insthead.totalnettomass], 5_d);
    EXPECT_EQ(head[insthead.totalgoodsinvvalue], 500_d);
    EXPECT_EQ(head[insthead.totalgoodsstatvalue], 550_d);
    // Numbers are padded to four characters; a longer one is kept whole instead of being cut.
    EXPECT_EQ(itemNumber(9999), "9999");
    EXPECT_EQ(itemNumber(10000), "10000");
}

TEST_F(DeclarationModel, ARepliesStatusChangesOnlyItsColumn) {
    ASSERT_TRUE(data->execTask("NEW"));
    items.set(institem.nettomass, 4_d);
    ASSERT_TRUE(model.dataSave());
    const Record before = stored();
    const Record key{{"uq_id", before[insthead.uq_id]}};

    // The writer has a session of its own and has loaded no declaration, so the key in the
    // parameter is all it can find the row by.
    DataSession own;
    IntrastatModel writer(own, intrastatSources());
    EXPECT_TRUE(writer.writeStatus(StatusParam{"CUSTSTAT", "905", key}.toRecord()));
    EXPECT_TRUE(writer.writeStatus(StatusParam{"REGREFNUM", "13HR0001", key}.toRecord()));
    // FINSTAT is accepted but changes nothing in the declaration, which is why the expected record
    // below differs in two columns only. An unknown key returns false.
    EXPECT_TRUE(writer.writeStatus(StatusParam{"FINSTAT", "inv", key}.toRecord()));
    EXPECT_FALSE(writer.writeStatus(StatusParam{"CUSTSTAT", "906", {{"uq_id", qint64(424242)}}}.toRecord()));

    Record expected = before;
    expected.set(insthead.custstatcode, "905");
    expected.set(insthead.regrefnum, "13HR0001");
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(select(institem).count(db()), 1);
}

} // namespace
} // namespace vestar
