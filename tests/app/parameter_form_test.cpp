/*
 * Drives the orders module's report form through its two exits, the print manager and a
 * spreadsheet, and checks which parameters and rows come out.
 */
#include "app/orders_module.h"
#include "platform/files/workbook.h"

namespace vestar {
namespace {

struct ParameterForm : OrdersOffice {
    // With the clock fixed, the form's default dates are known: both are 5 March 2026.
    ParameterForm() { setNow(QDateTime({2026, 3, 5}, {9, 0})); }
};

TEST_F(ParameterForm, PrintsWithWhatWasTypedAndClosesWithoutAQuestion) {
    const auto form = office.openComponent("report", "orders");
    EXPECT_EQ(form.focused(), "startdate");
    form.type("1.3.26").type("number", "A-1").press("btnprint");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].formId, "SPECORDERS");
    EXPECT_EQ(offered[0].reportPara,
              (Record{{"startdate", QDate(2026, 3, 1)}, {"enddate", QDate(2026, 3, 5)}, {"number", "A-1"}}));

    offered.clear();
    // February has no 31st, so no offer may reach the spy.
    form.fill("enddate", "31.02.2026").press("btnprint");
    EXPECT_TRUE(offered.empty());
    form.close();
    EXPECT_FALSE(form.isOpen());
}

TEST_F(ParameterForm, WritesTheRowsOfThePeriodIntoASpreadsheet) {
    // The dates are left at their defaults, so the period is the single day 5 March: A-1 of the
    // 4th stays out and A-2 is written.
    addOrder("A-1", {}, {{orders.day, QDate(2026, 3, 4)}});
    addOrder("A-2", {}, {{orders.day, QDate(2026, 3, 5)}});
    script().chooseFile("nalozi.xls");
    office.openComponent("report", "orders").press("->XLS");
    EXPECT_EQ(readWorkbook("nalozi.xls").first().rows, (QList<QList<Value>>{{"number"}, {"A-2"}}));
}

} // namespace
} // namespace vestar
