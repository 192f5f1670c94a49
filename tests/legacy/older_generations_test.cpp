/*
 * Drives three older kinds of form over the same partners: a paged form that edits in place, a
 * table form set and a document form set that both edit on a separate entry form. The base fixture
 * loads the cursor and opens the paged form; the FormSets template hides that form and opens a set
 * on the same cursor instead, so that the shared tests run once for either set. Tests act through
 * a Screen, script each message before the step that raises it, and compare the cursor with what
 * the database holds. The export form is replaced by one that records its parameters.
 */
#include "controls/containers/page_frame.h"
#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "framework/component/component.h"
#include "framework/component/registry.h"
#include "legacy/forms/document_form_set.h"
#include "legacy/forms/entry_forms.h"
#include "legacy/forms/paged_table_form.h"
#include "legacy/forms/table_form_set.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/init_string.h"
#include "legacy/shell_parts/main_form.h"
#include "legacy/users/sign_in.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QLayout>
#include <QMainWindow>

namespace vestar {
namespace {

struct Partners : Table {
    Partners() : Table("partneri") {}
    // The captions given here are not needed by the forms below, which name their columns in the
    // text passed to setColumns and setHeaderColumns.
    Text sifra{this, "sifra", 8, {.caption = "Šifra"}};
    Text naziv{this, "naziv", 30, {.caption = "Naziv"}};
    Text mjesto{this, "mjesto", 30};
    Text napomena{this, "napomena", 60};
    Text korisnik{this, "korisnik", 60};
    Text tip_upd{this, "tip_upd", 1};
    DateTime datum_upd{this, "datum_upd"};
};
const Partners partneri;

struct Contacts : Table {
    Contacts() : Table("kontakti") {}
    Text sifra{this, "sifra", 8};
    Text ime{this, "ime", 30};
    Number iznos{this, "iznos", 12, 2};
};
const Contacts kontakti;

/// A partner's card on three pages after the list.
struct PartnerForm : PagedTableForm {
    // The fields are bound by the cursor's alias, so the adapter given to the form has to be
    // called partneri.
    TextField code{FieldSource("partneri", partneri.sifra)};
    TextField name{FieldSource("partneri", partneri.naziv)};
    TextField town{FieldSource("partneri", partneri.mjesto)};
    TextField note{FieldSource("partneri", partneri.napomena)};

    PartnerForm(DataCursor& adapter, const LegacyUser* user) : PagedTableForm(adapter, user) {
        setColumns("partneri.sifra#Šifra;naziv#Naziv#200");
        setDetailPage(Form{code, name});
        addPage(Page{"Page3", "Adresa", Form{town}});
        addPage(Page{"Page4", "Napomena", Form{note}});
        // A new row starts with this town. The entry test leaves the town alone and finds Rijeka
        // stored.
        cdefaultvalue = "mjesto=\"Rijeka\"";
    }
};

struct OlderGenerations : testing::Test {
    OlderGenerations() {
        for (const auto& [code, name] : {std::pair{"P1", "Luka d.d."}, {"P2", "Brod d.o.o."}})
            insertRow(db(), partneri, {{partneri.sifra, code}, {partneri.naziv, name}});
        // Sorting by code makes P1 row 0 and P2 the last row, which the tests use when they select
        // a row or give up a new one.
        adapter.sqlParser("SELECT * FROM partneri ORDER BY sifra");
        adapter.updateTable = "partneri";
        adapter.keyField = "uq_id";
        adapter.initCa();
        form = std::make_unique<PartnerForm>(adapter, &user);
        // The form is sized, shown and its list focused before any test, because the tests send
        // their shortcuts straight to it.
        form->resize(600, 400);
        form->show();
        form->grid().setFocus();
        screen = std::make_unique<Screen>(form.get());
    }

    // Reads the row from the database and not from the cursor, so it shows what was really written
    // and not an edit that is still pending.
    Record stored(const QString& code) {
        return select(partneri).where(equals(partneri.sifra, code)).rows(db()).value(0);
    }
    /// Whether each field on the detail pages can be typed in, looked at page by page, and the list used.
    std::vector<bool> editable() const {
        // Looking at a field means turning to its page, so the page that was current is remembered
        // and restored at the end. The result lists sifra, mjesto, napomena and then the list:
        // false, false, false, true when idle, and the reverse during an entry.
        const QString current = screen->currentPage();
        std::vector<bool> states;
        for (const auto& [page, field] :
             {std::pair{"Pregled", "sifra"}, {"Adresa", "mjesto"}, {"Napomena", "napomena"}})
            states.push_back(screen->page(page).enabled(field));
        states.push_back(screen->enabled("Sgrid1"));
        screen->page(current);
        return states;
    }

    static void install(Registry& registry) {
        registry.addTables({&partneri, &kontakti});
        // Stands in for the export form: it keeps the parameters it was opened with and returns an
        // empty component. appsrch gets no such form, so that tests can expect the message for a
        // form that is not registered.
        registry.addForm("exportdata", [](const Record& parameters) {
            exported() = parameters;
            return Component();
        });
    }
    static Record& exported() {
        // A static local lives for the whole run and not for one test, which is why FormSets
        // clears it before use.
        static Record parameters;
        return parameters;
    }

    // Members are destroyed from the bottom up, so the screen goes before the form it looks at,
    // and the form before the cursor and the user that it was given.
    Office office{{.module = install}};
    DataSession session;
    DataCursor adapter{session, "partneri"};
    LegacyUser user{.ckorisnik = "ANA"};
    std::unique_ptr<PartnerForm> form;
    std::unique_ptr<Screen> screen;
};

TEST_F(OlderGenerations, AnOperatorEntersARowInPlaceOnEveryDetailPage) {
    const Screen& screen = *this->screen;
    EXPECT_EQ(screen.pages(), QStringList({"Lista", "Pregled", "Adresa", "Napomena"}));
    EXPECT_EQ(editable(), std::vector({false, false, false, true}));
    EXPECT_FALSE(screen.shows("Snimi"));

    // Starting an entry turns to the first detail page, unlocks the fields on all three and locks
    // the list, so the current row cannot be changed from the list under a half-typed entry.
    screen.key("Ctrl+N");
    EXPECT_EQ(screen.currentPage(), "Pregled");
    EXPECT_EQ(editable(), std::vector({true, true, true, false}));
    EXPECT_FALSE(form->options().isVisible());
    EXPECT_FALSE(screen.enabled("novi"));
    // The code and name are on one page and the note on another, and one Snimi stores them
    // together. The page with the town is never opened, so its value can only come from
    // cdefaultvalue.
    screen.fill("sifra", "P3").fill("naziv", "Pilot j.d.o.o.").page("Napomena").fill("napomena", "gotovina");
    screen.press("Snimi");
    EXPECT_EQ(stored("P3")[partneri.naziv], "Pilot j.d.o.o.");
    EXPECT_EQ(stored("P3")[partneri.mjesto], "Rijeka");
    EXPECT_EQ(stored("P3")[partneri.napomena], "gotovina");
    EXPECT_EQ(stored("P3")[partneri.tip_upd], "U");
    EXPECT_EQ(editable(), std::vector({false, false, false, true}));
    EXPECT_FALSE(screen.shows("Snimi"));
    EXPECT_TRUE(screen.enabled("novi"));

    screen.key("Ctrl+I").page("Adresa").fill("mjesto", "Split").press("Snimi");
    EXPECT_EQ(stored("P3")[partneri.mjesto], "Split");
    EXPECT_EQ(stored("P3")[partneri.tip_upd], "I");

    // Esc ends an entry without a word and leaves the form open.
    screen.key("Ctrl+I").page("Adresa").fill("mjesto", "Zadar").key("Escape");
    EXPECT_TRUE(screen.isOpen());
    // Zadar was typed but not stored, so Split, the last stored town, is back in the cursor.
    EXPECT_EQ(form->cursor().value("mjesto"), "Split");
    EXPECT_EQ(editable(), std::vector({false, false, false, true}));
}

TEST_F(OlderGenerations, AFailedSaveSaysWhyRevertsTheRowAndStillEndsTheEntry) {
    const Screen& screen = *this->screen;
    screen.select(0).key("Ctrl+I").fill("naziv", "Luka Rijeka d.d.");
    // With the table renamed the write has nowhere to go and fails. The name is restored right
    // after the save, before anything else needs the table.
    db().execute(Sql("ALTER TABLE partneri RENAME TO partneri_stari"));
    // The text has to match to the last character: here it ends in a line break, which the message
    // of the form sets does not have.
    script().answer(" Podatak postoji promjena nije snimljena ! \n", "Ok");
    screen.press("Snimi");
    db().execute(Sql("ALTER TABLE partneri_stari RENAME TO partneri"));
    EXPECT_EQ(form->cursor().value("naziv"), "Luka d.d.");
    // Reverting clears the pending change as well as the value; otherwise the failed edit could go
    // out with a later save.
    EXPECT_FALSE(form->cursor().hasPendingChanges());
    EXPECT_EQ(editable(), std::vector({false, false, false, true}));
    EXPECT_FALSE(screen.shows("Snimi"));
}

TEST_F(OlderGenerations, AUserWhoMayNotChangeTheTableCannotEnterARow) {
    const Screen& screen = *this->screen;
    // The form was given the user's address, so a change made after it was opened still counts.
    // Naming a table in tableprop bars the user from changing it.
    user.tableprop = "partneri";
    script().expectMessage("Korisnik nema dozvole mjenjati podatke u tabeli  partneri");
    screen.key("Ctrl+N");
    // The refusal comes before a row is appended: the count stays at the two stored partners and
    // no field is unlocked.
    EXPECT_EQ(form->cursor().count(), 2);
    EXPECT_EQ(editable(), std::vector({false, false, false, true}));
}

TEST_F(OlderGenerations, AFormSetStopsAtEitherEndAndExportsOnlyWhatItIsGiven) {
    // The set shares the adapter with the paged form, which is hidden so that only the set is on
    // the screen.
    form->hide();
    // The set sorts by name although the query sorts by code, so Brod, which is P2, comes before
    // Luka, which is P1. The steps below count on this order.
    TableFormSet set(adapter, &user, {.lookuporder = "naziv"});
    set.setColumns("partneri.sifra#Šifra;naziv#Naziv#200");
    set.show();
    set.grid().setFocus();
    const Screen list(&set);
    EXPECT_EQ(list.caption(), "Datoteka");
    EXPECT_EQ(list.column("Naziv"), QStringList({"Brod d.o.o.", "Luka d.d."}));

    list.press("nazad");
    EXPECT_EQ(set.cursor().value("sifra"), "P2");
    // The second step has no row to go to. It stays on the last one and does not run past it,
    // which hasRow confirms.
    list.press("naprijed").press("naprijed");
    EXPECT_EQ(set.cursor().value("sifra"), "P1");
    EXPECT_TRUE(set.cursor().hasRow());
    list.press("prvi");
    EXPECT_EQ(set.cursor().value("sifra"), "P2");

    script().answer(" Ova opcija nije dostupna ! ", "Ok");
    // Without expinpdata and expinpkey the export form is not opened at all, so nothing has been
    // recorded. Once both are set they arrive as parameters of the same names.
    list.press("exportdata");
    EXPECT_TRUE(exported().isEmpty());
    set.expinpdata = "partneri";
    set.expinpkey = "sifra";
    list.key("Ctrl+Z");
    EXPECT_EQ(exported().value("expinpdata"), "partneri");
    EXPECT_EQ(exported().value("expinpkey"), "sifra");
    EXPECT_TRUE(list.enabled("novi"));

    script().expectMessage("Obrazac appsrch nije ugrađen.");
    list.key("Ctrl+T");
}

/// A partner's code and name on the set's own entry form.
template <class Set>
struct PartnerSet : Set {
    TextField code{FieldSource("partneri", partneri.sifra)};
    TextField name{FieldSource("partneri", partneri.naziv)};

    template <class... Arguments>
    explicit PartnerSet(Arguments&&... arguments) : Set(std::forward<Arguments>(arguments)...) {
        // The base depends on the template parameter, so its members are found only through this.
        // The fields already exist here, as members are built before the constructor's body runs.
        this->addedit().setContent(Form{code, name});
    }
};

/// Either form set on the partners, the document set with their contacts as items.
template <class Set>
struct FormSets : OlderGenerations {
    FormSets() {
        // The base fixture has already opened the paged form on this adapter; hiding it leaves the
        // set alone on the screen.
        form->hide();
        exported() = {};
        for (const auto& [code, name, amount] : {std::tuple{"P1", "Iva", 10}, {"P1", "Marko", 5}, {"P2", "Tea", 7}})
            insertRow(db(), kontakti,
                      {{kontakti.sifra, code}, {kontakti.ime, name}, {kontakti.iznos, Decimal(amount)}});
        // The parameter takes the code from the current partner. P1 has the contacts Iva and
        // Marko, P2 has Tea, and a partner just entered has none.
        items.sqlParser("SELECT * FROM kontakti WHERE sifra = ?partneri.sifra ORDER BY uq_id");
        items.updateTable = "kontakti";
        items.keyField = "uq_id";
        items.initCa();
        openSet();
    }

    void openSet() {
        // The two sets differ in their constructors and column calls. if constexpr leaves the
        // other branch uncompiled for each type, where a plain if would not build.
        if constexpr (std::is_same_v<Set, DocumentFormSet>) {
            set = std::make_unique<PartnerSet<Set>>(adapter, items, &user);
            set->setHeaderColumns("partneri.sifra#Šifra;naziv#Naziv#200");
            set->setItemColumns("kontakti.ime#Ime#150;iznos#Iznos");
        } else {
            set = std::make_unique<PartnerSet<Set>>(adapter, &user);
            set->setColumns("partneri.sifra#Šifra;naziv#Naziv#200");
        }
        set->resize(700, 600);
        set->show();
        set->grid().setFocus();
        // Replaces the screen of the base fixture, so inherited helpers that use it now look at
        // the set. Calling openSet() again replaces the set too, and references to the former one
        // must not be kept.
        screen = std::make_unique<Screen>(set.get());
    }

    /// Whether the set's toolbar and its list can be used.
    std::pair<bool, bool> listInUse() const { return {screen->enabled("novi"), set->grid().isEnabled()}; }

    DataCursor items{session, "kontakti"};
    std::unique_ptr<PartnerSet<Set>> set;
};

using BothSets = testing::Types<TableFormSet, DocumentFormSet>;
TYPED_TEST_SUITE(FormSets, BothSets);

TYPED_TEST(FormSets, ARowIsEnteredOnTheSetsOwnFormAndStoredWithoutStamps) {
    auto& set = *this->set;
    const Screen& screen = *this->screen;
    bool seen = false;
    // The handler has to be in place before the key is sent, because the entry form is opened and
    // closed within that call. seen proves that it opened, since the checks inside would otherwise
    // be skipped in silence.
    this->office.onDialog([&](Screen entry) {
        seen = true;
        EXPECT_EQ(entry.caption(), "Upis - Izmjena ");
        EXPECT_TRUE(set.append);
        EXPECT_EQ(this->listInUse(), std::pair(false, false));
        entry.fill("sifra", "P3").fill("naziv", "Pilot j.d.o.o.").press("Snimi");
    });
    screen.key("Ctrl+N");
    EXPECT_TRUE(seen);
    EXPECT_EQ(this->stored("P3")[partneri.naziv], "Pilot j.d.o.o.");
    // Unlike the paged form, which marks a new row with U, the sets leave tip_upd and korisnik
    // empty.
    EXPECT_EQ(this->stored("P3")[partneri.tip_upd], "");
    EXPECT_EQ(this->stored("P3")[partneri.korisnik], "");
    EXPECT_FALSE(set.append);
    EXPECT_EQ(this->listInUse(), std::pair(true, true));

    // The entry leaves the cursor on the new P3, so it is moved back to P1 for the change.
    set.cursor().first();
    this->office.onDialog([&](Screen entry) {
        EXPECT_FALSE(set.append);
        EXPECT_EQ(entry.text("naziv"), "Luka d.d.");
        entry.fill("naziv", "Luka Rijeka d.d.").press("Snimi");
    });
    screen.press("izmjena");
    EXPECT_EQ(this->stored("P1")[partneri.naziv], "Luka Rijeka d.d.");
    EXPECT_EQ(this->stored("P1")[partneri.tip_upd], "");
    EXPECT_EQ(this->stored("P1")[partneri.korisnik], "");
    EXPECT_FALSE(set.cursor().hasPendingChanges());
}

TYPED_TEST(FormSets, AWriteThatFailsIsRevertedAndEndsTheEntry) {
    auto& set = *this->set;
    set.cursor().first();
    this->office.onDialog([&](Screen entry) {
        entry.fill("naziv", "Luka Rijeka d.d.");
        // The table is renamed only once the entry form is open, and gets its name back before
        // stored() queries it below.
        db().execute(Sql("ALTER TABLE partneri RENAME TO partneri_stari"));
        script().answer(" Podatak postoji promjena nije snimljena ! ", "Ok");
        entry.press("Snimi");
        db().execute(Sql("ALTER TABLE partneri_stari RENAME TO partneri"));
    });
    this->screen->key("Ctrl+I");
    EXPECT_EQ(set.cursor().value("naziv"), "Luka d.d.");
    EXPECT_FALSE(set.cursor().hasPendingChanges());
    EXPECT_EQ(this->stored("P1")[partneri.naziv], "Luka d.d.");
    // The failed write still closes the entry form and unlocks the list, so the user is not held
    // in an entry that cannot be stored.
    EXPECT_FALSE(set.addedit().isVisible());
    EXPECT_EQ(this->listInUse(), std::pair(true, true));
}

TYPED_TEST(FormSets, OdustajemRevertsTheEntryAndANewRowGivenUpLeavesTheLast) {
    auto& set = *this->set;
    const Screen& screen = *this->screen;
    this->office.onDialog([](Screen entry) { entry.fill("sifra", "P3").press("Odustajem"); });
    screen.key("Ctrl+N");
    EXPECT_EQ(set.cursor().count(), 2);
    ASSERT_TRUE(set.cursor().hasRow());
    // The appended row is removed and the cursor settles on the last remaining one. With P1 and P2
    // stored, that is P2.
    EXPECT_EQ(set.cursor().value("sifra"), "P2");
    EXPECT_FALSE(set.append);
    EXPECT_EQ(this->listInUse(), std::pair(true, true));

    // Esc gives the entry up as well.
    set.cursor().first();
    this->office.onDialog([](Screen entry) { entry.fill("naziv", "Luka Rijeka d.d.").key("Escape"); });
    screen.key("Ctrl+I");
    EXPECT_EQ(set.cursor().value("naziv"), "Luka d.d.");
    EXPECT_FALSE(set.cursor().hasPendingChanges());
    EXPECT_EQ(select(partneri).rows(db()).size(), 2);
}

TYPED_TEST(FormSets, UnderAMainFormTheCommandBarTopsTheSetAndWorksOnIt) {
    QMainWindow window;
    MainForm main(window, "glavni.mpr", {});
    // The set opened by the fixture's constructor came before the main form, so another is opened
    // now. The reference to the set is taken only afterwards, since the first set is destroyed.
    this->openSet();
    auto& set = *this->set;
    const Screen& screen = *this->screen;
    ASSERT_TRUE(set.commandbar());
    EXPECT_EQ(set.layout()->indexOf(set.commandbar()), 0);
    EXPECT_FALSE(screen.shows("tbar"));
    screen.press("naprijed").press("naprijed");
    EXPECT_EQ(set.cursor().value("sifra"), "P2");
    EXPECT_TRUE(set.cursor().hasRow());
}

struct DocumentFormSets : FormSets<DocumentFormSet> {};

// The header and its items are loaded by separate queries, so each move of the header must run the
// items' query again; the names Iva, Marko and Tea tell which header they belong to.
TEST_F(DocumentFormSets, TheItemsFollowTheHeaderWhichTheSetsToolbarMovesAndEnters) {
    const Screen& screen = *this->screen;
    EXPECT_EQ(screen.caption(), "Dokument");
    EXPECT_EQ(screen.pages(), QStringList({"Lista dokumenata", "Pregled"}));
    EXPECT_EQ(screen.within("Pageframe2").pages(), QStringList({"Stavke", "Opcije računa"}));
    const Screen items = screen.within("stavke");
    EXPECT_FALSE(screen.shows("opcije"));
    EXPECT_EQ(items.column("Ime"), QStringList({"Iva", "Marko"}));

    // Going on stops at the last header, and the items follow it.
    screen.press("naprijed").press("naprijed");
    EXPECT_EQ(set->cursor().value("sifra"), "P2");
    EXPECT_EQ(items.column("Ime"), QStringList({"Tea"}));
    screen.press("nazad").press("nazad");
    EXPECT_EQ(set->cursor().value("sifra"), "P1");
    EXPECT_TRUE(set->cursor().hasRow());

    office.onDialog([](Screen entry) { entry.fill("sifra", "P3").fill("naziv", "Pilot j.d.o.o.").press("Snimi"); });
    screen.key("Ctrl+N");
    EXPECT_EQ(stored("P3")[partneri.naziv], "Pilot j.d.o.o.");
    // P3 is current after the entry and has no contacts, so the items of the previous header must
    // be gone.
    EXPECT_TRUE(items.column("Ime").isEmpty());
    EXPECT_TRUE(screen.enabled("novi"));

    script().answer(" Ova opcija nije dostupna ! ", "Ok");
    screen.key("Ctrl+Z");
    set->expinpdata = "partneri";
    set->expinpkey = "sifra";
    screen.press("exportdata");
    EXPECT_EQ(exported().value("expinpdata"), "partneri");
    script().expectMessage("Obrazac appsrch nije ugrađen.");
    screen.within("tool_zag").press("trazi");

    // With no entry in progress Esc closes the whole form, while during an entry it gives up only
    // that entry.
    screen.key("Escape");
    EXPECT_FALSE(screen.isOpen());
}

TEST_F(DocumentFormSets, AUserWhoMayNotChangeTheHeadersCannotEnterOrDeleteOne) {
    const Screen& screen = *this->screen;
    user.tableprop = "partneri";
    for (const char* key : {"Ctrl+N", "Ctrl+I", "Ctrl+B"}) {
        // A failure inside the loop would look the same for the three keys; the trace adds the one
        // being tried.
        SCOPED_TRACE(key);
        script().expectMessage("Korisnik nema dozvole mjenjati podatke u tabeli  partneri");
        screen.key(key);
    }
    // The cursor and the table are both counted, so neither a row appended in memory nor a
    // deletion in the database goes unnoticed.
    EXPECT_EQ(set->cursor().count(), 2);
    EXPECT_EQ(select(partneri).rows(db()).size(), 2);
}

} // namespace
} // namespace vestar
