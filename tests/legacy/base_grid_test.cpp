/*
 * Puts a grid over a small cursor and works its context menu as a user would: which entries are
 * offered, what copying yields, who typed a row, and how the columns survive the closing of their
 * cursor or a trip through their text form. EntriesScreen owns the session, the cursor, the grid
 * and the menu, and each test starts with a new one. A menu is filled anew at each look, so its
 * entries reflect the state of that moment. Expected answers are scripted before the entry that
 * asks for them is chosen.
 */
#include "controls/containers/container.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "legacy/grids/base_grid.h"
#include "legacy/grids/init_string.h"
#include "platform/cursor/data_session.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>

namespace vestar {
namespace {

/// The developer's user table, which a host application keeps.
struct DeveloperUsers : Table {
    DeveloperUsers() : Table("q7kor") {}
    Integer sifrak{this, "sifrak"};
    Text prezime{this, "prezime", 30};
    Text ime{this, "ime", 30};
};
const DeveloperUsers q7kor;

/// Entries typed by three hands: a user by number, a workstation by its stamp, and a user whom nobody knows.
struct EntriesScreen : Container {
    DataSession session;
    Cursor& entries = session.create(
        "unosi",
        {{"opis", ColumnType::Text, 20}, {"iznos", ColumnType::Number, 12, 2}, {"korisnik", ColumnType::Text, 10}});
    RuntimeGrid grid;
    // Optional because it can be made only after the grid has been built over the cursor, late in
    // the constructor.
    std::optional<BaseGrid> menu;

    explicit EntriesScreen(BaseGridOptions options = {}) : Container("host") {
        // The user is kept as text, so one column can hold a number ("7"), a workstation's stamp
        // with a # in it, and a number that no table knows ("99").
        for (const auto& [text, amount, user] :
             {std::tuple{"Carina", 120, "7"}, {"Špedicija", 80, "PC-3#12:05"}, {"Skladište", 45, "99"}})
            entries.append({{"opis", text}, {"iznos", Decimal(amount)}, {"korisnik", user}});
        // Appending moves the cursor along; the tests count on starting at the first entry.
        entries.first();
        grid.build(entries, "unosi.opis#Opis#120;iznos#Iznos#80");
        menu.emplace(grid, options);
        setContent(grid);
        resize(400, 200);
    }
    // Looks the name up at each call, so after a close and a new create under the same alias it
    // finds the new cursor.
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }

    QList<QAction*> actions(QMenu& shown) {
        grid.contextMenu(shown);
        return shown.actions();
    }
    QStringList texts() {
        QMenu shown;
        QStringList names;
        // A disabled entry stays in the menu and is marked "(off)", which sets it apart from one
        // that is not offered.
        for (const QAction* action : actions(shown))
            names << (action->isSeparator() ? "-" : action->text() + (action->isEnabled() ? "" : " (off)"));
        return names;
    }
    // Does nothing when no entry has this text, so a mistyped caption shows up only in the checks
    // that follow.
    void choose(const QString& entry) {
        QMenu shown;
        for (QAction* action : actions(shown))
            if (action->text() == entry)
                action->trigger();
    }
};

struct BaseGrids : testing::Test {
    Office office{{.module = [](Registry& registry) { registry.addTables({&q7kor}); }}};
};

TEST_F(BaseGrids, OffersWhatTheGridAndItsCursorAllow) {
    // Two entries depend on things outside the options: the code generator on the developer's
    // marker file, and "Korisnik je ?" on a text column korisnik.
    const struct {
        const char* what;
        BaseGridOptions options;
        bool empty;
        bool userColumn;
        bool marker;
        QStringList menu;
    } cases[] = {
        {"plain", {}, false, true, false, {"Kopiraj u Clipboard", "-", "Filter", "Traži", "Korisnik je ?"}},
        {"sorting, developer",
         {.lsort = true},
         false,
         true,
         true,
         {"Kopiraj u Clipboard", "-", "Filter", "Traži", "Sortiraj po : Opis", "Genereira kod za grid",
          "Korisnik je ?"}},
        {"copy off",
         {.lcopy = false},
         false,
         true,
         false,
         {"Kopiraj u Clipboard (off)", "-", "Filter", "Traži", "Korisnik je ?"}},
        {"no rows", {}, true, true, false, {"Kopiraj u Clipboard (off)", "-", "Filter", "Traži", "Korisnik je ?"}},
        {"no user column", {}, false, false, false, {"Kopiraj u Clipboard", "-", "Filter", "Traži"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The marker may be left from the case before, and it would add the generator's entry to
        // this one.
        QFile::remove(developerMarker());
        if (test.marker)
            QFile(developerMarker()).open(QIODevice::WriteOnly);
        EntriesScreen host(test.options);
        if (!test.userColumn) {
            // The column korisnik is still there but now holds numbers, and that is enough for the
            // menu to drop the question about the user.
            host.entries.restructure({{"opis", ColumnType::Text, 20}, {"korisnik", ColumnType::Number, 5}});
            host.entries.append({{"opis", "Carina"}, {"korisnik", 7}});
            host.grid.build(host.entries, "opis#Opis");
        }
        if (test.empty)
            host.entries.clear();
        host.show();
        // The sorting entry names the column of the current cell, so "Sortiraj po : Opis" needs
        // the first column to be active.
        host.grid.moveToCell(0, 0);
        EXPECT_EQ(host.texts(), test.menu);
    }
}

TEST_F(BaseGrids, CopiesTheRowsAsTabbedLines) {
    EntriesScreen host;
    host.show();
    host.choose("Kopiraj u Clipboard");
    // The copy takes the cursor's columns and not the grid's: korisnik is included though the grid
    // does not show it, and the heading has field names instead of captions. No line break follows
    // the last row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "opis\tiznos\tkorisnik\nCarina\t120\t7\nŠpedicija\t80\tPC-3#12:05\nSkladište\t45\t99");
}

TEST_F(BaseGrids, TellsWhoTypedTheRow) {
    // The blanks after the surname must be trimmed, since the message expects a single one between
    // the names.
    insertRow(db(), q7kor, {{q7kor.sifrak, 7}, {q7kor.prezime, "Horvat  "}, {q7kor.ime, "Ana"}});
    EntriesScreen host;
    host.show();
    script().answer("Korisnik je Horvat Ana", "U redu");
    host.choose("Korisnik je ?");
    host.entries.next();
    script().answer("Korisnik je uređaj PC-3#12:05 kod unosa nije vodila evidencija korisnika !", "U redu");
    host.choose("Korisnik je ?");
    host.entries.next();
    script().answer("Korisnik je '99' ili se kod unosa nije vodila evidencija korisnika !", "U redu");
    host.choose("Korisnik je ?");
    EXPECT_EQ(script().asked.last().title, "Poruka");
}

TEST_F(BaseGrids, KeepsItsColumnsWhileItsCursorIsOpenedAnew) {
    EntriesScreen host;
    host.show();
    // Nothing has been saved yet, so restoring only gives notice and leaves the grid on its
    // cursor.
    host.menu->restoreGridStatus();
    EXPECT_TRUE(script().noticed("this.cgRecordSource ... nije definiran !"));
    EXPECT_EQ(host.grid.boundCursor(), &host.entries);

    host.menu->saveGridStatus();
    // Saving remembers the cursor by its alias and lets go of it; the grid shows no rows until it
    // is restored.
    EXPECT_EQ(host.menu->cgRecordSource, "unosi");
    EXPECT_EQ(Screen(&host).rows(), 0);
    // Copied before the close, because host.entries refers to the closed cursor afterwards and
    // must not be used any more.
    const std::vector<ColumnSpec> columns = host.entries.columns();
    host.session.close("unosi");
    Cursor& reopened = host.session.create("unosi", columns);
    reopened.append({{"opis", "Prijevoz"}, {"iznos", Decimal(15)}});
    host.menu->restoreGridStatus();
    EXPECT_EQ(host.grid.boundCursor(), &reopened);
    EXPECT_EQ(Screen(&host).headers(), QStringList({"Opis", "Iznos"}));
    EXPECT_EQ(Screen(&host).column("Opis"), QStringList({"Prijevoz"}));
}

TEST_F(BaseGrids, WritesItsColumnsAsAnInitStringThatBuildsTheSameGrid) {
    EntriesScreen host;
    host.show();
    // The widths are those that the columns show.
    const QString opis = QString::number(host.grid.columnWidth(0)), iznos = QString::number(host.grid.columnWidth(1));
    // Each column starts with three blanks, and a semicolon with a carriage return parts it from
    // the next; the last has neither. The second argument, when false, leaves out the alias.
    EXPECT_EQ(gridColumnString(host.grid), "   unosi.opis#Opis#" + opis + ";\r   unosi.iznos#Iznos#" + iznos);
    EXPECT_EQ(gridColumnString(host.grid, false), "   opis#Opis#" + opis + ";\r   iznos#Iznos#" + iznos);

    // The code generator is offered only to a developer, and its snippet builds the grid again.
    QFile(developerMarker()).open(QIODevice::WriteOnly);
    // "Ne" declines the alias, so the snippet names the plain fields.
    script().answer("Dodati Alias na kolone", "Ne");
    host.choose("Genereira kod za grid");
    QFile snippet(generatedCodeFile());
    ASSERT_TRUE(snippet.open(QIODevice::ReadOnly));
    const QString code = QString::fromUtf8(snippet.readAll());
    EXPECT_THAT(code, Holds("grid.build(unosi,"));
    // Each column becomes a string literal on its own line, and the carriage return between the
    // columns does not reach the code.
    EXPECT_THAT(code, Holds("\"   opis#Opis#" + opis + ";\"\n    \"   iznos#Iznos#" + iznos + "\");"));
    EXPECT_EQ(script().openedUrls.value(0), QUrl::fromLocalFile(generatedCodeFile()));

    // Building from the written string shows that the blanks and carriage returns in it do not
    // disturb the reading.
    host.grid.build(host.entries, gridColumnString(host.grid));
    EXPECT_EQ(host.grid.headerCaption(1), "Iznos");
    EXPECT_EQ(gridColumnString(host.grid, false).section('#', 0, 0), "   opis");
}

} // namespace
} // namespace vestar
