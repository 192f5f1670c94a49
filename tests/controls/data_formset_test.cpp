/*
 * Runs the harbour forms against a real database and checks both the screen and the stored rows. A
 * test opens a form by name, sends keys through its Screen, reaches the controller behind it with
 * formsetOf and reads the tables back with stored. Expected errors and answers to questions are
 * registered before the key that causes them, as they come up while that key is being handled. The
 * lookup tests open a list from the crossing form and follow the chosen row back into its field.
 * The memory formsets work on cursors that another form has opened in the shared session.
 */
#include "data/database/db.h"
#include "data/model/shared_session.h"
#include "framework/context/app.h"
#include "framework/lookup/lookup_cache.h"
#include "framework/procedures/scripts.h"
#include "support/harbours.h"
#include "support/office.h"
#include "support/test_printers.h"

#include <QFont>

namespace vestar {
namespace {

// The office is built with the harbours module before the constructor's body adds the harbours.
// The tests count on three: Koper in SI with berth K1, and Rijeka and Split in HR with R1 and S1.
struct DataFormsets : testing::Test {
    Office office{{.module = installHarbours}};
    TestPrinters printers;

    DataFormsets() { addHarbours(QDir::current().filePath("luke.xml")); }

    Screen open(const char* form = "harbours") {
        withDialogs([form] { doForm(form); });
        return office.front();
    }
    // Casting to a reference throws if the controller is of another class, so a wrong form fails
    // here and not later. The reference does not keep the controller alive.
    static DataFormset& formsetOf(Screen& screen) {
        return dynamic_cast<DataFormset&>(*screen.control<Container>("formset").controller());
    }
    // Takes just the first value of each row, so a statement that needs several columns joins them
    // into one with ||.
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
    EXPECT_EQ(screen.caption(), "Luke - pregled");
    screen.key("Ctrl+N");
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_FALSE(formset.browseForm().isVisible());
    EXPECT_EQ(screen.caption(), "* Luke - unos/izmjena");
    screen.fill("name", "Pula").fill("country", "HR");
    Cursor& berthRows = formset.cursor(berths);
    // A new harbour brings one berth row with it, and the code below is set on that row.
    ASSERT_EQ(berthRows.count(), 1);
    berthRows.set(berths.code, "R1"); // Rijeka's: the database refuses a second

    expectLoggedError("UNIQUE constraint failed: berths.code");
    script().expectMessage("");
    screen.key("Ctrl+W");
    // Data entry stays open after the failure with what was typed, so a new berth code is all the
    // second save needs.
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_EQ(formset.dataManMode(), DataManMode::Append);
    // Pula itself was valid, but the refused berth took it back out: both are stored in one
    // transaction.
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Rijeka", "Split"}));

    berthRows.set(berths.code, "P1");
    screen.key("Ctrl+W");
    EXPECT_FALSE(formset.inDataEntry());
    EXPECT_EQ(formset.dataManMode(), DataManMode::Browse);
    EXPECT_EQ(screen.caption(), "Luke - pregled");
    // The join shows that the berth was stored with the key of its new harbour.
    EXPECT_EQ(stored("SELECT h.name || ' ' || b.code FROM berths b JOIN harbours h ON h.uq_id = b.puq_id "
                     "WHERE b.code = 'P1'"),
              QStringList("Pula P1"));
}

TEST_F(DataFormsets, SaveRunsTheScriptsStoredForItsItemAndOperationAroundTheStoring) {
    // The id joins the item, the operation and the moment with semicolons. A script that gives
    // false refuses the save.
    insertRow(db(), scripts,
              {{scripts.script_id, "LUKE;UNOS;BEFORESAVE"}, {scripts.scr_code, "ca__harbours.country = 'HR'"}});
    insertRow(db(), scripts,
              {{scripts.script_id, "LUKE;UNOS;AFTERSAVE"},
               {scripts.scr_code, "ALLTRIM(caller.citem_id) <> ca__harbours.name"}});
    // Both ids come with stray spaces, so the scripts are found only if the ids are trimmed first.
    withDialogs([] { doForm("harbours", {{"citem_id", " LUKE "}, {"coper_id", "UNOS "}}); });
    Screen screen = office.front();
    DataFormset& formset = formsetOf(screen);
    // SI fails the script that runs before storing, so no row is written.
    screen.key("Ctrl+N").fill("name", "Pula").fill("country", "SI").key("Ctrl+W");
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Rijeka", "Split"}));

    // Stored, and still refused by the script after it.
    screen.fill("name", "LUKE").fill("country", "HR").key("Ctrl+W");
    // The name equals the item id, which makes the second script false. The row is already in the
    // table by then, yet data entry stays open.
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "LUKE", "Rijeka", "Split"}));

    // Saving again changes the row stored a moment ago: Pula replaces LUKE in the list and is not
    // added beside it.
    screen.fill("name", "Pula").key("Ctrl+W");
    EXPECT_FALSE(formset.inDataEntry());
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Pula", "Rijeka", "Split"}));
}

TEST_F(DataFormsets, DeleteAsksAndTakesTheBerthsOrNothing) {
    auto screen = open();
    DataFormset& formset = formsetOf(screen);
    screen.select("Luka", "Rijeka");
    // The question comes up while Ctrl+B is handled, so its answer has to be waiting.
    script().answer("Želite obrisati podatak ?", "Ne");
    screen.key("Ctrl+B");
    EXPECT_EQ(stored("SELECT code FROM berths ORDER BY code"), QStringList({"K1", "R1", "S1"}));

    // The trigger refuses to delete any berth, so the harbour's own deletion must not survive
    // either.
    db().execute(Sql("CREATE TRIGGER keep BEFORE DELETE ON berths BEGIN SELECT RAISE(ABORT, 'vez je zauzet'); END"));
    expectLoggedError("vez je zauzet");
    script().answer("Želite obrisati podatak ?", "Da");
    script().expectMessage("");
    screen.key("Ctrl+B");
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Rijeka", "Split"}));

    db().execute(Sql("DROP TRIGGER keep"));
    script().answer("Želite obrisati podatak ?", "Da");
    // With the trigger gone the same deletion goes through and takes berth R1 along.
    screen.select("Luka", "Rijeka").key("Ctrl+B");
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Split"}));
    EXPECT_EQ(stored("SELECT code FROM berths ORDER BY code"), QStringList({"K1", "S1"}));
    // The cursor moves on to the row that followed the deleted one.
    EXPECT_EQ(formset.cursor()[harbours.name], "Split");
}

TEST_F(DataFormsets, LookupFindsAsTypedAndHandsTheRowBackWithEnter) {
    auto crossing = open("crossing");
    auto list = crossing.focus("harbour").key("F5");
    DataFormset& formset = formsetOf(list);
    auto search = list.focus("browsegrid").key("F7");
    EXPECT_EQ(search.caption(), "Traženje");
    search.type("Sp");
    // The list follows the typing: "Sp" is enough to reach Split before Enter is pressed.
    EXPECT_EQ(formset.cursor()[harbours.name], "Split");
    search.key("Return");

    // A failed search leaves no row to hand back, so Enter on the grid neither closes the list nor
    // fills the field.
    EXPECT_FALSE(formset.execTask("FINDDATA", SearchParam::byField("name", "Zadar").toRecord()));
    list.focus("browsegrid").key("Return");
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(crossing.text("harbour"), "");

    // Finding a row makes Enter work again.
    formset.execTask("FINDDATA", SearchParam::byField("name", "Split").toRecord());
    list.focus("browsegrid").key("Return");
    EXPECT_EQ(crossing.text("harbour"), "Split");
    EXPECT_FALSE(list.isOpen());
}

TEST_F(DataFormsets, PrintFormPrintsOnTheWorkstationsPrinterOnceItHasARow) {
    // The printer settings are kept per workstation under this id, which comes back below as the
    // owner in prn_path.
    app().machineId = "RADNA1";
    auto screen = open();
    auto& formset = dynamic_cast<HarbourFormset&>(formsetOf(screen));
    auto print = screen.key("F2");
    EXPECT_EQ(print.rows(), 1);
    EXPECT_EQ(print.cell("Naziv"), "Popis luka");
    // Refused here, with the print form open; the same task is accepted at the end of the test.
    EXPECT_FALSE(formset.execTask("NEW"));
    print.press("Ispis");
    // The first attempt prints nothing. It only adds a prn_path row for this workstation,
    // "RADNA1", "M" and "LUKE" run together.
    EXPECT_TRUE(printers.jobs.isEmpty());
    EXPECT_EQ(stored("SELECT owner_id || owner_type || id_obr FROM prn_path"), QStringList("RADNA1MLUKE"));
    EXPECT_EQ(formset.prepared, QStringList("LUKE"));

    // The row now exists, so the same steps reach the printer.
    screen.key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 2); // two copies
    EXPECT_EQ(printers.jobs[0].printer, "Ured");
    EXPECT_THAT(printers.jobs[0].text(), Holds("Rijeka HR"));

    QString previewed;
    // The handler has to be in place before the press that opens the preview, and it closes the
    // preview itself so that the press can return.
    office.onDialog([&](Screen preview) {
        previewed = preview.text("lblpage");
        preview.press("cmdclose");
    });
    screen.key("F2").press("chkpreviewdoc").press("Ispis");
    EXPECT_EQ(previewed, "Stranica 1 od 1");
    // Still the two earlier jobs: a preview sends nothing to the printer.
    EXPECT_EQ(printers.jobs.size(), 2);
    EXPECT_TRUE(formset.execTask("NEW"));
}

TEST_F(DataFormsets, LookupFormsetShowsTheGridsRowBesideItAndTakesItsOwnKeys) {
    auto crossing = open("crossing");
    auto list = crossing.focus("harbour").key("F5");
    DataFormset& formset = formsetOf(list);
    // Both forms are in use at once here, whereas in the plain harbours form data entry hides the
    // browse form.
    EXPECT_TRUE(formset.browseForm().isVisible());
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_EQ(list.focused(), "browsegrid");
    EXPECT_EQ(list.caption(), "Luke");
    list.select("Luka", "Split");
    EXPECT_EQ(list.text("name"), "Split");

    // Each form takes only its own keys: Ctrl+N adds nothing from the data form, Ctrl+W stores nothing from the grid.
    list.focus("country").key("Ctrl+N");
    // Still the three harbours from the start.
    EXPECT_EQ(formset.cursor().count(), 3);
    list.type("country", "IT");
    list.focus("browsegrid").key("Ctrl+W");
    // The typed "IT" is only pending: Ctrl+W pressed in the grid does not store it.
    EXPECT_EQ(stored("SELECT country FROM harbours WHERE name = 'Split'"), QStringList("HR"));
    // Esc in the data form takes back the typing and leaves the list open, while Shift+Esc in the
    // grid closes the list without handing a row back.
    list.focus("country").key("Esc");
    EXPECT_EQ(list.text("country"), "HR");
    EXPECT_TRUE(list.isOpen());

    list.focus("browsegrid").key("Shift+Esc");
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(crossing.text("harbour"), "");
}

TEST_F(DataFormsets, LookupFormsetStoresAHarbourWithItsBerthOrNeitherDeletesAndHandsBack) {
    auto crossing = open("crossing");
    auto list = crossing.focus("harbour").key("F5");
    DataFormset& formset = formsetOf(list);
    list.focus("browsegrid").key("F7").type("Ri").key("Return");
    EXPECT_EQ(formset.cursor()[harbours.name], "Rijeka");

    list.focus("browsegrid").key("Ctrl+N");
    // The grid stays in view during the entry, unlike in the plain harbours form.
    EXPECT_TRUE(formset.browseForm().isVisible());
    list.fill("name", "Zadar").fill("country", "HR");
    formset.cursor(berths).set(berths.code, "S1"); // Split's
    expectLoggedError("UNIQUE constraint failed: berths.code");
    script().expectMessage("");
    list.focus("name").key("Ctrl+W");
    // Zadar is held back together with its refused berth, and goes in with it once the code is
    // free.
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Koper", "Rijeka", "Split"}));
    formset.cursor(berths).set(berths.code, "Z1");
    list.focus("name").key("Ctrl+W");
    EXPECT_EQ(stored("SELECT h.name || ' ' || b.code FROM berths b JOIN harbours h ON h.uq_id = b.puq_id "
                     "WHERE b.code = 'Z1'"),
              QStringList("Zadar Z1"));

    script().answer("Želite obrisati podatak ?", "Da");
    list.select("Luka", "Koper").key("Ctrl+B");
    EXPECT_EQ(stored("SELECT name FROM harbours ORDER BY name"), QStringList({"Rijeka", "Split", "Zadar"}));
    // Koper's K1 went with its harbour, and Zadar's Z1 is there from the second save.
    EXPECT_EQ(stored("SELECT code FROM berths ORDER BY code"), QStringList({"R1", "S1", "Z1"}));

    // A harbour added in the lookup can be handed back like the others.
    list.select("Luka", "Zadar").key("Return");
    EXPECT_EQ(crossing.text("harbour"), "Zadar");
    EXPECT_FALSE(list.isOpen());
}

TEST_F(DataFormsets, LookupFormsetStaysHidesOrEndsAfterHandingBack) {
    // STAY leaves the list on screen, HIDE takes it off but keeps its controller, and EXIT
    // releases the controller.
    const struct {
        const char* mode;
        bool released;
        bool shown;
    } cases[] = {{"STAY", false, true}, {"HIDE", false, false}, {"EXIT", true, false}};
    for (const auto& [mode, released, shown] : cases) {
        SCOPED_TRACE(mode);
        auto crossing = open("crossing");
        auto list = crossing.focus("harbour").key("F5");
        // Shared ownership keeps the controller alive after EXIT, so that it can still be asked
        // whether it was released.
        const auto formset = std::dynamic_pointer_cast<FormController>(formsetOf(list).shared_from_this());
        formset->setProperty("AfterRetResMode", mode);
        list.select("Luka", "Split").key("Return");
        EXPECT_EQ(crossing.text("harbour"), "Split");
        EXPECT_EQ(formset->isReleased(), released);
        EXPECT_EQ(formset->isShown(), shown);
        // Ends the round, so the next mode starts with a crossing of its own.
        crossing.close();
    }
}

TEST_F(DataFormsets, PickListTakesTheLookupsOrderFilterAndHighlight) {
    // By country, Rijeka and Split (HR) come before Koper (SI). An unknown index or a filter that
    // cannot be read is logged and the three harbours are listed by name. The filter with IIF
    // reads "berth" only where the country is not HR, so the error costs only Koper its place. HLT
    // hides no row and shows the matches in bold.
    const struct {
        const char* settings;
        QStringList listed, bold;
        const char* logged = nullptr;
    } cases[] = {
        {"ShowOrder = 'country'", {"Rijeka", "Split", "Koper"}, {}},
        {"ShowOrder = 'luka'", {"Koper", "Rijeka", "Split"}, {}, "Indeks 'luka' ne postoji."},
        {"ShowMode = 'FLT'\nCriteria = 'country = \"HR\"'", {"Rijeka", "Split"}, {}},
        {"ShowMode = 'flt'\nCriteria = 'country = \"HR\" AND name > \"S\"'", {"Split"}, {}},
        {"ShowMode = 'FLT'\nCriteria = 'country ='", {"Koper", "Rijeka", "Split"}, {}, "country ="},
        {"ShowMode = 'FLT'\nCriteria = 'IIF(country = \"HR\", .T., berth)'", {"Rijeka", "Split"}, {}, "berth"},
        {"ShowMode = 'HLT'\nCriteria = 'country = \"HR\"'", {"Koper", "Rijeka", "Split"}, {"Rijeka", "Split"}},
        {"ShowMode = 'HLT'\nCriteria = ''", {"Koper", "Rijeka", "Split"}, {}},
        {"StartMode = 'BROWSE'\nShowOrder = 'country'\nShowMode = 'HLT'\nCriteria = 'name = \"Koper\"'",
         {"Rijeka", "Split", "Koper"},
         {"Koper"}},
    };
    for (const auto& [settings, listed, bold, logged] : cases) {
        SCOPED_TRACE(settings);
        // Clears the settings of the round before, so that the new DEFAULT template is the only
        // one.
        db().execute(Sql("DELETE FROM looktmpl"));
        insertRow(db(), *db().schema().find("looktmpl"), {{"templatename", "DEFAULT"}, {"templatedata", settings}});
        // Has to come after the insert and before the lookup opens, or the round would not see its
        // own settings.
        dbLookup().loadData();
        if (logged)
            expectLoggedError(logged);
        auto crossing = open("crossing");
        auto list = crossing.focus("harbour").key("F5");
        EXPECT_EQ(list.column("Luka"), listed);
        // The list starts on its first row in the order shown, not on the first by name.
        EXPECT_EQ(list.cell("Luka"), listed.first());
        QStringList shownBold;
        // The font is asked of the grid's model, while the name is read from the screen by the
        // same row number.
        const QAbstractItemModel& rows = *formsetOf(list).browseGrid().model();
        for (int row = 0; row < rows.rowCount(); ++row) {
            if (rows.index(row, 0).data(Qt::FontRole).value<QFont>().bold())
                shownBold << list.cell(row, "Luka");
        }
        EXPECT_EQ(shownBold, bold);
        list.focus("browsegrid").key("Return");
        // Enter hands back the first listed row, which under a filter or another order need not be
        // Koper.
        EXPECT_EQ(crossing.text("harbour"), listed.first());
        crossing.close();
    }
}

TEST_F(DataFormsets, FilterGoesToTheFirstListedRowAndAnEmptyCriteriaListsEveryRow) {
    auto screen = open();
    DataFormset& formset = formsetOf(screen);
    screen.select("Luka", "Split");
    // Split is in HR and drops out of the list, so the cursor cannot stay on it. Koper is the one
    // row left, and the data form and the berths have to follow to it.
    formset.parseParam({{"ShowMode", "FLT"}, {"ShowCriteria", "country <> \"HR\""}});
    EXPECT_EQ(screen.column("Luka"), QStringList("Koper"));
    EXPECT_EQ(screen.text("name"), "Koper");
    EXPECT_EQ(formset.cursor(berths)[berths.code], "K1");

    // Only the criteria are passed this time.
    formset.parseParam({{"ShowCriteria", ""}});
    EXPECT_EQ(screen.column("Luka"), QStringList({"Koper", "Rijeka", "Split"}));
}

TEST_F(DataFormsets, StartModeShowsTheBrowseOrTheDataFormOrNothingCaptionedAfterIt) {
    // With no mode given the form starts as in BROWSE. STEALTH shows neither form but still has
    // the browse caption.
    const struct {
        const char* mode;
        bool shown, browse, data;
        const char* caption;
    } cases[] = {{"BROWSE", true, true, false, "Luke - pregled"},
                 {"", true, true, false, "Luke - pregled"},
                 {"DATAENTRY", true, false, true, "Luke - unos/izmjena"},
                 {"STEALTH", false, false, false, "Luke - pregled"}};
    for (const auto& [mode, shown, browse, data, caption] : cases) {
        SCOPED_TRACE(mode);
        const auto formset = makeController<HarbourFormset>();
        formset->parseParam({{"StartMode", mode}});
        EXPECT_EQ(formset->isShown(), shown);
        EXPECT_EQ(formset->browseForm().isVisible(), browse);
        EXPECT_EQ(formset->dataForm().isVisible(), data);
        EXPECT_EQ(formset->caption(), caption);
        // Ends this formset before the next round makes another.
        formset->exitForm();
    }
}

struct MemoryFormsets : DataFormsets {
    // The data source is a cursor of the shared session, so a test opens "harbourprint" first,
    // whose formset puts ca__harbours and ca__berths there.
    std::shared_ptr<HarbourMemory> openMemory(const char* startMode) {
        auto formset = makeController<HarbourMemory>();
        formset->parseParam({{"datasource", "ca__harbours"}, {"StartMode", startMode}});
        return formset;
    }
};

TEST_F(MemoryFormsets, SaveStoresEveryCursorOfTheSharedSessionInOneTransaction) {
    // With no cursor to store, the save counts as successful.
    EXPECT_TRUE(makeController<MemoryFormset>()->saveForm()); // nothing open in the shared session
    auto print = open("harbourprint");
    DataFormset& harbourList = formsetOf(print);
    EXPECT_EQ(sharedSession().aliases(), QStringList({"ca__harbours", "ca__berths"}));

    auto memory = openMemory("DATAENTRY");
    Screen card(&memory->window());
    // One change is typed in the memory formset's own window and the others go through the print
    // form's cursor, yet a single save has to cover both.
    card.fill("country", "XX");
    Cursor& berthRows = harbourList.cursor(berths);
    ASSERT_EQ(berthRows[berths.code], "K1");
    berthRows.set(berths.depth, Decimal(12));
    berthRows.set(berths.code, "R1"); // Rijeka's: the database refuses a second
    expectLoggedError("UNIQUE constraint failed: berths.code");
    script().expectMessage("");
    EXPECT_FALSE(memory->saveForm());
    // The country was valid but went back with the refused berth.
    EXPECT_EQ(stored("SELECT country FROM harbours WHERE name = 'Koper'"), QStringList("SI"));

    berthRows.set(berths.code, "K2");
    EXPECT_TRUE(memory->saveForm());
    EXPECT_EQ(stored("SELECT country FROM harbours WHERE name = 'Koper'"), QStringList("XX"));
    // The depth set before the failed save is stored by the second one, so a failure keeps the
    // pending changes.
    EXPECT_EQ(stored("SELECT code FROM berths WHERE depth = 12"), QStringList("K2"));
    // Each attempt is announced first and then reported as failed or saved, with the session's
    // aliases joined by a semicolon.
    EXPECT_EQ(memory->heard, QStringList({"beforeSave ca__harbours;ca__berths", "afterFailSave ca__harbours;ca__berths",
                                          "beforeSave ca__harbours;ca__berths", "afterSave ca__harbours;ca__berths"}));
    EXPECT_FALSE(berthRows.hasPendingChanges());
}

TEST_F(MemoryFormsets, RevertWithoutAListLeavesTheOtherScreensChanges) {
    auto print = open("harbourprint");
    Cursor& berthRows = formsetOf(print).cursor(berths);
    auto memory = openMemory("DATAENTRY");
    Screen card(&memory->window());
    card.fill("country", "XX");
    berthRows.set(berths.depth, Decimal(12));

    // Without a list only the formset's own data source is reverted: the country returns to SI
    // while the berth keeps its pending 12.
    EXPECT_TRUE(memory->revertForm());
    EXPECT_EQ(card.text("country"), "SI");
    EXPECT_EQ(berthRows[berths.depth], Decimal(12));
    // Naming the other cursor reverts it too, back to the stored depth of 9.
    EXPECT_TRUE(memory->revertForm("ca__berths"));
    EXPECT_EQ(berthRows[berths.depth], Decimal(9));
}

TEST_F(MemoryFormsets, GetDataHandsTheDataSourcesRowAndStartModesShowItsForms) {
    auto print = open("harbourprint");
    auto memory = openMemory("BROWSE");
    // "RC" gives the whole current row, one value for each column of the cursor; "FLD:" gives just
    // the field named in "fldname".
    const Record row = memory->getData(DataRequest::fromRecord({{"retmode", "RC"}}));
    EXPECT_EQ(row.value("name").text(), "Koper");
    EXPECT_EQ(row.size(), int(sharedSession()["ca__harbours"].columns().size()));
    EXPECT_EQ(memory->getData(DataRequest::fromRecord({{"retmode", "FLD:"}, {"fldname", "country"}})),
              Record({{"country", "SI"}}));

    const struct {
        const char* mode;
        bool shown, browse, data;
    } cases[] = {{"BROWSE", true, true, false},
                 {"", true, true, false},
                 {"DATAENTRY", true, false, true},
                 {"STEALTH", false, false, false}};
    for (const auto& [mode, shown, browse, data] : cases) {
        SCOPED_TRACE(mode);
        // The same formset goes through the modes in turn, so each change must also hide what the
        // mode before it had shown.
        memory->setProperty("StartMode", mode);
        EXPECT_TRUE(memory->setStartMode());
        EXPECT_EQ(memory->isShown(), shown);
        EXPECT_EQ(memory->browseForm()->isVisible(), browse);
        EXPECT_EQ(memory->dataForm()->isVisible(), data);
    }
}

TEST_F(MemoryFormsets, ErrorInAnOperationIsShownAndTheOperationGoesOn) {
    auto print = open("harbourprint");
    auto memory = openMemory("STEALTH");
    // Makes the step before storing fail with an error of the program, not one from the database.
    memory->failBeforeSave = true;
    EXPECT_FALSE(memory->saveForm());
    // The expected text stops just before the line number, so the check does not depend on where
    // the error arose.
    EXPECT_TRUE(script().noticed("DUVOZ ERROR kod=  2071\nu metodi saveform u liniji "));
    // The error does not cut the save short: it still reports its failure to the formset, as a
    // refused save does.
    EXPECT_EQ(memory->heard.last(), "afterFailSave ca__harbours;ca__berths");
}

} // namespace
} // namespace vestar
