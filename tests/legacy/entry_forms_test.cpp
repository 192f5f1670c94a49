/*
 * Checks forms that edit one buffered row and write it back, along with a text viewer, a focus
 * search and the main form's theme menu. An entry form gets a cursor, an optional adapter and a
 * user; saving stamps the row and writes it, while cancelling or a failed write reverts the
 * cursor. Dialogs run modally, so a test queues its handler or scripted answer first and then
 * calls the method that opens them. The conflict test runs two sessions against the same table on
 * both database engines.
 */
#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "data/devlib/sql_cursors.h"
#include "data/maintenance/change_archive.h"
#include "framework/component/registry.h"
#include "legacy/forms/entry_forms.h"
#include "legacy/shell_parts/main_form.h"
#include "legacy/users/sign_in.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/test_printers.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

namespace vestar {
namespace {

struct Notes : Table {
    Notes() : Table("biljeske") {}
    Text sifra{this, "sifra", 8, {.caption = "Šifra"}};
    Text naziv{this, "naziv", 30, {.caption = "Naziv"}};
    Memo tekst{this, "tekst"};
    Text korisnik{this, "korisnik", 60};
    Text tip_upd{this, "tip_upd", 1};
    DateTime datum_upd{this, "datum_upd"};
};
const Notes biljeske;

/// A table that keeps no stamps.
struct Towns : Table {
    Towns() : Table("gradovi") {}
    Text naziv{this, "naziv", 30, {.caption = "Naziv"}};
};
const Towns gradovi;

void installNotes(Registry& registry) {
    registry.addTables({&biljeske, &gradovi});
}

/// The entry form of one note.
struct NoteEntry : AddForm {
    TextField name{FieldSource("biljeske", "naziv")};
    NoteEntry(EditedTable table, const LegacyUser* user) : AddForm(table, user) { setContent(Form{name}); }
};

struct EntryForms : testing::Test {
    EntryForms() {
        adapter.sqlParser("select * from biljeske order by sifra");
        adapter.updateTable = "biljeske";
        adapter.keyField = "uq_id";
        adapter.initCa();
    }
    Record stored() { return select(biljeske).rows(db()).value(0); }

    Office office{{.module = installNotes}};
    DataSession session;
    DataCursor adapter{session, "biljeske"};
    LegacyUser ana{.ckorisnik = "ANA"};
};

TEST_F(EntryForms, ANewRowIsStampedEnteredAndALaterChangeChanged) {
    const struct {
        const LegacyUser* user;
        QString stamp;
    } users[] = {{&ana, "ANA"}, {nullptr, workstationStamp().trimmed()}};
    // Each pass starts from an empty table and requeries, so that the adapter's cursor lets go of
    // the row from the pass before. Without a user the stamp falls back to the workstation's.
    for (const auto& who : users) {
        SCOPED_TRACE(who.stamp.toStdString());
        db().execute(Sql("DELETE FROM biljeske"));
        adapter.requeryCa(true);
        adapter.cursor().append({{"sifra", "B1"}});
        // Queued before runEntry(), which doesn't return until the dialog closes, so nothing after
        // it could press a button.
        office.onDialog([](Screen entry) { entry.fill("naziv", "Prva").press("Snimi"); });
        EXPECT_TRUE(NoteEntry({adapter.cursor(), &adapter}, who.user).runEntry());
        EXPECT_EQ(stored()[biljeske.tip_upd], "U");
        EXPECT_EQ(stored()[biljeske.korisnik], who.stamp);
        EXPECT_EQ(stored()[biljeske.naziv], "Prva");

        office.onDialog([](Screen entry) { entry.fill("naziv", "Druga").press("Snimi"); });
        // The same row is now stored, so this second save counts as a change: the stamp goes from
        // U to I.
        EXPECT_TRUE(NoteEntry({adapter.cursor(), &adapter}, who.user).runEntry());
        EXPECT_EQ(stored()[biljeske.tip_upd], "I");
        EXPECT_EQ(stored()[biljeske.naziv], "Druga");
    }
}

TEST_F(EntryForms, CancellingRevertsAndATableWithoutStampsIsWrittenAsItIs) {
    adapter.cursor().append({{"sifra", "B1"}});
    office.onDialog([](Screen entry) { entry.fill("naziv", "Prva").press("Odustajem"); });
    EXPECT_FALSE(NoteEntry({adapter.cursor(), &adapter}, &ana).runEntry());
    EXPECT_EQ(adapter.cursor().count(), 0);
    EXPECT_TRUE(select(biljeske).rows(db()).isEmpty());

    DataSession towns;
    Cursor& rows = towns.create(gradovi);
    rows.setBuffered(true);
    rows.append({{"naziv", "Rijeka"}});
    // With no adapter to describe the table, its name and columns are given outright. No content
    // is set either: the row is saved just as it was appended, and gradovi has no columns for the
    // user's stamp.
    AddForm entry({rows, nullptr, {.table = "gradovi", .columns = rows.columns()}}, &ana);
    office.onDialog([](Screen form) { form.press("Snimi"); });
    EXPECT_TRUE(entry.runEntry());
    EXPECT_EQ(select(gradovi).rows(db()).value(0)[gradovi.naziv], "Rijeka");
}

TEST_F(EntryForms, StaysOpenAfterASaveOnlyWhenAskedAndClosesAfterAFailedOne) {
    adapter.cursor().append({{"sifra", "B1"}});
    NoteEntry entry({adapter.cursor(), &adapter}, &ana);
    entry.releaseaftersave = false;
    office.onDialog([](Screen form) {
        form.fill("naziv", "Prva").press("Snimi");
        EXPECT_TRUE(form.isOpen());
        form.press("Odustajem");
    });
    // The dialog was closed with Odustajem, but the result is true since a save went through
    // before that.
    EXPECT_TRUE(entry.runEntry());
    EXPECT_EQ(stored()[biljeske.naziv], "Prva");

    // The table is gone from under the form, so the write fails.
    db().execute(Sql("ALTER TABLE biljeske RENAME TO biljeske_stare"));
    script().answer(" Podatak postoji promjena nije snimljena ! ", "Ok");
    // releaseaftersave is still false and nothing presses Odustajem, so it has to be the failed
    // save that closes the form and lets runEntry() return.
    office.onDialog([](Screen form) { form.fill("naziv", "Druga").press("Snimi"); });
    EXPECT_FALSE(entry.runEntry());
    // The failed edit is rolled back to the last saved value and isn't left pending, so a later
    // write can't pick it up.
    EXPECT_EQ(adapter.cursor().value("naziv"), "Prva");
    EXPECT_FALSE(adapter.cursor().hasPendingChanges());
    db().execute(Sql("ALTER TABLE biljeske_stare RENAME TO biljeske"));
}

TEST_F(EntryForms, TheSaveBarStaysAndSaysWhyAWriteFailed) {
    DataSession towns;
    Cursor& rows = towns.create(gradovi);
    rows.setBuffered(true);
    rows.append({{"naziv", "Rijeka"}});
    QStringList calls;
    SaveBar bar({rows, nullptr, {.table = "nema_tablice", .columns = rows.columns()}}, &ana);
    bar.beforsave = [&] { calls << "beforsave"; };
    bar.aftersave = [&] { calls << "aftersave"; };
    bar.odustajem = [&] { calls << "odustajem"; };
    bar.show();
    script().answer(" Podatak postoji promjena nije snimljena ! \n", "Ok");
    Screen(&bar).press("Snimi");
    // The failure takes the appended row away, and aftersave isn't called. The bar still works:
    // Odustajem reaches its own callback next.
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(calls, QStringList{"beforsave"});
    Screen(&bar).press("Odustajem");
    EXPECT_EQ(calls, QStringList({"beforsave", "odustajem"}));
}

/// Cursors of a form's own, written back without an adapter.
struct PlainCursors : BothEngines {
    void prepare() override {
        office = std::make_unique<Office>(OfficeOptions{.module = installNotes, .location = location()});
        insertRow(db(), biljeske, {{biljeske.sifra, "B1"}, {biljeske.naziv, "Prva"}, {biljeske.datum_upd, stamp}});
        insertRow(db(), biljeske, {{biljeske.sifra, "B2"}, {biljeske.naziv, "Druga"}});
    }
    // Fills a buffered cursor with the stored values. They go in by position, so they must be in
    // the table's column order. The cursor belongs to the session, which must outlive the
    // reference returned.
    static Cursor& read(DataSession& session) {
        Cursor& rows = session.create(biljeske);
        rows.setBuffered(true);
        QList<QList<Value>> values;
        for (const Record& row : stored())
            values.append(row.values());
        rows.load(values);
        return rows;
    }
    /// As a form reads them by a statement: on a server the stamp's time is not shown.
    static Cursor& readByStatement(DataSession& session) {
        creCursor(session, "select * from biljeske order by uq_id", "biljeske");
        session["biljeske"].setBuffered(true);
        return session["biljeske"];
    }
    static EditedTable table(Cursor& rows) { return {rows, nullptr, {.table = "biljeske", .columns = rows.columns()}}; }
    static QList<Record> stored() { return select(biljeske).orderBy(biljeske.uq_id).rows(db()); }

    static inline const QDateTime stamp{{2026, 3, 2}, {14, 30}};
    std::unique_ptr<Office> office;
};
ON_BOTH_ENGINES(PlainCursors);

TEST_P(PlainCursors, ARowChangedElsewhereSinceItWasReadIsNotSavedOverNorMixed) {
    const struct {
        const char* column;
        Value value;
    } theirChanges[] = {{"naziv", "njihov"}, {"tekst", "njihov"}, {"datum_upd", stamp.addSecs(1)}};
    // The table isn't reset between passes, so each one reads what the last left behind. The third
    // change moves the stamp by a single second, which must still count as a conflict even where
    // the time isn't shown.
    for (const auto& [column, value] : theirChanges) {
        SCOPED_TRACE(column);
        DataSession otherWorkstation, here;
        Cursor& theirs = read(otherWorkstation);
        // Both cursors are read before the other one writes; read afterwards, this one would hold
        // the new values and there'd be no conflict.
        Cursor& mine = readByStatement(here);
        theirs.set(column, value);
        table(theirs).writeAll();
        const QList<Record> saved = stored();

        mine.set("naziv", "moj");
        // A second edit, on the last row, B2. The other session changed just one row, yet the
        // refusal covers both edits: the table stays as saved and both changes stay pending.
        mine.last();
        mine.set("naziv", "i ovaj");
        EXPECT_THAT([&] { table(mine).writeAll(); },
                    testing::ThrowsMessage<Error>(testing::StrEq(
                        "Zapis je u međuvremenu promijenio drugi korisnik. Učitajte ga ponovno i ponovite izmjenu.")));
        EXPECT_EQ(stored(), saved);
        EXPECT_EQ(mine.pendingChanges().size(), 2);
    }
}

TEST_F(EntryForms, TheRichTextBarShowsTheStyleAtTheCursorAndTheTextIsStoredWithIt) {
    adapter.cursor().append({{"sifra", "B1"}});
    office.onDialog([](Screen entry) {
        QWidget* form = QApplication::activeModalWidget();
        auto* text = form->findChild<QTextEdit*>("tekst");
        const QAbstractButton* bold = form->findChild<QAbstractButton*>("bold");
        entry.focus("tekst").type("Roba ").press("bold").type("hitno");
        EXPECT_TRUE(bold->isChecked());
        // textCursor() returns a copy, so moving it has no effect on the editor until
        // setTextCursor() hands it back. "Roba " spans positions 0 to 5 and the bold "hitno" 5 to
        // 10, so position 2 lies in plain text and 8 in bold.
        QTextCursor inPlainText = text->textCursor();
        inPlainText.setPosition(2);
        text->setTextCursor(inPlainText);
        EXPECT_FALSE(bold->isChecked());
        inPlainText.setPosition(8);
        text->setTextCursor(inPlainText);
        EXPECT_TRUE(bold->isChecked());
        entry.press("Snimi");
    });
    EXPECT_TRUE(RtfAddForm({adapter.cursor(), &adapter}, "tekst", &ana).runEntry());
    QTextDocument stored;
    // The local document hides the fixture's stored(), hence `this->`. Parsing the HTML lets the
    // test compare text and weight without depending on the exact markup.
    stored.setHtml(this->stored()[biljeske.tekst]);
    EXPECT_EQ(stored.toPlainText(), "Roba hitno");
    EXPECT_FALSE(stored.find("Roba").charFormat().fontWeight() >= QFont::Bold);
    EXPECT_TRUE(stored.find("hitno").charFormat().fontWeight() >= QFont::Bold);
}

TEST_F(EntryForms, ATextFileIsShownReadOnlyAndPrintedAndAMissingOneAsNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath("izvjesce.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Stavka  1,00\nUkupno  1,00\n");
    file.close();
    TxtView shown(path), missing(folder.filePath("nema.txt"));
    EXPECT_EQ(shown.editBox().toPlainText(), "Stavka  1,00\nUkupno  1,00\n");
    EXPECT_TRUE(shown.editBox().isReadOnly());
    EXPECT_EQ(shown.windowTitle(), "Pregled datoteke ");
    EXPECT_TRUE(missing.editBox().toPlainText().isEmpty());

    TestPrinters printers;
    // Rejected comes first and must print nothing, so the two calls leave a single printout.
    for (const int answer : {QDialog::Rejected, QDialog::Accepted}) {
        office.onDialog([=](Screen asking) { dynamic_cast<QPrintDialog&>(asking.widget()).done(answer); });
        shown.printText();
    }
    EXPECT_THAT(printers.printed(), testing::ElementsAre("Ured: Stavka 1,00 Ukupno 1,00 1"));
}

TEST_F(EntryForms, TheFirstControlOfAContainerTakesTheFocus) {
    Container panel("panel");
    TextField locked{ColumnSpec{"a", ColumnType::Text, 5}}, first{ColumnSpec{"b", ColumnType::Text, 5}};
    locked.setEnabled(false);
    panel.setContent(Form{locked, first});
    panel.show();
    // `locked` comes first but is disabled, so the search passes over it; a container with no
    // controls gives null.
    EXPECT_EQ(getfrsttabindex(panel), &first);
    Container empty("prazan");
    EXPECT_EQ(getfrsttabindex(empty), nullptr);
}

TEST(MainForm, OffersElevenThemesAndTicksOnlyTheChosenOne) {
    Office office;
    QMainWindow window;
    QStringList built;
    MainForm form(window, "C:/izbornici/glavni.mpr", [&](CommandBarManager&, const QString& name) { built << name; });
    EXPECT_EQ(built, QStringList{"glavni"});
    EXPECT_EQ(form.cbm.mainMenu, "C:/izbornici/glavni.mpr");
    EXPECT_EQ(form.cbm.theme, 5);
    EXPECT_EQ(form.cbm.colorScheme, 2);
    QMenu* themes = form.cbm.pad("mnuTheme");
    ASSERT_TRUE(themes);
    EXPECT_EQ(themes->title(), "&Theme");
    const QList<QAction*> items = themes->actions();
    ASSERT_EQ(items.size(), 11);
    EXPECT_EQ(items[0]->text(), "(0) Office XP Visual Theme ");
    EXPECT_EQ(items[1]->text(), "(1)  Office 2000 Visual Theme");
    EXPECT_EQ(items[7]->text(), "(6) Office 2007 Theme (Black)");

    // Gives positions counted from 1, so items[5] is reported as 6. It lists each ticked row,
    // which would reveal an old tick that wasn't cleared.
    const auto ticked = [&] {
        QList<int> rows;
        for (int row = 0; row < items.size(); ++row)
            if (items[row]->isChecked())
                rows << row + 1;
        return rows;
    };
    EXPECT_EQ(ticked(), QList<int>{6});
    // The ninth entry moves the theme from 5 to 6, keeps scheme 2 and has the office frame on; the
    // fourth, theme 3, turns the frame off.
    items[8]->trigger();
    EXPECT_EQ(form.cbm.theme, 6);
    EXPECT_EQ(form.cbm.colorScheme, 2);
    EXPECT_TRUE(form.cbm.officeFrame);
    EXPECT_EQ(ticked(), QList<int>{9});
    items[3]->trigger();
    EXPECT_EQ(form.cbm.theme, 3);
    EXPECT_FALSE(form.cbm.officeFrame);
    EXPECT_EQ(ticked(), QList<int>{4});
}

TEST(MainForm, WithoutAMainMenuAddsNoTheme) {
    Office office;
    QMainWindow window;
    MainForm form(window, "glavni.mpr", {});
    // Cleared after construction, because the constructor has already added its eleven themes.
    // addtheme() then finds no menu name, reports it and leaves the count at 11.
    form.cbm.mainMenu.clear();
    script().expectMessage("Glavni izbornik nije definiran");
    form.addtheme(1, 0, "Nova");
    EXPECT_EQ(form.cbm.pad("mnuTheme")->actions().size(), 11);
}

} // namespace
} // namespace vestar
