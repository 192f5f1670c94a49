#include "support/office.h"

#include <QPushButton>

namespace vestar {
namespace {

/// The items of one kind of document, in its editor.
struct ItemList {
    const char* name;
    std::function<Screen(Office&)> open; ///< the editor of a sample document with two items or more
    const char* page;                    ///< that holds the items
    const char* frame;
    const char* field; ///< of the item's form, with a value that changes it
    const char* value;
    const char* headField; ///< of the document's own, outside its items, with a value that changes it
    const char* headValue;
    /// Whether the list can be turned to while a stored item has unsaved changes.
    bool listOpenWhileChanged;
    const char* buttons = "cmditem"; ///< the names of the item's buttons begin so
    const char* edition = "VESTAR";
    bool deletesByButton = true;
    const char* grid = nullptr; ///< of the item's form, where it has one
    /// Whether Ctrl+S in that grid saves the item, as in the list and the fields, rather than the document.
    bool gridSavesItem = true;

    QString button(const char* action) const { return QString(buttons) + action; }
};

void PrintTo(const ItemList& list, std::ostream* out) {
    *out << list.name;
}

Screen firstOf(Office& office, const QString& entry) {
    return office.open(entry).press("cmdedit");
}

struct ItemFrames : testing::TestWithParam<ItemList> {
    Office office{{.rows = Rows::Sample, .edition = GetParam().edition}};
};

// In every editor an item goes by the delete button of its list, which Ctrl+Shift+B presses and whose tooltip shows
// it, after the item's question. Ctrl+B, the key that deletes a whole document from its list, deletes no item.
TEST_P(ItemFrames, CtrlShiftBPressesTheItemsDeleteButtonAndCtrlBNone) {
    const ItemList& row = GetParam();
    if (!row.deletesByButton)
        GTEST_SKIP() << "its items are dropped by emptying them";
    const Screen items = row.open(office).page(row.page).within(row.frame).page("Pregled");
    const int count = items.rows();
    const QString button = row.button("delete");
    EXPECT_TRUE(items.control<QPushButton>(button).toolTip().contains("Ctrl+Shift+B"))
        << items.control<QPushButton>(button).toolTip().toStdString();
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

// A stored item that is being changed is left only by its save or revert. Where its list stays open to be looked at,
// the list keeps to that item and neither its buttons nor its keys add, open or delete another.
TEST_P(ItemFrames, AChangedItemKeepsItsListToItselfOrClosesIt) {
    const ItemList& row = GetParam();
    const Screen items = row.open(office).page(row.page).within(row.frame);
    const auto list = [&] { return items.page("Pregled").within("pgview"); };
    const int count = list().rows();
    ASSERT_GE(count, 2);
    list().select(1).press(row.button("edit"));
    items.fill(row.field, row.value);
    EXPECT_TRUE(items.enabled(row.button("save")));
    ASSERT_EQ(items.enabled("Pregled"), row.listOpenWhileChanged);

    if (row.listOpenWhileChanged) {
        list().select(0);
        EXPECT_EQ(list().currentRow(), 1) << "the list keeps to the changed item";
        for (const char* action : {"new", "edit", "delete"})
            EXPECT_FALSE(list().enabled(row.button(action))) << action;
        list().key("Ctrl+N, Ctrl+I, Ctrl+Shift+B"); // a question would fail here
        EXPECT_EQ(list().rows(), count);
        EXPECT_EQ(items.currentPage(), "Pregled");
        EXPECT_EQ(items.page("pgedit").text(row.field), row.value) << "the change stays";
    }
    items.press(row.button("revert"));
    EXPECT_TRUE(items.enabled("Pregled"));
    EXPECT_EQ(list().select(0).currentRow(), 0);
}

// Among the items Ctrl+S saves the item alone, and with nothing of the item to save it does nothing: what was changed
// beside the items waits for the document's own save, from its own fields.
TEST_P(ItemFrames, CtrlSAmongTheItemsSavesTheItemAlone) {
    const ItemList& row = GetParam();
    const Screen editor = row.open(office).fill(row.headField, row.headValue);
    const Screen items = editor.page(row.page).within(row.frame);
    const auto list = [&] { return items.page("Pregled").within("pgview"); };
    list().select(0).key("Ctrl+S");
    EXPECT_TRUE(editor.enabled("cmdsave")) << "the document was saved from the item list";

    list().select(0).press(row.button("edit"));
    items.fill(row.field, row.value).focus(row.field).key("Ctrl+S");
    EXPECT_FALSE(items.enabled(row.button("save"))) << "the item is saved";
    EXPECT_TRUE(items.enabled("Pregled"));
    EXPECT_TRUE(editor.enabled("cmdsave")) << "the document was saved with the item";
    items.key("Ctrl+S");
    EXPECT_TRUE(editor.enabled("cmdsave")) << "the document was saved from the item's field";

    editor.focus(row.headField).key("Ctrl+S");
    EXPECT_FALSE(editor.enabled("cmdsave"));
    EXPECT_EQ(editor.text(row.headField), row.headValue);
}

// Ctrl+S in a grid of the item's form is the item's save, or where the frame says so the document's, which then waits
// for the item's and keeps the item's change.
TEST_P(ItemFrames, CtrlSInAGridOfTheItemsFormIsTheItemsSaveOrTheDocuments) {
    const ItemList& row = GetParam();
    if (!row.grid)
        GTEST_SKIP() << "its item's form has no grid";
    const Screen editor = row.open(office);
    const Screen items = editor.page(row.page).within(row.frame);
    items.page("Pregled").within("pgview").select(0).press(row.button("edit"));
    items.fill(row.field, row.value);
    if (!row.gridSavesItem)
        script().expectMessage("Snimite imenovanje !");
    items.focus(row.grid).key("Ctrl+S");
    EXPECT_EQ(items.enabled(row.button("save")), !row.gridSavesItem);
    EXPECT_EQ(items.enabled("Pregled"), row.gridSavesItem || row.listOpenWhileChanged);
    EXPECT_EQ(items.text(row.field), row.value);
}

// An item added and left untouched is no change, as an untouched new document is none: neither "Snimi" is offered,
// Ctrl+S stores nothing of it, the document's save leaves it out, and the editor then closes without asking.
TEST_P(ItemFrames, AnUntouchedNewItemIsNeitherOfferedToBeSavedNorStored) {
    const ItemList& row = GetParam();
    const Screen editor = row.open(office);
    const Screen items = editor.page(row.page).within(row.frame);
    const int count = items.page("Pregled").rows();
    items.page("Pregled").within("pgview").select(0).key("Ctrl+N");
    EXPECT_FALSE(items.enabled(row.button("save")));
    EXPECT_TRUE(items.enabled(row.button("revert")));
    EXPECT_FALSE(editor.enabled("cmdsave"));
    items.key("Ctrl+S");
    EXPECT_FALSE(items.enabled(row.button("save")));

    editor.fill(row.headField, row.headValue).key("Ctrl+S");
    EXPECT_FALSE(editor.enabled("cmdsave"));
    EXPECT_EQ(items.page("Pregled").rows(), count);
    editor.key("Esc"); // a question would fail here
    EXPECT_FALSE(editor.isOpen());
}

/// With one more item, as its list's new button and the item's save store it.
Screen withOneMore(const Screen& editor, const char* page, const Record& item) {
    editor.page(page).press("pgview/cmditemnew").fill(item).press("cmditemsave");
    return editor;
}

/// The sample import declaration of two items, each of its own invoice line.
Screen heaters(Office& office) {
    return office.open("AIS - pregled").select(1).press("cmdedit");
}

// The documents whose editors check them ("Provjeri").
const ItemList transitDeclaration{"TransitDeclaration",
                                  [](Office& o) { return firstOf(o, "NCTS"); },
                                  "Imenovanja",
                                  "items",
                                  "goodsdesc",
                                  "Perilice rublja",
                                  "declplace",
                                  "Sesvete",
                                  false,
                                  "cmditem",
                                  "VESTAR",
                                  true,
                                  "ctlitempackagesgrid"};
const ItemList importDeclaration{
    "ImportDeclaration", heaters, "Imenovanja", "items",  "fldgoodsdesc", "Grijači vode",       "ctldeclplace",
    "Sesvete",           true,    "cmditem",    "VESTAR", true,           "ctlitempackagesgrid"};
const ItemList intrastatDeclaration{
    "IntrastatDeclaration",
    [](Office& o) {
        return withOneMore(firstOf(o, "Intrastat obrasci"), "Stavke",
                           {{"cn8code", "73182200"}, {"ctyorigcode", "AT"}, {"nettomass", 7}, {"goodsinvvalue", 150}});
    },
    "Stavke",
    "items",
    "goodsdesc",
    "Podloške",
    "declplace",
    "Sesvete",
    true,
    "cmditem",
    "MIRDAN"};

struct ItemChecks : ItemFrames {};

// The document's check weighs what its save stores. An item added and left untouched is no change and is not stored,
// so the check leaves it out: its findings stay as they were, and no item is counted beside the header's total. Once
// something is typed into it, it is checked with the rest.
TEST_P(ItemChecks, AnUntouchedNewItemIsLeftOutOfTheDocumentsCheck) {
    const ItemList& row = GetParam();
    const Screen editor = row.open(office);
    const auto check = [&] {
        QStringList found;
        office.onDialog([&](Screen result) {
            for (int line = 0; line < result.rows(); ++line)
                found << result.cell(line, "Kod") + ' ' + result.cell(line, "Opis greške/upozorenja/obavijesti") +
                             " @ " + result.cell(line, "Mjesto greške");
            result.press("Zatvori");
        });
        editor.press("cmdvalidateall");
        return found;
    };
    const QStringList before = check();
    const Screen items = editor.page(row.page).within(row.frame);
    items.page("Pregled").within("pgview").select(0).key("Ctrl+N");
    EXPECT_EQ(check(), before);

    items.fill(row.field, row.value);
    EXPECT_NE(check(), before) << "an item being entered is checked";
}

INSTANTIATE_TEST_SUITE_P(Editors, ItemChecks,
                         testing::Values(transitDeclaration, importDeclaration, intrastatDeclaration),
                         [](const testing::TestParamInfo<ItemList>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Editors, ItemFrames,
    testing::Values(transitDeclaration, importDeclaration,
                    ItemList{"ImportInvoice", heaters, "Faktura", "invitems", "ctlinvitemgoodsdesc", "Grijači vode",
                             "ctldeclplace", "Sesvete", true, "cmdinvitem"},
                    ItemList{"UnloadingRemarks", [](Office& o) { return firstOf(o, "Bilješke o istovaru"); },
                             "Imenovanja", "items", "ctlunlitemgoods/goodsdesc", "Stolovi", "idtrmdep", "ZG 1111-AA",
                             false, "cmditem", "VESTAR", true, "ctlunlitemdeclpackagesgrid", false},
                    ItemList{"SanitaryRequest",
                             [](Office& o) {
                                 return withOneMore(firstOf(o, "Sanitarni zahtjevi"), "Imenovanja",
                                                    {{"goodsdesc", "Jabuke"}, {"nettomass", "1234,56"}});
                             },
                             "Imenovanja", "items", "goodsdesc", "Kruške", "docplace", "Osijek", false},
                    ItemList{"Invoice", [](Office& o) { return firstOf(o, "Računi"); }, "Račun", "pgitem", "tekst",
                             "Vaganje", "docplace", "Sesvete", false, "cmditem", "VESTAR", false},
                    intrastatDeclaration,
                    ItemList{"IntrastatInvoice", [](Office& o) { return firstOf(o, "Računi za INTRASTAT obrazac"); },
                             "Stavke", "lines", "goodsdesc", "Kutije", "docplace", "Sesvete", false, "cmditem",
                             "MIRDAN"},
                    ItemList{"ConsolidatedShipment", [](Office& o) { return firstOf(o, "Zbirne pošiljke - prijem"); },
                             "Pošiljke", "consignments", "id_pojpos", "K-9", "issuerrep", "Marta Perić", true,
                             "cmditem", "DORVALENA", true, "ctlfakvripos"},
                    ItemList{"Contract", [](Office& o) { return firstOf(o, "Ugovori"); }, "Pošiljke", "services",
                             "tekst", "Carinjenje", "napomena", "Plaćanje unaprijed", true, "cmditem", "DORVALENA",
                             true, "browsegrid1"}),
    [](const testing::TestParamInfo<ItemList>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vestar
