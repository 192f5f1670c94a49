/*
 * Works a table form against a real table of three articles, from adding, changing and deleting
 * rows to the archive view, saved column choices, lookups, filtering and the toolbars. A
 * DataCursor loads the rows, the TableForm shows them, and ceditform runs an ArticleEntry on the
 * current one. The tests then compare the form's cursor with the stored table and with its
 * archive, since a refused or failed change must leave them in step. Dialog handlers and answers
 * are registered before the key or press that opens the dialog.
 */
#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "data/settings/setting_store.h"
#include "framework/component/registry.h"
#include "legacy/forms/table_form.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/grid_enhancement.h"
#include "legacy/grids/init_string.h"
#include "legacy/lookups/lookup_form_box.h"
#include "legacy/shell_parts/main_form.h"
#include "legacy/users/sign_in.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>

namespace vestar {
namespace {

// The table name is a parameter so that the archive table can inherit the same columns under its
// own name. The korisnik and tip_upd columns are not on the entry form; the tests expect saving to
// fill them with the user and the kind of change.
struct Articles : Table {
    explicit Articles(const char* name = "artikli") : Table(name) {}
    Text sifra{this, "sifra", 8, {.caption = "Šifra"}};
    Text naziv{this, "naziv", 30, {.caption = "Naziv"}};
    Number kolicina{this, "kolicina", 10, 2, {.caption = "Količina"}};
    Text korisnik{this, "korisnik", 60};
    Text tip_upd{this, "tip_upd", 1};
    DateTime datum_upd{this, "datum_upd"};
};
const Articles artikli;

/// Each stored change of an article.
struct ArticleArchive : Articles {
    ArticleArchive() : Articles("_artikli") {}
    Text fildchange{this, "fildchange", 200};
};
const ArticleArchive artikliArchive;

void installArticles(Registry& registry) {
    registry.addTables({&artikli, &artikliArchive, &q7sett});
}

/// The entry form of one article.
struct ArticleEntry : AddForm {
    // Bound by alias and field name, so it edits naziv in the current row of the cursor called
    // artikli.
    TextField name{FieldSource("artikli", "naziv")};
    ArticleEntry(EditedTable table, const LegacyUser* user) : AddForm(table, user) { setContent(Form{name}); }
};

// A caller of a lookup whose record starts as "nista", which lets a test tell a record that was
// never written from one that was filled.
struct Chooser : LookupCaller {
    Record chosen{{"sifra", "nista"}};
    Record& returnarray() override { return chosen; }
};

// Seeds the articles and sets up the adapter that the forms share. The member order matters:
// office provides the database that the constructor writes to, and adapter is built on session. A
// form holds on to adapter and user, so the tests keep it in a local variable that ends before the
// fixture does.
struct TableForms : testing::Test {
    TableForms() {
        for (const auto& [code, name] : {std::pair{"A1", "Ananas"}, {"B2", "Banane"}, {"C3", "Cikla"}})
            insertRow(db(), artikli, {{artikli.sifra, code}, {artikli.naziv, name}, {artikli.kolicina, 5_d}});
        // The condition contains the table's name as a quoted text, which must come through the
        // parsing untouched. It holds for all three seeded rows.
        adapter.sqlParser("SELECT * FROM artikli WHERE naziv <> 'artikli' ORDER BY sifra");
        adapter.updateTable = "artikli";
        adapter.keyField = "uq_id";
        adapter.initCa();
    }

    std::unique_ptr<TableForm> open(LookupRequest lookup = {}) {
        auto form = std::make_unique<TableForm>(adapter, &user, lookup);
        // Semicolons separate the columns and "#" separates the parts of one: the field, with or
        // without its table, and then the caption by which the tests look the column up.
        form->setColumns("artikli.sifra#Šifra;naziv#Naziv#200;kolicina#Količina");
        // The empty part between the two semicolons is skipped, so a new row starts with sifra N1
        // and kolicina 1.
        form->cdefaultvalue = "sifra=\"N1\";;kolicina=1";
        // The function is stored in the form it points to, so the plain pointer stays valid as
        // long as the function can be called, also after the unique_ptr is moved out to the test.
        // Counting here shows whether an entry form was opened at all.
        form->ceditform = [this, form = form.get()] {
            ++entries;
            ArticleEntry(form->table(), &user).runEntry();
        };
        form->resize(600, 400);
        form->show();
        form->grid().setFocus();
        return form;
    }

    // Ordered by uq_id so that the tests can take back() as the row written last.
    QList<Record> stored(const Table& table = artikli) { return select(table).orderBy(table.uq_id).rows(db()); }
    // Gives an empty record when no article has the code, which is how a test recognises a row
    // that is gone.
    Record storedArticle(const QString& code) {
        return select(artikli).where(equals(artikli.sifra, code)).rows(db()).value(0);
    }

    Office office{{.module = installArticles}};
    DataSession session;
    DataCursor adapter{session, "artikli"};
    LegacyUser user{.ckorisnik = "ANA", .tableprop = "racuni"};
    int entries = 0;
};

TEST_F(TableForms, AnOperatorAddsChangesLooksBackAndDeletesARow) {
    auto form = open();
    Screen screen(form.get());
    // Registered first because the entry form opens while the key is still being handled.
    office.onDialog([](Screen entry) { entry.fill("naziv", "Nar").press("Snimi"); });
    screen.key("Ctrl+N");
    EXPECT_EQ(storedArticle("N1")[artikli.naziv], "Nar");
    EXPECT_EQ(storedArticle("N1")[artikli.kolicina], 1_d);
    EXPECT_EQ(storedArticle("N1")[artikli.tip_upd], "U");
    EXPECT_EQ(storedArticle("N1")[artikli.korisnik], "ANA");
    EXPECT_TRUE(form->options().isVisible());

    office.onDialog([](Screen entry) { entry.fill("naziv", "Naranče").press("Snimi"); });
    screen.key("Ctrl+I");
    EXPECT_EQ(storedArticle("N1")[artikli.naziv], "Naranče");
    EXPECT_EQ(storedArticle("N1")[artikli.tip_upd], "I");

    // The history of the row, and back to it with the adapter as it was.
    form->getarhiva("naziv LIKE 'Nar%'");
    EXPECT_EQ(form->windowTitle(), "*ARHIVA*");
    EXPECT_EQ(screen.column("Naziv"), QStringList({"Nar", "Naranče"}));
    // Passes when either the whole toolbar or just its button is off, as both keep the operator
    // from adding a row.
    EXPECT_FALSE(form->datatoolbar()->isEnabled() && screen.enabled("novi"));
    // None of the three keys may act in the archive view: the count stays at the two entry forms
    // opened before, and the archive keeps its two rows.
    screen.key("Ctrl+N, Ctrl+I, Ctrl+B");
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(stored(artikliArchive).size(), 2);
    // The last archive row is the change from Nar to Naranče, so naziv is the field that the
    // message names.
    form->cursor().last();
    script().answer("Promjenjeni podaci su :\nnaziv;", "U redu");
    form->arhivauvid();
    // Called without a condition from the archive view, it goes back to the articles. The adapter
    // must have its own condition and order again, and the cursor must stand on N1, the row the
    // history was opened from.
    form->getarhiva();
    EXPECT_NE(form->windowTitle(), "*ARHIVA*");
    EXPECT_EQ(adapter.where.text(), "naziv <> 'artikli'");
    EXPECT_EQ(adapter.orderBy.text(), "sifra");
    EXPECT_EQ(screen.column("Šifra"), QStringList({"A1", "B2", "C3", "N1"}));
    EXPECT_EQ(form->cursor().value("sifra"), "N1");
    EXPECT_TRUE(screen.enabled("novi"));

    script().answer(" Sigurni ste da želite obrisati zapis ? ", "Ne");
    screen.key("Ctrl+B");
    EXPECT_EQ(stored().size(), 4);
    script().answer(" Sigurni ste da želite obrisati zapis ? ", "Da");
    screen.key("Ctrl+B");
    EXPECT_EQ(stored().size(), 3);
    // A deletion is archived too, marked B, where adding wrote U and changing wrote I.
    EXPECT_EQ(stored(artikliArchive).back()[artikliArchive.tip_upd], "B");
    script().expectMessage(" Opcija je dostupna samo kroz arhivu ! ");
    form->arhivauvid();
}

TEST_F(TableForms, TheColumnsThatAnOperatorChoseComeBackOnHisNextFormOnly) {
    // Walks the header by visual position and translates each to its logical index, because a
    // moved section keeps its logical index.
    const auto shownColumns = [](TableForm& form) {
        const QHeaderView& header = *form.grid().horizontalHeader();
        QStringList shown;
        for (int visual = 0; visual < header.count(); ++visual)
            if (!header.isSectionHidden(header.logicalIndex(visual)))
                shown << form.grid().headerCaption(header.logicalIndex(visual));
        return shown;
    };
    // Returns the menu's entries by caption. The map sorts its keys, so the order of the result
    // says nothing about the order in the menu.
    const auto choices = [](TableForm& form, QMenu& menu) {
        form.gridEnhancement()->fillColumnMenu(menu);
        QMap<QString, QAction*> entries;
        for (QAction* entry : menu.actions())
            entries[entry->text()] = entry;
        return entries;
    };
    {
        // The block ends the first form's life before the next one opens, so the second can get
        // the choices only from where they were saved.
        const auto form = open();
        QMenu menu;
        const auto entries = choices(*form, menu);
        EXPECT_EQ(entries.keys(), (QStringList{"Količina", "Naziv", "Šifra"}));
        entries["Količina"]->trigger();
        // Puts Naziv in front of Šifra; with Količina hidden, two columns remain.
        form->grid().horizontalHeader()->moveSection(1, 0);
        EXPECT_EQ(shownColumns(*form), (QStringList{"Naziv", "Šifra"}));
    }
    const auto again = open();
    EXPECT_EQ(shownColumns(*again), (QStringList{"Naziv", "Šifra"}));
    QMenu menu;
    auto entries = choices(*again, menu);
    EXPECT_FALSE(entries["Količina"]->isChecked());
    entries["Šifra"]->trigger();
    // Filled anew after Šifra was hidden. Naziv is now the one column left and cannot be switched
    // off, while Šifra can be brought back.
    QMenu withOneShown;
    entries = choices(*again, withOneShown);
    EXPECT_FALSE(entries["Naziv"]->isEnabled());
    EXPECT_TRUE(entries["Šifra"]->isEnabled());

    // Choices belong to the signed-in name, so under IVO the form shows its columns as defined.
    // The earlier name is put back afterwards.
    const QString ana = std::exchange(appSet().korisnik, "IVO");
    EXPECT_EQ(shownColumns(*open()), (QStringList{"Šifra", "Naziv", "Količina"}));
    appSet().korisnik = ana;
}

TEST_F(TableForms, AUserWhoseTablePropertyNamesTheTableIsRefused) {
    const struct {
        // Names the tables that the user may not change. Case, blanks and line breaks around a
        // name do not matter, and "racuni" alone leaves artikli open.
        const char* tableprop;
        bool refused;
    } users[] = {{"ARTIKLI", true}, {"racuni; artikli ", true}, {"racuni;\r\nartikli;tarife", true}, {"racuni", false}};
    for (const auto& who : users) {
        SCOPED_TRACE(who.tableprop);
        user.tableprop = who.tableprop;
        auto form = open();
        form->cursor().first();
        for (const char* key : {"Ctrl+N", "Ctrl+I", "Ctrl+B"}) {
            if (who.refused)
                script().expectMessage("Korisnik nema dozvole mjenjati podatke u tabeli  artikli");
            else if (QString(key) == "Ctrl+B")
                script().answer("obrisati zapis", "Ne");
            else
                office.onDialog([](Screen entry) { entry.press("Odustajem"); });
            Screen(form.get()).key(key);
        }
        // Two for the allowed user, from Ctrl+N and Ctrl+I, as deleting opens no entry form. The
        // exchange sets the count back to zero for the next user.
        EXPECT_EQ(std::exchange(entries, 0), who.refused ? 0 : 2);
        EXPECT_EQ(stored().size(), 3);
        EXPECT_EQ(form->cursor().count(), 3);
    }
}

TEST_F(TableForms, ALookUpMovesOnTheFirstEnterAndChoosesOnTheSecond) {
    Chooser chooser;
    auto form = open({.lookupobj = &chooser});
    Screen screen(form.get());
    form->grid().moveToCell(0, 0);
    // Typed letters are collected in the column's header, in upper case. The first Return uses
    // them to move to B2 and the second hands the row over.
    screen.type("b");
    EXPECT_EQ(screen.headers().value(0), "B");
    screen.key("Return");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->cursor().value("sifra"), "B2");
    EXPECT_EQ(chooser.chosen.value("sifra"), "nista");
    screen.key("Return");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(chooser.chosen.value("sifra"), "B2");
    EXPECT_EQ(chooser.chosen.value("naziv"), "Banane");
    EXPECT_EQ(chooser.chosen.value("kolicina"), 5_d);

    Chooser leaving;
    form = open({.lookupobj = &leaving});
    // Down moves to another row first, which shows that moving alone writes nothing to the caller.
    Screen(form.get()).key("Down, Escape");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(leaving.chosen, Record({{"sifra", "nista"}}));
}

TEST_F(TableForms, PastTheLastRowNothingIsChangedDeletedOrChosen) {
    Chooser chooser;
    // The filter holds for all three articles, each with kolicina 5, so no row drops out.
    auto form = open({.lookupobj = &chooser, .lookupfilter = "kolicina > 1"});
    form->zadnji();
    form->sljedeci();
    EXPECT_FALSE(form->cursor().hasRow());
    // Without a current row neither operation may start. No answer is scripted here for the
    // question that a deletion asks.
    form->izmjena();
    form->brisi();
    EXPECT_EQ(entries, 0);
    form->prvi();
    // A step back from the first row stays on A1 instead of leaving the rows.
    form->predhodni();
    EXPECT_EQ(form->cursor().value("sifra"), "A1");

    form->copytoclipboard();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\tsifra\tnaziv\tkolicina\t"));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\tB2\tBanane\t5\t"));

    // Three steps from A1 pass B2 and C3 and end behind the last row, where Return has nothing to
    // hand over.
    form->sljedeci();
    form->sljedeci();
    form->sljedeci();
    Screen(form.get()).key("Return");
    EXPECT_EQ(chooser.chosen, Record({{"sifra", "nista"}}));
}

TEST_F(TableForms, AFailedDeletionIsToldAndTheRowComesBack) {
    auto form = open();
    form->cursor().moveTo(1);
    // With the table renamed the DELETE statement fails. The name is restored before stored()
    // reads the table again.
    db().execute(Sql("ALTER TABLE artikli RENAME TO artikli_stari"));
    script().answer(" Brisanje nije uspjelo ! ", "Ok");
    // The script holds just the failure notice, because with true the deletion runs without asking
    // for confirmation.
    form->brisi(true);
    db().execute(Sql("ALTER TABLE artikli_stari RENAME TO artikli"));
    EXPECT_EQ(form->cursor().count(), 3);
    EXPECT_FALSE(form->cursor().hasPendingChanges());
    EXPECT_EQ(stored().size(), 3);
}

TEST_F(TableForms, AChangeToARowThatAnotherUserDeletedIsToldAndWritesNothing) {
    auto form = open();
    Screen screen(form.get());
    form->cursor().moveTo(1);
    // Deleted straight in the database, so the form's cursor still shows B2 when the entry form
    // opens on it.
    db().execute(deleteStatement("artikli", equals(artikli.sifra, "B2")));
    office.onDialog([](Screen entry) { entry.fill("naziv", "Banane zrele").press("Snimi"); });
    script().answer(" Podatak postoji promjena nije snimljena ! ", "Ok");
    screen.key("Ctrl+I");

    EXPECT_EQ(stored().size(), 2);
    EXPECT_FALSE(storedArticle("B2").has("naziv"));
    // The refused change must not stay in the buffer, where a later save could pick it up.
    EXPECT_FALSE(form->cursor().hasPendingChanges());
    EXPECT_TRUE(screen.enabled("novi"));
}

TEST_F(TableForms, WithoutAnEntryFormNothingIsAppended) {
    auto form = open();
    // An empty function means there is no entry form. A row appended now could never be filled in,
    // so novizap has to leave the count at three.
    form->ceditform = {};
    form->novizap();
    form->izmjena();
    EXPECT_EQ(form->cursor().count(), 3);
    EXPECT_TRUE(form->options().isVisible());
    EXPECT_TRUE(Screen(form.get()).enabled("novi"));
}

TEST_F(TableForms, TheFilterButtonNarrowsTheRowsAndCtrlTFindsFromTheCurrentCell) {
    auto form = open();
    Screen screen(form.get());
    office.onDialog([](Screen dialog) {
        // With "=" the value B finds Banane, so the comparison looks at the beginning of the text
        // and not at the whole of it.
        dialog.choose("lstField", "naziv").choose("cmbOperator", "=").type("txtValue", "B").press("cmdAdd");
        dialog.press("cmdFilter");
    });
    screen.focus("Grid1").press("trazi");
    EXPECT_EQ(screen.column("Šifra"), QStringList{"B2"});
    // This time no condition is added, and applying the empty filter brings all rows back.
    office.onDialog([](Screen dialog) { dialog.press("cmdFilter"); });
    screen.focus("Grid1").press("trazi");
    EXPECT_EQ(screen.column("Šifra"), QStringList({"A1", "B2", "C3"}));

    // The second column is naziv, which the find dialog takes over as its field. Searching for
    // "Ci" then moves to Cikla in row C3 without narrowing the rows.
    form->grid().moveToCell(0, 1);
    office.onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.text("findfildname"), "ARTIKLI.NAZIV");
        dialog.type("findvalue", "Ci").press("cmdfind").press("Odustajem");
    });
    screen.key("Ctrl+T");
    EXPECT_EQ(form->cursor().value("sifra"), "C3");
}

TEST_F(TableForms, UnderAMainFormTheCommandBarOffersTheToolbarWhileTheFormHasTheFocus) {
    QMainWindow window;
    // Has to exist before the form opens, since the form then offers its operations on a command
    // bar instead of its own toolbar.
    auto main = std::make_unique<MainForm>(window, "glavni.mpr", MenuProgram{});
    auto form = open();
    Screen screen(form.get());
    EXPECT_FALSE(screen.shows("tbar"));
    ASSERT_TRUE(screen.shows("commandbar"));
    QStringList captions;
    for (QAction* item : form->commandbar()->actions())
        if (item->isVisible())
            captions << item->text();
    EXPECT_EQ(captions.value(0), "Prvi zapis (Ctrl+Home)");
    EXPECT_EQ(captions.value(4), "Novi zapis  (Ctrl+N)");
    EXPECT_EQ(captions.size(), 12);

    screen.press("zadni");
    EXPECT_EQ(form->cursor().value("sifra"), "C3");
    screen.press("nazad");
    EXPECT_EQ(form->cursor().value("sifra"), "B2");
    office.onDialog([&](Screen entry) {
        // Checked inside the dialog: the items are off while an entry form is open and come back
        // on once it closes.
        EXPECT_FALSE(screen.enabled("prvi"));
        entry.fill("naziv", "Nar").press("Snimi");
    });
    screen.press("novi");
    EXPECT_EQ(storedArticle("N1")[artikli.naziv], "Nar");
    EXPECT_TRUE(screen.enabled("prvi"));

    // Another window takes the focus, and the items wait until the form has it back.
    QDialog other;
    other.show();
    other.activateWindow();
    // Lets the change of the active window reach the form before the items are checked.
    QApplication::processEvents();
    EXPECT_FALSE(screen.enabled("novi"));
    // The toolbar keeps its form while the items are off, so the press on prvi still moves this
    // cursor to A1, and the items are on again afterwards.
    EXPECT_TRUE(form->datatoolbar()->target());
    screen.press("prvi");
    EXPECT_EQ(form->cursor().value("sifra"), "A1");
    EXPECT_TRUE(screen.enabled("novi"));

    // The archive view keeps its items off whatever the focus.
    form->getarhiva("naziv LIKE 'Nar%'");
    screen.focus("Grid1");
    EXPECT_FALSE(screen.enabled("novi"));
    form->getarhiva();
    EXPECT_TRUE(screen.enabled("novi"));

    form.reset();
    main.reset();
    // With the main form gone, a newly opened form has no command bar and shows its own toolbar.
    form = open();
    EXPECT_FALSE(form->commandbar());
    EXPECT_TRUE(Screen(form.get()).shows("tbar"));
}

TEST_F(TableForms, ALookUpBoxShowsTheChosenRowAndCopiesItsValuesOn) {
    Container host("host");
    LookupFormBox box;
    TextField code{ColumnSpec{"csifra", ColumnType::Text, 8}};
    host.setContent(Column{box, code});
    // Two ways out of the chosen row: this field's value is shown in the box, and storedvalues
    // copies sifra into the csifra control beside it.
    box.clookupreturnvalue = "naziv";
    box.storedvalues = "sifra=this.parent.csifra";
    // The form lives just for the call. Passing the request on is what connects it to the box,
    // which receives the chosen row through it.
    box.clookupform = [this](const LookupRequest& request) {
        TableForm form(adapter, &user, request);
        form.setColumns("artikli.sifra#Šifra;naziv#Naziv#200");
        form.run();
    };
    host.show();
    // Down moves from A1 to B2, and one Return is enough because no search letters were typed.
    office.onDialog([](Screen form) { form.key("Down, Return"); });
    Screen(&host).press("lookupcommand");
    EXPECT_EQ(Screen(&host).text("ltxt"), "Banane");
    EXPECT_EQ(Screen(&host).text("csifra"), "B2");

    // Escape leaves both the box and the copied code as the first choice set them.
    office.onDialog([](Screen form) { form.key("Down, Escape"); });
    Screen(&host).press("lookupcommand");
    EXPECT_EQ(Screen(&host).text("ltxt"), "Banane");
    EXPECT_EQ(Screen(&host).text("csifra"), "B2");
}

} // namespace
} // namespace vestar
