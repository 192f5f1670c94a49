#include "data/database/db.h"
#include "framework/context/app.h"
#include "support/harbours.h"
#include "support/office.h"
#include "support/test_printers.h"

namespace vestar {
namespace {

struct DataFormsets : testing::Test {
    Office office{{.module = installHarbours}};
    TestPrinters printers;

    DataFormsets() { addHarbours(QDir::current().filePath("luke.xml")); }

    Screen open(const char* form = "harbours") {
        withDialogs([form] { doForm(form); });
        return office.front();
    }
    static DataFormset& formsetOf(Screen& screen) {
        return dynamic_cast<DataFormset&>(*screen.control<Container>("formset").controller());
    }
    static QStringList stored(const char* statement) {
        QStringList rows;
        for (const Record& row : db().rows(Sql(statement)))
            rows << row.values().front().text();
        return rows;
    }
};

TEST_F(DataFormsets, NewHarbourIsStoredWithItsBerthOrNotAtAll) {
    auto screen = open();
    DataFormset& formset = formsetOf(screen);
    EXPECT_EQ(screen.cell("Luka"), "Koper");
    screen.key("Ctrl+N");
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_FALSE(formset.browseForm().isVisible());
    screen.fill("name", "Pula").fill("country", "HR");
    Cursor& berthRows = formset.cursor(berths);
    ASSERT_EQ(berthRows.count(), 1);
    berthRows.set(berths.code, "R1"); // Rijeka's: the database refuses a second

    expectLoggedError("UNIQUE constraint failed: berths.code");
    script().expectMessage("");
    screen.key("Ctrl+W");
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_EQ(formset.dataManMode(), DataManMode::Append);
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Rijeka", "Split"}));

    berthRows.set(berths.code, "P1");
    screen.key("Ctrl+W");
    EXPECT_FALSE(formset.inDataEntry());
    EXPECT_EQ(formset.dataManMode(), DataManMode::Browse);
    EXPECT_EQ(stored("SELECT h.name || ' ' || b.code FROM berths b JOIN harbours h ON h.uq_id = b.puq_id "
                     "WHERE b.code = 'P1'"),
              QStringList("Pula P1"));
}

TEST_F(DataFormsets, DeleteAsksAndTakesTheBerthsOrNothing) {
    auto screen = open();
    DataFormset& formset = formsetOf(screen);
    screen.select("Luka", "Rijeka");
    script().answer("Želite obrisati podatak ?", "Ne");
    screen.key("Ctrl+B");
    EXPECT_EQ(stored("SELECT code FROM berths ORDER BY code"), QStringList({"K1", "R1", "S1"}));

    db().execute(Sql("CREATE TRIGGER keep BEFORE DELETE ON berths BEGIN SELECT RAISE(ABORT, 'vez je zauzet'); END"));
    expectLoggedError("vez je zauzet");
    script().answer("Želite obrisati podatak ?", "Da");
    script().expectMessage("");
    screen.key("Ctrl+B");
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Rijeka", "Split"}));

    db().execute(Sql("DROP TRIGGER keep"));
    script().answer("Želite obrisati podatak ?", "Da");
    screen.select("Luka", "Rijeka").key("Ctrl+B");
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Split"}));
    EXPECT_EQ(stored("SELECT code FROM berths ORDER BY code"), QStringList({"K1", "S1"}));
    EXPECT_EQ(formset.cursor()[harbours.name], "Split");
}

TEST_F(DataFormsets, LookupFindsAsTypedAndHandsTheRowBackWithEnter) {
    auto crossing = open("crossing");
    auto list = crossing.focus("harbour").key("F5");
    DataFormset& formset = formsetOf(list);
    auto search = list.focus("browsegrid").key("F7");
    EXPECT_EQ(search.caption(), "Traženje");
    search.type("Sp");
    EXPECT_EQ(formset.cursor()[harbours.name], "Split");
    search.key("Return");

    EXPECT_FALSE(formset.execTask("FINDDATA", SearchParam::byField("name", "Zadar").toRecord()));
    list.focus("browsegrid").key("Return");
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(crossing.text("harbour"), "");

    formset.execTask("FINDDATA", SearchParam::byField("name", "Split").toRecord());
    list.focus("browsegrid").key("Return");
    EXPECT_EQ(crossing.text("harbour"), "Split");
    EXPECT_FALSE(list.isOpen());
}

TEST_F(DataFormsets, PrintFormPrintsOnTheWorkstationsPrinterOnceItHasARow) {
    app().machineId = "RADNA1";
    auto screen = open();
    auto& formset = dynamic_cast<HarbourFormset&>(formsetOf(screen));
    auto print = screen.key("F2");
    EXPECT_EQ(print.rows(), 1);
    EXPECT_EQ(print.cell("Naziv"), "Popis luka");
    EXPECT_FALSE(formset.execTask("NEW"));
    print.press("Ispis");
    EXPECT_TRUE(printers.jobs.isEmpty());
    EXPECT_EQ(stored("SELECT owner_id || owner_type || id_obr FROM prn_path"), QStringList("RADNA1MLUKE"));
    EXPECT_EQ(formset.prepared, QStringList("LUKE"));

    screen.key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 2); // two copies
    EXPECT_EQ(printers.jobs[0].printer, "Ured");
    EXPECT_THAT(printers.jobs[0].text(), Holds("Rijeka HR"));

    QString previewed;
    office.onDialog([&](Screen preview) {
        previewed = preview.text("lblpage");
        preview.press("cmdclose");
    });
    screen.key("F2").press("chkpreviewdoc").press("Ispis");
    EXPECT_EQ(previewed, "Stranica 1 od 1");
    EXPECT_EQ(printers.jobs.size(), 2);
    EXPECT_TRUE(formset.execTask("NEW"));
}

} // namespace
} // namespace vestar
