/*
 * Builds and saves a declaration, gives its stored row the marks of a registered one, and hands
 * its data as one record to copyDeclaration() on a second, separate component. The copy is then
 * checked twice, as filled in the cursors and again after its save. Data entered by the operator
 * and the creation stamps must come across, while number, date, place, registration and customs
 * status must not.
 */
#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "intrastat/declaration/copy.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"
#include "support/office.h"

namespace vestar {
namespace {

// Called once for the source and once for the copy, so that each has its own model and the copy
// cannot read values left in the source's cursors.
std::shared_ptr<DataController> newData() {
    return std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
}

TEST(DeclarationCopy, ACopyIsANewDeclarationWithTheItemsAndTheMakerButNothingThatCustomsGaveTheOneCopied) {
    Office office;
    // A registered declaration of March, made a year ago by another operator.
    const auto source = newData();
    ASSERT_TRUE(source->execTask("NEW"));
    IntrastatModel& copied = source->modelAs<IntrastatModel>();
    copied.cursor(insthead).assign({{"psipartyname", "Alfa d.o.o."},
                                    {"psipartytin", "HR11111111111"},
                                    {"typeofdecl", "I"},
                                    {"goodsflowdir", "1"},
                                    {"refpermonth", "03"},
                                    {"refperyear", "2025"},
                                    {"decldate", QDate(2025, 4, 10)},
                                    {"declplace", "Rijeka"}});
    // The first item is written into the blank row that "NEW" supplies, and dataAdd() then makes a
    // second. Adding a row before this line would leave a blank item in the saved declaration.
    copied.cursor(institem).assign({{"cn8code", "73181595"}, {"nettomass", 10_d}, {"goodsinvvalue", 100_d}});
    copied.dataAdd(institem);
    copied.cursor(institem).assign({{"cn8code", "84818099"}, {"nettomass", 2_d}, {"goodsinvvalue", 40_d}});
    // Totals are summed before the save so that the source is stored with them; the copy is later
    // expected to show 2 items.
    copied.sumItems();
    ASSERT_TRUE(copied.dataSave());
    const Record key{{"uq_id", copied.cursor(insthead)[insthead.uq_id]}};
    const QDateTime made(QDate(2025, 4, 10), QTime(9, 30));
    // These values go straight into the stored row, so the source has to be read again below
    // before they appear in the record handed over.
    updateRows(db(), insthead,
               {{"regrefnum", "25HR0000123"},
                {"custstatcode", "905"},
                {"crusr", "MARKO"},
                {"crou", "RI"},
                {"crdevice", "PC-RIJEKA"},
                {"crtstamp", made}},
               equals(insthead.uq_id, key.value("uq_id")));
    ASSERT_TRUE(source->dataRead({}, key));
    const Record object = source->getData({.mode = DataRequest::Mode::Object});

    const auto copy = newData();
    ASSERT_TRUE(copy->execTask("NEW"));
    IntrastatModel& model = copy->modelAs<IntrastatModel>();
    // A record of another type is refused with false, and the same model then still accepts the
    // right type.
    EXPECT_FALSE(copyDeclaration(model, {{"type", "INVOICE"}, {"data", object}}));
    ASSERT_TRUE(copyDeclaration(model, {{"type", "SELF"}, {"data", object}}));
    const Cursor& head = model.cursor(insthead);
    EXPECT_EQ(head[insthead.psiparty.name], "Alfa d.o.o.");
    EXPECT_EQ(head[insthead.refpermonth], "03");
    EXPECT_EQ(head[insthead.totalnumitems], 2_d);
    EXPECT_EQ(head[insthead.declrefnum], "");
    EXPECT_EQ(head[insthead.decldate], today()) << "dated the day of the copy";
    EXPECT_NE(head[insthead.declplace], "Rijeka");
    EXPECT_EQ(head[insthead.regrefnum], "");
    EXPECT_EQ(head[insthead.custstatcode], "") << "a copy was never sent";
    // The lambda reads the cursor anew at each call, so the same expression serves before and
    // after the save.
    const auto stamps = [&] {
        return QStringList{head[insthead.crusr], head[insthead.crou], head[insthead.crdevice],
                           head[insthead.crtstamp].toString(Qt::ISODate)};
    };
    EXPECT_EQ(stamps(), QStringList({"MARKO", "RI", "PC-RIJEKA", "2025-04-10T09:30:00"}))
        << "the maker's stamps go along";
    QStringList items;
    for (const Record& item : model.cursor(institem).rows())
        items << item[institem.itemnum] + "|" + item[institem.cn8code];
    EXPECT_EQ(items, QStringList({"   1|73181595", "   2|84818099"})) << "the one blank item is gone";

    ASSERT_TRUE(model.dataSave());
    // The source took 0000001 when it was saved, so the copy gets the next number, and only on its
    // own save.
    EXPECT_EQ(head[insthead.declrefnum], "0000002");
    EXPECT_EQ(stamps(), QStringList({"MARKO", "RI", "PC-RIJEKA", "2025-04-10T09:30:00"})) << "and the save keeps them";
    // Two items of the source and two of the copy: had the copy taken over the source's rows,
    // there would be fewer.
    EXPECT_EQ(select(institem).count(db()), 4) << "the declaration copied keeps its own items";
}

} // namespace
} // namespace vestar
