/*
 * Drives DataBrowser and ReportBrowser through their buttons and keys, over a cursor of three rows
 * that each test gets anew. What happens inside a dialog is given to office.onDialog beforehand,
 * and withDialogs then runs the browser, so the steps in the lambda come before the checks that
 * follow the run. Those checks look at what outlasts the dialog: the caller's cursor, the files
 * written or a counter. The marker test does without both and shows the browser directly.
 */
#include "legacy/data/data_files.h"
#include "legacy/forms/data_browser.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

namespace vestar {
namespace {

struct DataBrowsers : testing::Test {
    DataBrowsers() {
        // The names are in alphabetical order and the amounts are not, so grouping by amount
        // visibly changes the order. Only the first pair names its type; the others take theirs
        // from it.
        for (const auto& [name, amount] : {std::pair{"Ananas", 10}, {"Banane", 100}, {"Dinje", 2}})
            items.append({{"naziv", name}, {"iznos", Decimal(amount)}});
        // The copy test expects the cursor still at position 0 afterwards.
        items.first();
    }

    Office office;
    DataSession session;
    Cursor& items = session.create("stavke", {{"naziv", ColumnType::Text, 30}, {"iznos", ColumnType::Number, 14, 2}});
};

TEST_F(DataBrowsers, ShowsACopySoThatTheCallersRowsKeepTheirChanges) {
    // Buffering keeps the new name as a pending change, so that the test can tell whether the
    // browser stored or dropped it.
    items.setBuffered(true);
    items.set("naziv", "Ananas svježi");
    office.onDialog([](Screen browser) {
        EXPECT_EQ(browser.caption(), "Pregled podataka   Br. zapisa=3");
        EXPECT_EQ(browser.column("naziv"), (QStringList{"Ananas svježi", "Banane", "Dinje"}));
        EXPECT_FALSE(browser.shows("novi"));
        EXPECT_FALSE(browser.shows("brisi"));
        EXPECT_FALSE(browser.shows("inportdata"));
        EXPECT_FALSE(browser.shows("newreport"));
        EXPECT_TRUE(browser.shows("exportdata"));
        // Moving and filtering the copy leaves the caller's cursor where it was.
        browser.press("zadni");
        EXPECT_EQ(browser.currentRow(), 2);
        browser.press("izlaz");
    });
    withDialogs([&] { DataBrowser(&items).run(); });
    EXPECT_TRUE(items.hasPendingChanges());
    EXPECT_EQ(items.position(), 0);
    EXPECT_EQ(items.value("naziv").text(), "Ananas svježi");

    // The filter lets no row through: the copy takes the rows that the caller sees, so the count
    // falls from 3 to 0.
    items.setFilter([](const Record&) { return false; });
    office.onDialog([](Screen browser) {
        EXPECT_EQ(browser.caption(), "Pregled podataka   Br. zapisa=0");
        browser.close();
    });
    withDialogs([&] { DataBrowser(&items).run(); });
}

TEST_F(DataBrowsers, TheToolbarMovesOverTheRowsInTheOrderOfTheirGroups) {
    office.onDialog([](Screen browser) {
        // By amount: Dinje (2), Ananas (10), Banane (100).
        dynamic_cast<DataBrowser&>(browser.widget()).grid().setGrouping({"iznos"});
        browser.press("zadni");
        EXPECT_EQ(browser.cell("naziv"), "Banane");
        browser.press("nazad").press("nazad");
        EXPECT_EQ(browser.cell("naziv"), "Dinje");
        // At the first row a step back stays there, so the step forward goes from Dinje to Ananas.
        browser.press("nazad").press("naprijed");
        EXPECT_EQ(browser.cell("naziv"), "Ananas");
        browser.press("izlaz");
    });
    withDialogs([&] {
        DataBrowser browser(&items);
        browser.grid().nosavesetting = true;
        browser.run();
    });
}

TEST_F(DataBrowsers, ExportsTheCopyInEachFormatAndRefusesAnyOther) {
    const QString folder = QDir::current().filePath("izvoz");
    QDir().mkpath(folder);
    const struct {
        const char* chosen;
        const char* written; ///< nothing for none
    } cases[] = {
        {"a.dbf", "a.dbf"}, {"b.DBASE_DBF", "b.DBF"}, {"c.xls", "c.xls"},
        {"d.XML", "d.XML"}, {"e.txt", "e.txt"},       {"f.csv", ""},
    };
    office.onDialog([&](Screen browser) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.chosen);
            script().chooseFile(folder + '/' + c.chosen);
            if (!*c.written)
                script().expectMessage("Pogrešan tip datoteke !");
            browser.press("exportdata");
            if (*c.written) {
                EXPECT_TRUE(QFile::exists(folder + '/' + c.written));
            }
        }
        script().chooseFile(""); // cancelled
        browser.press("exportdata");
        browser.key("Esc");
    });
    withDialogs([&] { DataBrowser(&items).run(); });
    // Six choices less the refused f.csv leave five files; the cancelled one adds none.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 5);
}

TEST_F(DataBrowsers, TheDevelopersMarkerShowsTheNewReportButton) {
    const QString marker = userDataFolder() + "/wyk";
    QFile(marker).open(QIODevice::WriteOnly);
    DataBrowser browser(&items);
    // Gone before the window is shown, so the marker has to count at construction.
    QFile::remove(marker);
    browser.show();
    EXPECT_TRUE(Screen(&browser).shows("newreport"));
}

TEST_F(DataBrowsers, AReportBrowserShowsWhatItsQueryGives) {
    int queries = 0;
    office.onDialog([&](Screen browser) {
        EXPECT_FALSE(browser.shows("exportdata"));
        EXPECT_EQ(browser.caption(), "Pregled podataka   Br. zapisa=0");
        browser.press("Upit");
        EXPECT_EQ(browser.caption(), "Pregled podataka   Br. zapisa=3");
        EXPECT_EQ(browser.column("naziv"), (QStringList{"Ananas", "Banane", "Dinje"}));
        browser.press("Izlaz");
    });
    withDialogs([&] {
        ReportBrowser browser;
        browser.runprgcmd = [&](ReportBrowser& form) {
            ++queries;
            form.grid().cursorToRecordset(items);
        };
        browser.run();
    });
    // Opening the browser runs no query; the one run comes from pressing Upit.
    EXPECT_EQ(queries, 1);
}

} // namespace
} // namespace vestar
