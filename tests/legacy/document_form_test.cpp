/*
 * Drives a two-level receipt form through its toolbars, keys and fields, and checks both what it
 * shows and what reaches the database. The fixture stores two receipts with items and opens a
 * header cursor and an item cursor in one session; the item query takes the current header's
 * number as its parameter. Form and tests share these cursors, so a test moves the header cursor
 * directly and expects the grid and its totals to follow. Stored rows are read back by separate
 * selects, so unsaved edits don't count.
 */
#include "controls/containers/page_frame.h"
#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "data/settings/setting_store.h"
#include "framework/component/registry.h"
#include "legacy/forms/document_form.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/init_string.h"
#include "legacy/grids/totals_footer.h"
#include "legacy/users/sign_in.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QHeaderView>

namespace vestar {
namespace {

struct Receipts : Table {
    Receipts() : Table("primke") {}
    Text broj{this, "broj", 8, {.caption = "Broj"}};
    Text opis{this, "opis", 30, {.caption = "Opis"}};
    Text korisnik{this, "korisnik", 60};
    Text tip_upd{this, "tip_upd", 1};
    DateTime datum_upd{this, "datum_upd"};
};
const Receipts primke;

struct ReceiptItems : Table {
    ReceiptItems() : Table("primke_st") {}
    Text broj{this, "broj", 8};
    Text naziv{this, "naziv", 30, {.caption = "Naziv"}};
    Number kolicina{this, "kolicina", 10, 2, {.caption = "Količina"}};
    Number iznos{this, "iznos", 12, 2, {.caption = "Iznos"}};
};
const ReceiptItems primkeSt;

void installReceipts(Registry& registry) {
    registry.addTables({&primke, &primkeSt, &q7sett});
}

/// A goods receipt: its number and description above, its items below.
struct ReceiptForm : DocumentForm {
    TextField number{FieldSource("primke", primke.broj)};
    TextField description{FieldSource("primke", primke.opis)};
    TextField name{FieldSource("stavke", primkeSt.naziv)};
    TextField quantity{FieldSource("stavke", primkeSt.kolicina)};
    TextField amount{FieldSource("stavke", primkeSt.iznos)};

    ReceiptForm(DataCursor& headers, DataCursor& items, const LegacyUser* user, bool totals = true)
        : DocumentForm(headers, items, user) {
        // The header tests look the number up by this object name; the form enables it for a new
        // header and locks it when an existing one is edited.
        number.setObjectName("brojdokset1");
        calctotal = totals;
        setHeaderColumns("primke.broj#Broj;opis#Opis#200");
        setItemColumns("stavke.naziv#Naziv#200;kolicina#Količina;iznos#Iznos", {"kolicina", "iznos"});
        setHeaderPage(Form{number, description});
        setItemPanel(Form{name, quantity, amount});
        // New items get this fixed receipt number, whichever header is current, so a test that
        // adds items must stand on P1.
        tool_stav().cdefaultvalue = "broj=\"P1\"";
        calculate_sta = [this] { ++calculated; };
    }
    int calculated = 0;
};

// Members are built in order and destroyed in reverse: the office comes first since the
// constructor body writes to its database, and the session precedes the cursors made in it. The
// forms get a pointer to `user`, which outlives them because the tests hold their forms in local
// variables.
struct DocumentForms : testing::Test {
    DocumentForms() {
        insertRow(db(), primke, {{primke.broj, "P1"}, {primke.opis, "Voće"}});
        insertRow(db(), primke, {{primke.broj, "P2"}, {primke.opis, "Povrće"}});
        // Each item has quantity 1, and the amounts give the expected totals: 10 + 20 = 30 for P1
        // and 7 for P2.
        for (const auto& [receipt, name, amount] :
             {std::tuple{"P1", "Ananas", 10}, {"P1", "Banane", 20}, {"P2", "Cikla", 7}})
            insertRow(db(), primkeSt,
                      {{primkeSt.broj, receipt},
                       {primkeSt.naziv, name},
                       {primkeSt.kolicina, 1_d},
                       {primkeSt.iznos, Decimal(amount)}});
        headers.sqlParser("SELECT * FROM primke ORDER BY broj");
        headers.updateTable = "primke";
        headers.keyField = "uq_id";
        headers.initCa();
        // The parameter is read from the current row of the `primke` cursor, so the headers have
        // to be open before this query runs. With P1 current it yields Ananas and Banane, in the
        // order they were inserted.
        items.sqlParser("SELECT * FROM primke_st WHERE broj = ?primke.broj ORDER BY uq_id");
        items.updateTable = "primke_st";
        items.keyField = "uq_id";
        items.initCa();
    }

    std::unique_ptr<ReceiptForm> open(bool totals = true) {
        auto form = std::make_unique<ReceiptForm>(headers, items, &user, totals);
        form->resize(700, 600);
        form->show();
        form->refresh_stavke();
        return form;
    }
    QStringList storedItems(const QString& receipt) {
        QStringList names;
        for (const Record& row :
             select(primkeSt).where(equals(primkeSt.broj, receipt)).orderBy(primkeSt.uq_id).rows(db()))
            names << row[primkeSt.naziv];
        return names;
    }

    Office office{{.module = installReceipts}};
    DataSession session;
    DataCursor headers{session, "primke"};
    DataCursor items{session, "stavke"};
    LegacyUser user{.ckorisnik = "ANA"};
};

TEST_F(DocumentForms, TheItemsFollowTheHeaderAndTheirTotalsFollowTheItems) {
    auto form = open();
    // This Screen hides the fixture's item cursor of the same name for the rest of the test.
    Screen items = Screen(form.get()).within("stavke");
    EXPECT_EQ(items.column("Naziv"), QStringList({"Ananas", "Banane"}));
    EXPECT_EQ(form->gridfooter1()->shown("iznos"), "30,00");
    EXPECT_EQ(form->gridfooter1()->shown("naziv"), "UKUPNO");
    // Nothing is called on the form here: moving the cursor alone has to bring P2's item and its
    // total of 7.
    headers.cursor().next();
    EXPECT_EQ(items.column("Naziv"), QStringList{"Cikla"});
    EXPECT_EQ(form->gridfooter1()->shown("iznos"), "7,00");

    auto plain = open(false);
    EXPECT_EQ(plain->gridfooter1(), nullptr);
    plain->calculate_all_stav();
}

TEST_F(DocumentForms, TheItemColumnsThatTheOperatorMovedStayWhenTheItemsOfAnotherHeaderAreShown) {
    auto form = open();
    QHeaderView& header = *form->stavke().horizontalHeader();
    // Takes the third column, Iznos, to the front. The logical indexes stay as they were, so the
    // loop below maps each visual position back to its column before it reads the caption.
    header.moveSection(2, 0);
    headers.cursor().next();
    QStringList order;
    for (int visual = 0; visual < header.count(); ++visual)
        order << form->stavke().headerCaption(header.logicalIndex(visual));
    EXPECT_EQ(order, (QStringList{"Iznos", "Naziv", "Količina"}));
    EXPECT_EQ(Screen(form.get()).within("stavke").column("Naziv"), QStringList{"Cikla"});
}

TEST_F(DocumentForms, SavingANewItemOpensTheNextUntilTheOperatorCancels) {
    auto form = open();
    Screen screen(form.get());
    screen.within("tool_stav").press("add");
    EXPECT_TRUE(form->unos_stavke().isVisible());
    EXPECT_FALSE(form->tool_zag().isVisible());
    EXPECT_FALSE(form->stavke().isEnabled());
    screen.fill({{"naziv", "Dinje"}, {"kolicina", "2"}, {"iznos", "5"}});
    screen.within("unos_stavke").press("Snimi");
    EXPECT_EQ(storedItems("P1"), QStringList({"Ananas", "Banane", "Dinje"}));
    EXPECT_EQ(form->calculated, 1);
    EXPECT_TRUE(form->unos_stavke().isVisible()); // the next blank item
    // Two items from the fixture, the saved Dinje and the blank row make four. The blank one adds
    // nothing to the total: 10 + 20 + 5 = 35.
    EXPECT_EQ(items.cursor().count(), 4);
    EXPECT_EQ(form->gridfooter1()->shown("iznos"), "35,00");

    screen.key("Ctrl+N, Ctrl+B"); // no hot keys while an item is entered
    EXPECT_EQ(items.cursor().count(), 4);
    // Escape drops the blank row, so the count goes from 4 to 3, and closes the item panel but not
    // the form.
    screen.key("Escape");
    EXPECT_FALSE(form->unos_stavke().isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(items.cursor().count(), 3);
    EXPECT_TRUE(form->tool_stav().isVisible());

    // An edited item closes the panel when it is saved.
    items.cursor().first();
    screen.within("tool_stav").press("edit");
    screen.fill("naziv", "Ananas zreli");
    screen.within("unos_stavke").press("Snimi");
    EXPECT_FALSE(form->unos_stavke().isVisible());
    EXPECT_EQ(storedItems("P1"), QStringList({"Ananas zreli", "Banane", "Dinje"}));
}

TEST_F(DocumentForms, DeletingTheCurrentItemLeavesThePointerOnTheLast) {
    auto form = open();
    items.cursor().first();
    // The answer has to be in place before the key is sent, because the deletion asks its question
    // at once.
    script().answer("Sigurni ste da želite obrisati zapis ?", "Da");
    Screen(form.get()).key("Ctrl+B");
    EXPECT_EQ(storedItems("P1"), QStringList{"Banane"});
    EXPECT_EQ(items.cursor().value("naziv"), "Banane");
    EXPECT_EQ(form->gridfooter1()->shown("iznos"), "20,00");
}

TEST_F(DocumentForms, AHeaderIsEnteredInPlaceAndItsNumberKeptWhenItIsChanged) {
    auto form = open();
    Screen screen(form.get());
    screen.within("tool_zag").press("add");
    EXPECT_EQ(form->pageframe_zag().activePage(), "Page2");
    EXPECT_FALSE(form->tool_stav().isVisible());
    EXPECT_TRUE(screen.enabled("brojdokset1"));
    screen.fill({{"brojdokset1", "P3"}, {"opis", "Meso"}});
    screen.within("Page2").press("Snimi");
    EXPECT_EQ(form->pageframe_zag().activePage(), "Page1");
    EXPECT_TRUE(form->tool_stav().isVisible());
    EXPECT_EQ(select(primke).where(equals(primke.broj, "P3")).rows(db()).value(0)[primke.tip_upd], "U");
    EXPECT_TRUE(Screen(form.get()).within("stavke").column("Naziv").isEmpty());

    headers.cursor().first();
    screen.within("tool_zag").press("edit");
    EXPECT_FALSE(screen.enabled("brojdokset1"));
    screen.fill("opis", "Svježe voće");
    screen.within("Page2").press("Odustajem");
    // Cancelling puts the cursor's own value back, not just the field's, and the items of P1 stay
    // listed.
    EXPECT_EQ(headers.cursor().value("opis"), "Voće");
    EXPECT_EQ(Screen(form.get()).within("stavke").column("Naziv"), QStringList({"Ananas", "Banane"}));
    EXPECT_FALSE(screen.enabled("opis"));
}

} // namespace
} // namespace vestar
