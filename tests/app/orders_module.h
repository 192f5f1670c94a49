#pragma once

// A small module with a header, items, an embedded table and a report, built as a real one is.

#include "app/editor/item_frame.h"
#include "framework/component/print_data.h"
#include "framework/tree/task.h"
#include "platform/schema/table.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {

struct Orders : Table {
    Orders() : Table("orders") {}
    Text number{this, "number", 10, {.caption = "Broj", .mustBeUnique = true}};
    Date day{this, "day", {.caption = "Datum"}};
    Text ctycode{this, "ctycode", 2, {.caption = "Zemlja", .lookup = {"DRZAVE_ID", "isoa2"}, .mustBeInLookup = true}};
    Text ctyname{this, "ctyname", 40, {.caption = "Naziv zemlje"}};
    Number total{this, "total", 12, 2, {.caption = "Ukupno"}};
    Text pin{this, "pin", 8, {.caption = "PIN", .secret = true}};
};

struct OrderLines : Table {
    OrderLines() : Table("orderlines") {}
    Integer itemnum{this, "itemnum", {.caption = "Rb"}};
    Text goods{this, "goods", 30, {.caption = "Roba"}};
    Text origin{this, "origin", 2, {.caption = "Podrijetlo", .lookup = {"DRZAVE_ID", "isoa2"}, .mustBeInLookup = true}};
    Number amount{this, "amount", 12, 2, {.caption = "Iznos"}};
    Memo marks{this, "marks"};
};

extern const Orders orders;
extern const OrderLines orderlines;

void installOrders(Registry& registry);

class OrdersOffice : public testing::Test {
protected:
    OrdersOffice();

    /// Stores an order with a line for each of the goods, of 10,00 each.
    static void addOrder(const QString& number, const QStringList& goods = {}, const Record& more = {});
    static QStringList storedGoods();
    Screen openList() { return office.openComponent("viewer", "orders"); }

    Office office{{.module = installOrders}};

public:
    /// What the list was asked to do with its G2B buttons, and what the print manager was last offered.
    static inline QList<Task> g2bTasks;
    static inline PrintData offered;
    /// How the editor's items behave; each test starts with the defaults.
    static inline ItemFrameOptions itemOptions;
};

} // namespace vestar
