#include "support/office.h"

#include <QPushButton>

namespace vestar {
namespace {

struct ItemList {
    const char* name;
    std::function<Screen(Office&)> open; ///< the editor of a sample document with an item or more
    const char* page;                    ///< that holds the items
    const char* frame;
    const char* button = "cmditemdelete";
    const char* edition = "VESTAR";
};

void PrintTo(const ItemList& list, std::ostream* out) {
    *out << list.name;
}

Screen firstOf(Office& office, const QString& entry) {
    return office.open(entry).press("cmdedit");
}

struct ItemDelete : testing::TestWithParam<ItemList> {
    Office office{{.rows = Rows::Sample, .edition = GetParam().edition}};
};

// The Intrastat form's items, the Intrastat invoice's lines and a contract's services are tried beside their own
// tests. In every editor an item goes by the delete button of its list, which Ctrl+Shift+B presses and whose tooltip
// shows it, after the item's question. Ctrl+B, the key that deletes a whole document from its list, deletes no item.
TEST_P(ItemDelete, CtrlShiftBPressesTheItemsDeleteButtonAndCtrlBNone) {
    const ItemList& row = GetParam();
    const Screen items = row.open(office).page(row.page).within(row.frame).page("Pregled");
    const int count = items.rows();
    ASSERT_GT(count, 0);
    EXPECT_TRUE(items.control<QPushButton>(row.button).toolTip().contains("Ctrl+Shift+B"))
        << items.control<QPushButton>(row.button).toolTip().toStdString();
    EXPECT_EQ(items.sharedKeys(), QStringList());

    items.select(0).key("Ctrl+B"); // a question would fail here
    EXPECT_EQ(items.rows(), count);
    script().answer("obrisati stavku", "Ne");
    items.select(0).key("Ctrl+Shift+B");
    EXPECT_EQ(items.rows(), count);
    script().answer("obrisati stavku", "Da");
    items.select(0).key("Ctrl+Shift+B");
    EXPECT_EQ(items.rows(), count - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, ItemDelete,
    testing::Values(
        ItemList{"TransitDeclaration", [](Office& o) { return firstOf(o, "NCTS"); }, "Imenovanja", "items"},
        ItemList{"ImportDeclaration", [](Office& o) { return firstOf(o, "AIS - pregled"); }, "Imenovanja", "items"},
        ItemList{"ImportInvoice", [](Office& o) { return firstOf(o, "AIS - pregled"); }, "Faktura", "invitems",
                 "cmdinvitemdelete"},
        ItemList{"UnloadingRemarks", [](Office& o) { return firstOf(o, "Bilješke o istovaru"); }, "Imenovanja",
                 "items"},
        ItemList{"SanitaryRequest", [](Office& o) { return o.open("NCTS").press("SAN").choose("doctype", "Hrana"); },
                 "Imenovanja", "items"},
        ItemList{"ConsolidatedShipment", [](Office& o) { return firstOf(o, "Zbirne pošiljke - prijem"); }, "Pošiljke",
                 "consignments", "cmditemdelete", "DORVALENA"}),
    [](const testing::TestParamInfo<ItemList>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vestar
