/*
 * Works a folder tree over a buffered cursor loaded from the folder table, and compares the tree
 * widget, the cursor and the stored rows. Folders are joined into a tree by treekey and
 * treeparent. Building the tree reports a folder whose parent is missing, and one sample folder is
 * of that kind, so a test has to expect that message before a step that builds the tree. A click
 * on the widget moves the cursor, and adding, renaming or deleting then acts on the clicked
 * folder.
 */
#include "data/database/db.h"
#include "legacy/folders/folder_tree.h"
#include "legacy/install.h"
#include "legacy/users/tables.h"
#include "platform/cursor/data_session.h"
#include "platform/environment/clock.h"
#include "platform/files/dbf.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace vestar {
namespace {

/// Folders as rows: the key, its parent, the text and the place among its siblings.
const std::tuple<const char*, const char*, const char*, int> sampleFolders[] = {
    {"A", "", "Ured", 0},  {"B", "A", "Ugovori", 1},  {"G", "A", "Arhiva", 2},
    {"C", "B", "2026", 4}, {"E", "C", "Siječanj", 1}, {"F", "X", "Izgubljena", 1}};

struct Folders : testing::Test {
    Folders() {
        for (const auto& [key, parent, text, order] : sampleFolders)
            insertRow(db(), vfolder,
                      {{vfolder.treekey, key},
                       {vfolder.treeparent, parent},
                       {vfolder.treetext, text},
                       {vfolder.nbar, order}});
        reload();
        // Expected before the tree is made, because the constructor already builds the nodes and
        // meets folder F, whose parent X has no row.
        script().expectMessage("Greška u čvoru F\r Parent X");
        tree = std::make_unique<FolderTree>(folders, store, "ANA");
        tree->resize(400, 400);
        tree->show();
    }

    void reload() {
        folders.setBuffered(true);
        QList<QList<Value>> rows;
        // The rows are passed on as bare values in column order, which fits because the cursor was
        // created from the same table.
        for (const Record& row : select(vfolder).orderBy(vfolder.uq_id).rows(db()))
            rows.append(row.values());
        folders.load(rows);
    }

    QTreeWidgetItem* item(const QString& text) {
        const QList<QTreeWidgetItem*> found = tree->tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // Clicks the middle of the folder's rectangle in the viewport, so the folder must exist and be
    // in view.
    void click(const QString& text) {
        QTreeWidget& widget = tree->tree();
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, widget.visualItemRect(item(text)).center());
    }

    // Reads the database and not the cursor, so it sees just what has been written. The key must
    // exist, as the first row is taken.
    Record stored(const QString& key) { return select(vfolder).where(equals(vfolder.treekey, key)).rows(db()).front(); }

    Office office{{.module = addLegacyTables}};
    DataSession session;
    Cursor& folders = session.create(vfolder);
    WriteTarget store{.table = "vfolder", .columns = folders.columns()};
    // Declared last so that it is destroyed before the cursor it works on.
    std::unique_ptr<FolderTree> tree;
};

TEST_F(Folders, ShowsTheTreeAndAddsAndRenamesFolders) {
    ASSERT_TRUE(item("Siječanj"));
    EXPECT_EQ(item("Siječanj")->parent(), item("2026"));
    EXPECT_TRUE(item("Ured")->font(0).bold());
    EXPECT_FALSE(item("Izgubljena"));

    click("2026");
    EXPECT_EQ(tree->fullPath(), "Ured\\Ugovori\\2026");
    EXPECT_EQ(folders.value("treekey"), "C");

    // Under Ugovori, whose only child has place 4, a new folder takes place 5.
    click("Ugovori");
    office.onDialog([](Screen name) { name.fill("naziv", "Carinske").press("U redu"); });
    withDialogs([&] { tree->newFolder(); });
    EXPECT_EQ(item("Carinske")->parent(), item("Ugovori"));
    EXPECT_EQ(folders.value("nbar"), 5);
    EXPECT_EQ(folders.value("treeparent"), "B");
    EXPECT_EQ(folders.value("treekey").text().size(), 32);

    // A blank name adds nothing: the count stays at the six sample rows, F among them, plus
    // Carinske.
    office.onDialog([](Screen name) { name.fill("naziv", "  ").press("U redu"); });
    withDialogs([&] { tree->newFolder(); });
    EXPECT_EQ(folders.count(), 7);

    click("Arhiva");
    office.onDialog([](Screen name) {
        EXPECT_EQ(name.text("naziv"), "Arhiva");
        name.fill("naziv", "Stara arhiva").press("U redu");
    });
    // Renaming builds the tree again.
    script().expectMessage("Greška u čvoru F");
    withDialogs([&] { tree->renameFolder(); });
    EXPECT_TRUE(item("Stara arhiva"));

    // With no folder selected, the new one goes to the top level as "Root" with place 0. No name
    // is asked for, so no handler is set.
    tree->tree().clearSelection();
    withDialogs([&] { tree->newFolder(); });
    EXPECT_FALSE(item("Root")->parent());
    EXPECT_EQ(folders.value("nbar"), 0);
}

TEST_F(Folders, DeletingMarksTheFolderAndStampsAndStoresItsSubtree) {
    setNow(QDateTime({2026, 12, 28}, {10, 0}));
    click("Ugovori");
    script().answer("Sigurni ste da želite obrisati označenu mapu ?", "Da");
    withDialogs([&] { tree->deleteFolder(); });
    EXPECT_FALSE(item("Ugovori"));
    EXPECT_FALSE(item("2026"));

    EXPECT_EQ(stored("B")[vfolder.rstatus], 1);
    // Deleted rows stay in the table with rstatus 1. Column tip_upd tells them apart: it is empty
    // for the folder that was chosen and holds that folder's key for those below it, here "B" for
    // the child C and the grandchild E.
    EXPECT_EQ(stored("B")[vfolder.tip_upd], "");
    for (const char* key : {"C", "E"}) {
        EXPECT_EQ(stored(key)[vfolder.rstatus], 1) << key;
        EXPECT_EQ(stored(key)[vfolder.tip_upd], "B") << key;
        EXPECT_EQ(stored(key)[vfolder.korisnik], "ANA") << key;
        EXPECT_EQ(stored(key)[vfolder.datum_upd], now()) << key;
    }
    EXPECT_EQ(stored("G")[vfolder.rstatus], 0);
    EXPECT_FALSE(folders.hasPendingChanges());
}

TEST_F(Folders, AFailedWriteLeavesEverythingStoredAndShowsTheTreeAgain) {
    tree = nullptr;
    // The write goes to a table that doesn't exist, so the database refuses it. The tree is made
    // again after the change of name, and that build reports F once more.
    store.table = "nema_tablice";
    script().expectMessage("Greška u čvoru F");
    tree = std::make_unique<FolderTree>(folders, store, "ANA");
    tree->show();
    click("Ugovori");
    script().answer("obrisati označenu mapu", "Da");
    script().expectMessage("Baza podataka nije izvršila naredbu");
    script().expectMessage("Greška u čvoru F");
    withDialogs([&] { tree->deleteFolder(); });
    EXPECT_TRUE(item("Ugovori"));
    EXPECT_TRUE(item("2026"));
    EXPECT_FALSE(folders.hasPendingChanges());
    EXPECT_EQ(stored("C")[vfolder.rstatus], 0);
}

TEST_F(Folders, TheBarOffersTheUsingFormsRightsAndKeepsExportAndRefreshForIt) {
    const auto button = [&](const char* name) { return tree->findChild<QAbstractButton*>(name); };
    ASSERT_TRUE(button("permissionsf") && button("Bskcommandbutton5") && button("Bskcommandbutton6"));
    EXPECT_TRUE(button("permissionsf")->isVisible());
    EXPECT_FALSE(button("Bskcommandbutton5")->isVisible());
    EXPECT_FALSE(button("Bskcommandbutton6")->isVisible());

    button("permissionsf")->click(); // does nothing of its own
    int asked = 0;
    tree->onPermissions = [&] { ++asked; };
    button("permissionsf")->click();
    EXPECT_EQ(asked, 1);

    // The export copies every row of the cursor and leaves it on its row.
    click("2026");
    const QTemporaryDir folder;
    script().chooseFile(folder.filePath("mape.dbf"));
    // QAbstractButton::click() works on a hidden button too, so the export can be tried without
    // showing it.
    button("Bskcommandbutton5")->click();
    const DbfTable written = readDbf(folder.filePath("mape.dbf"));
    EXPECT_EQ(written.rows.size(), 6);
    EXPECT_EQ(folders.value("treekey"), "C");

    // The refresh shows what the cursor holds now.
    folders.append(Record{{"treekey", "H"}, {"treeparent", "A"}, {"treetext", "Novo"}, {"nbar", 3}});
    script().expectMessage("Greška u čvoru F");
    button("Bskcommandbutton6")->click();
    ASSERT_TRUE(item("Novo"));
    EXPECT_EQ(item("Novo")->parent(), item("Ured"));
}

TEST_F(Folders, TheChooserHandsBackTheClickedFolder) {
    script().expectMessage("Greška u čvoru F");
    office.onDialog([](Screen chooser) { chooser.press("Odabir"); });
    // Confirming with nothing clicked gives an empty key and not the "G" handed in; cancelling is
    // what returns that one.
    EXPECT_EQ(chooseFolder(folders, "G"), "");

    script().expectMessage("Greška u čvoru F");
    office.onDialog([](Screen chooser) { chooser.press("Odustajem"); });
    EXPECT_EQ(chooseFolder(folders, "G"), "G");

    script().expectMessage("Greška u čvoru F");
    office.onDialog([](Screen chooser) {
        // The chooser has a tree of its own, so item() and click(), which look at the fixture's
        // tree, can't be used here.
        auto& widget = chooser.control<QTreeWidget>("oleTree");
        const QTreeWidgetItem* folder = widget.findItems("2026", Qt::MatchExactly | Qt::MatchRecursive).front();
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, widget.visualItemRect(folder).center());
        EXPECT_EQ(chooser.text("putanja"), "Ured\\Ugovori\\2026");
        chooser.press("Odabir");
    });
    EXPECT_EQ(chooseFolder(folders, "G"), "C");
}

} // namespace
} // namespace vestar
