/*
 * Starts the whole program against real work areas, SQLite files or a PostgreSQL server, and
 * checks what the operator sees, what is logged and what is left on disk or in the database. A
 * start test first installs an area, then queues the answers to the dialogs and the messages it
 * expects, and only then starts, since the start runs those dialogs itself. The clock, the
 * settings and sectordata.xml, from which the start takes the areas to offer, are set before the
 * start that is to read them. Tests on `Office` restart it to show what a second start keeps,
 * copies or does differently. Those on `BothEngines` take their area from `location()` and choose
 * what to expect by `onServer()`.
 */
#include "data/database/counters.h"
#include "data/database/db.h"
#include "data/database/work_area.h"
#include "framework/caches/local_tables.h"
#include "framework/lookup/lookup_cache.h"
#include "framework/lookup/tables.h"
#include "invoicing/invoices/tables.h"
#include "master/office/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/environment/resources.h"
#include "platform/settings/settings.h"
#include "platform/sql/engines.h"
#include "probe_module.h"
#include "shell/dashboard/dashboard.h"
#include "shell/startup/installation.h"
#include "shell/startup/program.h"
#include "shell/window/desktop_prompts.h"
#include "shell/window/main_window.h"
#include "support/both_engines.h"
#include "support/full_disk.h"
#include "support/office.h"
#include "support/read_only_file.h"
#include "transit/declaration/tables.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>

namespace vestar {
namespace {

using testing::ElementsAre;

// Each string is the inside of one sectordata element: {"A", "B"} gives
// <BSKData><sectordata>A</sectordata><sectordata>B</sectordata></BSKData>. The text goes in
// unescaped, so a value that may hold markup characters has to bring its own CDATA.
void writeWorkAreas(const QStringList& areas) {
    writeFile("sectordata.xml",
              ("<BSKData><sectordata>" + areas.join("</sectordata><sectordata>") + "</sectordata></BSKData>").toUtf8());
}

/// What the upgrade says it changed.
QStringList install(const QString& location = "TestData/data.sqlite", Contents contents = Contents::SampleFirm) {
    // This program lives only for the call, so it is gone before the test starts one of its own.
    Program installer("VESTAR");
    return installWorkArea(installer, location, contents);
}

/// With a login form that answers `operatorId`, and what the start reads read before the program is made, as the
/// program's own start reads it.
bool start(std::optional<Program>& program, const QString& operatorId = "2", const QString& edition = "VESTAR") {
    // The program of an earlier start ends here. Left to emplace(), it would still be there while
    // the next start reads ahead.
    program.reset();
    StartAhead ahead = readAhead(edition);
    readAheadOnScreen(ahead);
    // Both lambdas copy `operatorId`, because the login runs later, within start(). An empty id
    // stands for a login that was cancelled.
    program.emplace(
        edition, [=](Registry& registry) { registry.addProcedure("login", [=] { app().user.oper_id = operatorId; }); });
    // The result comes out through a captured variable, as the start runs inside the callback.
    // `ahead` is moved in and so serves this one start.
    bool started = false;
    withDialogs([&] { started = program->start(std::move(ahead)); });
    return started;
}

// Queues Return for the choice of the work area, which accepts the entry that is already selected.
// Call it before the start, and once for each start that gets as far as that choice.
void confirmFirstWorkArea() {
    onDialog([](Screen form) { form.key("Return"); });
}

// Keeps the program between the starts of one test, so that a test can look at its window and
// dashboard after the start, or start again in its place.
struct StartUp : testing::Test {
    bool start(const QString& operatorId = "2", const QString& edition = "VESTAR") {
        // The qualification is needed: within the struct, the plain name finds only this member,
        // which hides the free function.
        return vestar::start(program, operatorId, edition);
    }

    const QString logFile = "shell_tests_err.log";
    std::optional<Program> program;
};

TEST_F(StartUp, FirstStartOffersTheTestWorkArea) {
    install();
    writeFile(logFile, "from the last run");
    // The handler runs during start() below, while the choice of the work area is open.
    onDialog([](Screen form) {
        EXPECT_EQ(form.caption(), "Odaberite područje rada");
        EXPECT_THAT(form.entries("sector"), ElementsAre("Test podaci"));
        form.press("OK");
    });
    ASSERT_TRUE(start());

    // The log left by the last run is removed by the start, and a start without errors makes no
    // new one.
    EXPECT_FALSE(QFile::exists(logFile));
    // The test writes no sectordata.xml, yet one with the test area is there after the start.
    // Another tool reads it, so its form is checked apart from the program's own reader.
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(/BSKData/sectordata/opis)", "sectordata.xml"}).trimmed(),
              "Test podaci");
    EXPECT_EQ(program->window().windowTitle(),
              "Vestar Verzija: 1.0.0 Trenutni korisnik: Marko Kovačević Test način rada");
    // Without a choice of its own, the test area gets the prefix "00", and its local copies go
    // directly under the temporary directory. Compare "05" in
    // OnlyVisibleAndValidWorkAreasAreOffered, where the area names its prefix.
    EXPECT_EQ(app().lrnPref, "00");
    EXPECT_EQ(QFileInfo(app().localCache.path).path(), QDir::tempPath());
    EXPECT_EQ(app().config.text("g2b.TraderId"), "47182059363");
}

TEST_F(StartUp, G2bAndTheLocalCopiesWaitUntilTheDashboardIsPainted) {
    install();
    confirmFirstWorkArea();
    QString copies;
    // The program is started here directly and not by the fixture's start(), so that the checks
    // run between the return of program->start() and the work put off until after it. That work is
    // done by the time withDialogs() returns, where the same two things are checked the other way
    // round.
    withDialogs([&] {
        program.emplace("VESTAR",
                        [](Registry& registry) { registry.addProcedure("login", [] { app().user.oper_id = "2"; }); });
        ASSERT_TRUE(program->start());
        EXPECT_TRUE(program->window().isVisible());
        EXPECT_EQ(app().config.text("g2b.TraderId"), "");
        copies = QDir(app().localCache.path).filePath("locTablesConfig_0_9_0.xml");
        EXPECT_FALSE(QFile::exists(copies));
    });
    EXPECT_EQ(app().config.text("g2b.TraderId"), "47182059363");
    EXPECT_TRUE(QFile::exists(copies));
}

/// The sizes at which the main window was painted.
struct MainWindowPaints : QObject {
    // A filter on the application sees the events of all its widgets, even of a window that is not
    // made yet. It must therefore be there before the start, or the first paint would be missed.
    // Qt drops the filter when this object is destroyed.
    MainWindowPaints() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // The size is noted as the paint event arrives, so a paint before the window was maximised
        // would leave a smaller size in the list.
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(receiver))
            sizes << static_cast<QWidget*>(receiver)->size();
        // False lets the event go on to its receiver, so watching changes nothing.
        return false;
    }
    QList<QSize> sizes;
};

TEST_F(StartUp, TheWindowIsPaintedOnlyAtItsMaximisedSize) {
    install();
    confirmFirstWorkArea();
    const MainWindowPaints paints;
    ASSERT_TRUE(start());
    // Delivers the paints that are still waiting after the start, so that they are judged too.
    QApplication::processEvents();

    const QWidget& window = program->window();
    EXPECT_TRUE(window.isMaximized());
    // Without a paint, the loop below would pass without having checked a thing.
    ASSERT_FALSE(paints.sizes.isEmpty());
    for (const QSize& size : paints.sizes)
        EXPECT_EQ(size, window.size());
}

TEST_F(StartUp, OnlyVisibleAndValidWorkAreasAreOffered) {
    // The clock decides who is valid: "Sutra" begins a day later and is left out, while "Danas"
    // begins on this very day and is offered.
    setNow({{2026, 3, 10}, {9, 0}});
    install("pravi/2026.sqlite");
    // Of the four areas, "Skriven" drops out by its dvisible of 2 and "Sutra" by its validfrom. A
    // validuntil in the past does not keep "Istekao" off the list.
    writeWorkAreas({"<opis>Skriven</opis><dvisible>2</dvisible>",
                    "<opis>Sutra</opis><dvisible>1</dvisible><validfrom>2026-03-11</validfrom>",
                    "<opis>Istekao</opis><dvisible>1</dvisible><validuntil>2020-01-01</validuntil>",
                    R"(<opis>Danas  </opis><drajver>.\pravi\2026.sqlite  </drajver><dvisible>1</dvisible>)"
                    "<validfrom>2026-03-10</validfrom><lrnpref>05</lrnpref><localcachepath>pravi</localcachepath>"});
    onDialog([](Screen form) {
        // The blanks after "Danas" in the file are gone from the entry. The location is cleaned
        // too: `.\pravi\2026.sqlite` with blanks after it opens pravi/2026.sqlite.
        EXPECT_THAT(form.entries("sector"), ElementsAre("Istekao", "Danas"));
        form.choose("sector", "Danas").press("OK");
    });
    ASSERT_TRUE(start());
    EXPECT_EQ(app().lrnPref, "05");
    // The title ends with the operator's name, without the words on test mode that the test area
    // adds, and the test indicator is "0" to match.
    EXPECT_THAT(program->window().windowTitle().toStdString(), testing::EndsWith("Kovačević"));
    EXPECT_EQ(app().config.text("g2b.testindicator"), "0");
}

// The first area is opened, and its look-ups read, while the operator chooses.
TEST_F(StartUp, TheAreaOpenedAheadIsTakenOnlyWhenItIsTheOneChosen) {
    install("prvo.sqlite");
    install("drugo.sqlite");
    const std::unique_ptr<Database> second = openSqlite("drugo.sqlite");
    // Two marks tell the areas apart: this table shows which database is open, and the look-up row
    // shows whose look-ups were read. Both are needed, since the right database could be open with
    // look-ups kept from the other.
    second->execute("CREATE TABLE oznaka (x INTEGER)");
    insertRow(*second, lookupTable, {{"lookup_id", "SAMO_DRUGO"}, {"component", "viewer"}});
    writeWorkAreas({"<opis>Prvo</opis><drajver>prvo.sqlite</drajver><dvisible>1</dvisible>",
                    "<opis>Drugo</opis><drajver>drugo.sqlite</drajver><dvisible>1</dvisible>"});
    const auto marked = [] {
        return db().value("SELECT count(*) FROM sqlite_master WHERE name = 'oznaka'").integer() == 1;
    };

    // "Drugo" comes first: what was opened ahead is the first area, which must then be dropped
    // together with its look-ups. "Prvo" is the case where it is taken. DRZAVE_ID is in both
    // areas, so finding it shows that look-ups were read at all.
    for (const QString chosen : {"Drugo", "Prvo"}) {
        SCOPED_TRACE(chosen.toStdString());
        onDialog([&](Screen form) { form.choose("sector", chosen).press("OK"); });
        ASSERT_TRUE(start());
        EXPECT_EQ(marked(), chosen == "Drugo");
        EXPECT_EQ(dbGetLookupConfig("SAMO_DRUGO").has_value(), chosen == "Drugo");
        EXPECT_TRUE(dbGetLookupConfig("DRZAVE_ID").has_value());
    }
}

TEST_F(StartUp, WorkAreasDoNotShareTheirLocalCopies) {
    writeWorkAreas({"<drajver>test.sqlite</drajver><dvisible>1</dvisible>",
                    "<drajver>live.sqlite</drajver><dvisible>1</dvisible>"});
    // The two areas name no localcachepath, so their paths come from the program's own choice.
    const QList<WorkArea> areas = offeredWorkAreas();
    EXPECT_NE(areas.at(0).localCache.path, areas.at(1).localCache.path);
}

TEST_F(StartUp, WhatPreventsTheStartIsSaid) {
    // The same piece of text is awaited in the message and in the error log. Both have to be
    // announced before the start that brings them about.
    const auto failsWith = [&](const QString& message) {
        script().expectMessage(message);
        expectLoggedError(message);
        EXPECT_FALSE(start()) << message.toStdString();
    };
    // The root element is never closed, so the file is not well-formed XML.
    writeFile("sectordata.xml", "<BSKData>");
    failsWith("sectordata.xml");
    // An area without dvisible counts as hidden. As it is the sole one, nothing is left to offer.
    writeWorkAreas({"<opis>Skriven</opis>"});
    failsWith("ne nudi");

    // Without the file, the start offers the test area again, but its database was never installed
    // in this test.
    QFile::remove("sectordata.xml");
    confirmFirstWorkArea();
    failsWith("data.sqlite");
    // SQLite by default makes a missing file when it opens one. A failed start must not leave an
    // empty database behind, which a later start would find.
    EXPECT_FALSE(QFile::exists("TestData/data.sqlite"));

    // The refused program is ended before install() makes a program of its own.
    program.reset();
    install();
    // Menu is not closed, so it is the dashboard's file that stops the start here, after the area
    // has been opened.
    writeFile("VEST_DASH.xml", "<Dashboard><Menu></Dashboard>");
    confirmFirstWorkArea();
    failsWith("VEST_DASH.xml");
}

TEST_F(StartUp, CancellingEndsTheProgram) {
    install();
    onDialog([](Screen form) { form.key("Esc"); });
    script().expectMessage("nije odabrano");
    EXPECT_FALSE(start());

    confirmFirstWorkArea();
    // The area is chosen this time, but the login gives no operator. No message is expected, since
    // cancelling the login is the operator's own doing.
    EXPECT_FALSE(start(""));
    // The database is open by now, so the query works, but the workstation must not have been
    // entered in it before somebody logs in.
    EXPECT_FALSE(select(devices).exists(db()));
    EXPECT_FALSE(program->window().isVisible());
}

TEST_F(StartUp, EditionChoosesTheDashboard) {
    install();
    // Each file holds one menu pad named after the file itself, so the name of the loaded menu
    // tells which file was read.
    for (const QString name : {"VEST_DASH", "MIRD_DASH", "DORV_DASH", "dashboard"})
        writeFile(
            name + ".xml",
            ("<Dashboard class='genclass.dashboard'><Menu><Pad name='" + name + "'/></Menu></Dashboard>").toUtf8());
    // The edition is matched with its case: "VESTAR" reads VEST_DASH, as
    // WhatPreventsTheStartIsSaid shows, while "vestar" is no known edition and falls back to
    // "dashboard".
    for (const auto& [edition, name] :
         {std::pair{"MIRDAN", "MIRD_DASH"}, {"DORVALENA", "DORV_DASH"}, {"vestar", "dashboard"}}) {
        confirmFirstWorkArea();
        ASSERT_TRUE(start("2", edition));
        // value(0) gives an empty menu when none was loaded, so the comparison fails instead of
        // reading past the end of the list.
        EXPECT_EQ(program->dashboard().file().menus.value(0).name, name);
    }
}

TEST(FallBackServer, ReplacesThePrimaryOneWhenItAnswers) {
    const QString text = "Driver={ODBC Driver 18};Server=GLAVNI;UID=<<cUID>>";
    // Stands in for trying a connection: only a text that names the fall-back server is answered,
    // so the primary one counts as down.
    const auto answers = [](const QString& tried) { return tried.contains("rezerva"); };
    // With neither server set, the text comes back as it was.
    EXPECT_EQ(withFallBackServer(text, answers), text);

    // The setting is in small letters and the text has "GLAVNI", so the names are compared without
    // regard to case.
    setSetting("database.primaryserver", "glavni");
    setSetting("database.fallbackserver", "rezerva");
    // Only the server's name is exchanged. The braces of the driver and the <<cUID>> placeholder
    // stay as they were.
    EXPECT_EQ(withFallBackServer(text, answers), "Driver={ODBC Driver 18};Server=rezerva;UID=<<cUID>>");
    // When the fall-back server does not answer either, the primary one is kept.
    EXPECT_EQ(withFallBackServer(text, [](const QString&) { return false; }), text);
    // A file's path is left alone even where it begins with the primary server's name. Had the
    // name been exchanged, `answers` would have accepted "rezerva/data.sqlite".
    EXPECT_EQ(withFallBackServer("glavni/data.sqlite", answers), "glavni/data.sqlite");
}

TEST(TestMode, IsForcedForTheTestCompanyAndForEarlyIntrastat) {
    setNow({{2013, 6, 30}, {12, 0}});
    // The office asks for no test mode, yet gets it, because the clock stands on 30 June 2013. One
    // day later, on 1 July, the same request is honoured.
    Office office{{.edition = "MIRDAN", .testMode = false}};
    EXPECT_TRUE(app().testMode);

    setNow({{2013, 7, 1}, {12, 0}});
    office.restart();
    EXPECT_FALSE(app().testMode);

    // The date no longer forces test mode here, so it is this setting, equal to the firm's own
    // number, that does.
    setSetting("office.testcompany", "47182059363");
    office.restart();
    EXPECT_TRUE(app().testMode);
}

TEST(G2bClient, IsProbedAtStartUpUnlessTheFirmIsExempt) {
    int probes = 0;
    // The module is given the registry after the program has filled it, so the program's own
    // procedure is already there. Registering the name again puts the counter in its place, and no
    // real client is probed.
    Office office{{.module = [&](Registry& registry) {
        EXPECT_TRUE(registry.procedure("probeG2bClient"));
        registry.addProcedure("probeG2bClient", [&] { ++probes; });
    }}};
    EXPECT_EQ(probes, 1);
    // The number is that of the office's firm. The count stays at 1 after the restart, so the
    // exempt firm was not probed a second time.
    setSetting("g2b.probeexemption", "47182059363");
    office.restart();
    EXPECT_EQ(probes, 1);
}

TEST(LocalCopies, AreMadeAtStartUp) {
    // The table has to be registered before the start, which is when the copies are made. The copy
    // then holds both of the sample's offices.
    Office office{{.module = [](Registry& registry) { registry.addCachedTable({"poslovnice"}); }}};
    EXPECT_EQ(select(poslovnice).count(*openLocalTable("poslovnice")), 2);
}

TEST(G2bInbox, IsReadAtStartUpAndByTheDashboardsProcedures) {
    // The probe takes the place of the "g2bmsg" module, so its components note the tasks they are
    // given and no messages are fetched.
    Office office{{.module = [](Registry& registry) {
        probedTasks.clear();
        registry.addFactory<ProbeFactory>("g2bmsg");
    }}};
    // std::exchange empties the list as it is read, so each check sees only the tasks given since
    // the one before.
    EXPECT_THAT(std::exchange(probedTasks, {}), ElementsAre("G2BTODB"));
    office.open("Učitaj i arhiviraj poruke");
    office.open("Preuzmi poruke s G2B servisa");
    EXPECT_THAT(std::exchange(probedTasks, {}), ElementsAre("G2BTODB", "RETIREMSG", "G2BTODB_MANUAL"));

    office.open("Uključi automatsku provjeru");
    // A QPointer turns null when its object is deleted. The last check relies on that to show that
    // switching off removes the timer and does not merely stop it.
    const QPointer timer = qApp->findChild<QTimer*>("g2bchecker");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 300000);
    // The interval, 300000 ms or five minutes, has been checked. Starting anew with 1 ms makes the
    // timer fire at once, so the test need not wait.
    timer->start(1);
    office.waitUntil([] { return probedTasks.contains("G2BTODB"); });
    office.open("Isključi automatsku provjeru");
    EXPECT_FALSE(timer);
}

// Runs each test of this suite once on SQLite and once on the server.
struct WorkAreas : BothEngines {};
ON_BOTH_ENGINES(WorkAreas);

TEST_P(WorkAreas, KeepTheirWorkstationAndLoseAnOpenTransaction) {
    Office office{{.location = location(), .operatorId = "3"}};
    // The transaction is begun twice and never committed, so the row for office "99" must vanish
    // with the restart, however deep the nesting was. The count below is again the sample's 2.
    db().begin();
    db().begin();
    insertRow(db(), poslovnice, {{poslovnice.posl_id, "99"}});

    // Another operator logs in on the same machine. The workstation's one row is used again, not
    // doubled, and its office stays "02".
    office.options.operatorId = "1";
    office.restart();
    EXPECT_EQ(select(poslovnice).count(db()), 2);
    EXPECT_EQ(select(devices).count(db()), 1);
    EXPECT_EQ(app().device.device_id, QSysInfo::machineHostName());
    EXPECT_EQ(app().device.ou_id, "02");
}

TEST_P(WorkAreas, HaveTheirTariffsCopiedOnlyWhenTheCopyIsOutOfDate) {
    setNow({{2026, 3, 10}, {9, 0}});
    Office office{{.location = location()}};
    const QStringList tariffs{"custtariff", "custtariffnome", "taric_nom"};
    // Tells which copies a start made anew: the files are dated back to 2001, the office is
    // restarted, and a file with a later date must have been written since. ExistingOnly keeps the
    // dating from making an empty file where a copy is missing, which would hide that it has to be
    // made.
    const auto copiedByNextStart = [&] {
        const QDateTime longAgo({2001, 1, 1}, {0, 0});
        for (const QString& table : tariffs)
            if (QFile copy(table + ".sqlite"); copy.open(QFile::ReadWrite | QFile::ExistingOnly))
                copy.setFileTime(longAgo, QFile::FileModificationTime);
        office.restart();
        QStringList copied;
        for (const QString& table : tariffs)
            if (QFileInfo(table + ".sqlite").lastModified() > longAgo)
                copied << table;
        return copied;
    };
    // The day of the copy is kept in this file, by the program's clock.
    EXPECT_THAT(readFile("locTablesConfig_0_9_0.xml"), Holds("2026-03-10"));

    // The area's tariffs change while the day stays the same, so the next start copies all three
    // tables. The one after it finds nothing changed and copies none.
    loadRows(db(), resourcePath("sample"), "tari*");
    EXPECT_EQ(copiedByNextStart(), tariffs);
    // The names are copied one for each row of the tariff itself, so the two counts must agree.
    EXPECT_EQ(Select("custtariffnome").count(*openLocalTable("custtariffnome")), Select("custtariff").count(db()));
    EXPECT_THAT(copiedByNextStart(), ElementsAre());

    // A missing copy is made again alone. Its neighbours, still up to date, are left as they are.
    QFile::remove("custtariffnome.sqlite");
    EXPECT_THAT(copiedByNextStart(), ElementsAre("custtariffnome"));
    // Age matters as well: a day later only taric_nom is out of date. The other two, copied on 10
    // March, still serve on the 11th but not on the 20th.
    setNow({{2026, 3, 11}, {9, 0}});
    EXPECT_THAT(copiedByNextStart(), ElementsAre("taric_nom"));
    setNow({{2026, 3, 20}, {9, 0}});
    EXPECT_EQ(copiedByNextStart(), tariffs);
}

struct Upgrade : BothEngines {};
ON_BOTH_ENGINES(Upgrade);

// The new program on each workstation before the area has been upgraded: nothing can be typed to be lost, and the
// operator reads how much the area lacks, the first of it, and the command that upgrades it as this workstation would
// run it: the program as it can be typed, and the area as it was opened, a password written into it hidden.
TEST_P(Upgrade, AnAreaThatTheUpgradeHasNotReachedIsRefusedWithTheCommandThatUpgradesIt) {
    setNow({{2026, 3, 10}, {9, 0}});
    install(location());
    {
        // As the release before left it: without the kept ids of customs' answers, the mark of its schema and, on a
        // server, the counter ids whole and the rates' last decimal.
        const std::unique_ptr<Database> before = openDatabase(location());
        // Dropping these two tables makes the two changes that both engines lack. The server's two
        // narrowed columns bring its count to four.
        before->execute("DROP TABLE g2blisted");
        before->execute("DROP TABLE dbschema");
        if (onServer()) {
            before->execute("ALTER TABLE dbcounters ALTER COLUMN counterid TYPE VARCHAR(20)");
            before->execute("ALTER TABLE tecaji ALTER COLUMN stecaj TYPE NUMERIC(10,7)");
        }
    }
    // The file as the work-area file names it on another system.
    const QString written = onServer() ? location() : QString(".\\" + QFileInfo(location()).fileName());
    // CDATA lets the location stand as it is, whatever characters a connection string holds.
    writeWorkAreas({"<opis>Ured</opis><drajver><![CDATA[" + written + "]]></drajver><dvisible>1</dvisible>"});
    // A connection string is full of semicolons, at which a shell would end the command, so it is
    // shown in quotes. The pattern hides the password up to the next semicolon, and the path of
    // the test's file needs neither.
    const QString area =
        onServer() ? '\'' + QString(location()).replace(QRegularExpression("PWD=[^;]*"), "PWD=***") + '\'' : location();
    // At most three changes are named and the rest are counted: of the server's four, g2blisted is
    // the one behind "i još 1". On SQLite both fit.
    const QString needs = onServer() ? "4 izmjene: stupac dbcounters.counterid s VARCHAR(20) na VARCHAR(40); "
                                       "tablica dbschema; stupac tecaji.stecaj s NUMERIC(10,7) na NUMERIC(11,8) i još 1"
                                     : "2 izmjene: tablica dbschema; tablica g2blisted";
    const auto refusal = [&](const QString& program) {
        return "Područje rada \"Ured\" nije nadograđeno za ovu verziju programa, koja treba " + needs +
               ".\n\nNeka ga administrator nadogradi naredbom\n\n" + program + " --create-work-area " + area +
               "\n\nna jednoj radnoj stanici, a zatim pokrenite program ponovno.";
    };
    const QFileInfo self(QCoreApplication::applicationFilePath());
    const QByteArray path = qgetenv("PATH");
    // On the PATH as it is, the program is not found by name, so the command gives its full path.
    // With the program's own folder put first, its file name is enough.
    for (const auto& [searched, typed] : {std::pair{path, self.absoluteFilePath()},
                                          {self.absolutePath().toLocal8Bit() + ':' + path, self.fileName()}}) {
        qputenv("PATH", searched);
        std::optional<Program> program;
        confirmFirstWorkArea();
        script().expectMessage("nije nadograđeno");
        expectLoggedError("nije nadograđeno");
        EXPECT_FALSE(start(program));
        EXPECT_EQ(script().asked.last().text, refusal(typed));
    }
    // The environment belongs to the whole process, so the old value is put back for the tools and
    // tests that follow.
    qputenv("PATH", path);

    // The order is that of the upgrade. On the server, prepending and then inserting at 2 gives
    // dbcounters.counterid, dbschema, tecaji.stecaj, g2blisted, the order in which the refusal
    // names the first three.
    QStringList said{"dodano: tablica dbschema", "dodano: tablica g2blisted"};
    if (onServer()) {
        said.prepend("prošireno: stupac dbcounters.counterid s VARCHAR(20) na VARCHAR(40)");
        said.insert(2, "prošireno: stupac tecaji.stecaj s NUMERIC(10,7) na NUMERIC(11,8)");
    }
    EXPECT_EQ(install(location(), Contents::Starter), said);
    // An area that has been upgraded needs nothing more, so running the command twice does no
    // harm.
    EXPECT_EQ(install(location(), Contents::Starter), QStringList());

    std::optional<Program> program;
    confirmFirstWorkArea();
    ASSERT_TRUE(start(program));
    // A number can be drawn once the area is upgraded. It reads as the third argument, then 26 for
    // the clock's year, 07 for the "7", and 0000001 as the first of its series.
    EXPECT_EQ(dbLrnGetNextValue("AIS", "7", "12345678903"), "1234567890326070000001");
}

// Two upgrades at once: the second waits for the first to make what both would make, and then says why it failed.
TEST_P(Upgrade, TheSecondOfTwoUpgradesAtOnceSaysWhyItFailed) {
    if (!onServer())
        GTEST_SKIP() << "a server's catalogue is what the two meet in";
    const std::unique_ptr<Database> first = openDatabase(location(), OpenMode::CreateIfMissing);
    // The table is made but not committed. PostgreSQL holds a second CREATE TABLE of the same name
    // until this transaction ends, which brings the two upgrades together at a known point.
    Transaction making(*first);
    first->execute("CREATE TABLE dbcounters (counterid VARCHAR(40))");
    QProcess second;
    second.start(QApplication::applicationDirPath() + "/vestar", {"--create-work-area", location()});
    // Asked outside the transaction, whose view of the server's activity would stay as it first read it.
    const std::unique_ptr<Database> watching = openDatabase(location());
    // The query's own text also matches the LIKE pattern, but it is not waiting for a lock and so
    // is not counted. The quoted name tells the upgrade's statement from the unquoted one above.
    const auto waits = [&] {
        return watching
                   ->value("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                           "query LIKE '%CREATE TABLE \"dbcounters\"%'")
                   .integer() > 0;
    };
    QDeadlineTimer deadline(60'000);
    // waitForFinished(100) paces the polling and also ends it early, should the second upgrade
    // finish without ever having waited.
    while (!waits())
        ASSERT_FALSE(deadline.hasExpired() || second.waitForFinished(100)) << "the second did not wait for the first";
    // The table now exists for good, so the waiting statement fails instead of making it.
    making.commit();
    ASSERT_TRUE(second.waitForFinished(60'000));
    EXPECT_EQ(second.exitCode(), 1);
    const QString said = QString::fromUtf8(second.readAllStandardError());
    EXPECT_THAT(said, Holds("Područje rada nije napravljeno ni nadograđeno: "));
    EXPECT_THAT(said, Holds("dbcounters"));
}

// An area whose invoices an older program kept by another text of the trigger: its digest and its trigger tell that
// it needs the upgrade, which makes the trigger anew, so that what any program stores gets its place by today's text.
TEST_P(Upgrade, AnAreaWithAnOlderTextOfATriggerIsRefusedUntilTheUpgradeMakesItAnew) {
    install(location(), Contents::Starter);
    {
        const std::unique_ptr<Database> before = openDatabase(location());
        if (onServer()) {
            // The server's trigger calls a function, so exchanging the function's body is enough.
            // SQLite keeps the body in the trigger itself, which has to be dropped and made again.
            before->execute("CREATE OR REPLACE FUNCTION invhead__fisplace() RETURNS trigger LANGUAGE plpgsql AS "
                            "$$BEGIN new.fisordinal := 0; RETURN NEW; END$$");
        } else {
            before->execute("DROP TRIGGER invhead__fisplace");
            before->execute("CREATE TRIGGER invhead__fisplace AFTER INSERT ON invhead BEGIN "
                            "UPDATE invhead SET fisordinal = 0 WHERE uq_id = new.uq_id; END");
        }
        // The digest that the older program wrote.
        before->execute("UPDATE dbschema SET digest = '0123456789abcdef'");
    }
    writeWorkAreas({"<opis>Ured</opis><drajver><![CDATA[" + location() + "]]></drajver><dvisible>1</dvisible>"});
    std::optional<Program> program;
    confirmFirstWorkArea();
    script().expectMessage("nije nadograđeno");
    expectLoggedError("nije nadograđeno");
    EXPECT_FALSE(start(program));
    // The wording follows the number: one change is "1 izmjenu", where two and four were
    // "izmjene".
    EXPECT_THAT(script().asked.last().text, Holds("koja treba 1 izmjenu: okidač invhead__fisplace.\n"));

    EXPECT_EQ(install(location(), Contents::Starter), QStringList({"zamijenjeno: okidač invhead__fisplace"}));
    EXPECT_EQ(install(location(), Contents::Starter), QStringList());
    const std::unique_ptr<Database> after = openDatabase(location());
    // The trigger now splits the invoice's number at its slashes: "7/ZG1/2" gives the ordinal 7
    // and the premises "ZG1". The older text would have stored the ordinal 0.
    insertRow(*after, invhead, {{invhead.docrefnum, QString("7/ZG1/2")}, {invhead.fispaycode, QString("G")}});
    const Record stored = select(invhead).first(*after).value();
    EXPECT_EQ(stored[invhead.fispremises], "ZG1");
    EXPECT_EQ(stored[invhead.fisordinal], 7);
    confirmFirstWorkArea();
    EXPECT_TRUE(start(program));
}

// The command stands whole on a line of its own, however long the area's path, and Tab and Ctrl+C copy it.
// What the operator reads when the engine or the server refuses says what happened and what to do, in one message;
// the engine's and the driver's words, and where the server stands, go to the error log alone. Another connection
// that holds the file is waited for a moment only.
struct Refusals : BothEngines {
    void prepare() override { setSetting("database.filewait", "200"); }

    // One way to be refused, with what comes of it. `around` brings the trouble about, calls `act`
    // while it lasts and clears it away afterwards, so that whatever comes next meets a working
    // database where the case allows it.
    struct Case {
        const char* what;
        Engine engine;
        /// Brings the refusal about around `act`, and ends it.
        std::function<void(const std::function<void()>& act)> around;
        // Compared as a whole, so that nothing of the engine's wording can slip into the message.
        QString told;
        QString logged; ///< of the engine's words
    };

    // A case runs only on its own engine. For a SQLite case on the server, false != true gives
    // true, and it is left out.
    bool skips(const Case& refusal) const { return (refusal.engine == Engine::PostgreSql) != onServer(); }

    void expectTold(const Case& refusal, const std::function<void()>& act) {
        SCOPED_TRACE(refusal.what);
        // The count taken before the act proves that exactly one message came of it. Expecting the
        // text alone would not notice a second one.
        const qsizetype before = script().asked.size();
        script().expectMessage(refusal.told);
        expectLoggedError(refusal.logged);
        refusal.around(act);
        ASSERT_EQ(script().asked.size(), before + 1);
        EXPECT_EQ(script().asked.last().text.toStdString(), refusal.told.toStdString());
    }
};
ON_BOTH_ENGINES(Refusals);

TEST_P(Refusals, OfTheWorkAreaAtTheStartAreToldInWords) {
    install(location());
    const QString file = QDir::toNativeSeparators(location());
    const QString folder = QFileInfo("mapa").absoluteFilePath();
    QString where; ///< the work area's location, the test's own unless the case brings its refusal about by another
    // Reads `where` as it is when called, so a case may change the location right up to the moment
    // it calls `act`.
    const auto startOn = [&] {
        writeWorkAreas({"<opis>Ured</opis><drajver><![CDATA[" + where + "]]></drajver><dvisible>1</dvisible>"});
        std::optional<Program> program;
        confirmFirstWorkArea();
        EXPECT_FALSE(start(program));
    };
    // Makes the `around` of a case that needs only another location. That location is captured by
    // value, since the function outlives this call, while `where` is the test's own variable.
    const auto on = [&](const QString& location) {
        return [&, location](const std::function<void()>& act) {
            where = location;
            act();
        };
    };
    const QString wrongPassword = QString(location()).replace(QRegularExpression("PWD=[^;]*"), "PWD=kriva");
    const QString missingDatabase =
        QString(location()).replace(QRegularExpression("DATABASE=[^;]*"), "DATABASE=nema_je");
    // The order counts. The SQLite cases share one file, so those that ruin it come last among
    // them, and the two server cases must stay at the end, where the German ones look for them.
    const Case cases[] = {
        {"a file that may be read and not written, whose journal the opening would change", Engine::Sqlite,
         [&](const auto& act) {
             // Takes the file out of the journal mode it was made with, so that opening it has
             // something to write.
             runTool("sqlite3", {location(), "PRAGMA journal_mode = DELETE"});
             withFileReadOnly(location(), act);
         },
         "Datoteka \"" + file +
             "\" dopušta samo čitanje, pa se ne može otvoriti. Neka administrator dopusti upisivanje u nju i u "
             "njezinu mapu, pa pokušajte ponovno.",
         "attempt to write a readonly database"},
        {"a folder that may only be read, its file writable", Engine::Sqlite,
         [&](const auto& act) {
             // SQLite makes its journal files beside the database, so a writable file is of no use
             // in a folder that is not. The copy gets a folder of its own, and the test's other
             // files stay writable.
             QDir().mkpath(folder);
             QFile::copy(location(), folder + "/ured.sqlite");
             where = folder + "/ured.sqlite";
             withFileReadOnly(folder, act);
         },
         "Mapa \"" + QDir::toNativeSeparators(folder) + "\" dopušta samo čitanje, pa se datoteka \"" +
             QDir::toNativeSeparators(folder + "/ured.sqlite") +
             "\" u njoj ne može otvoriti. Neka administrator dopusti upisivanje u tu mapu, pa pokušajte ponovno.",
         "attempt to write a readonly database"},
        {"a file that another program holds", Engine::Sqlite,
         [&](const auto& act) {
             const std::unique_ptr<Database> other = openSqlite(location());
             // In this mode a connection keeps its lock after the transaction until it is closed.
             // The lock is taken only by real access, hence the update that changes nothing.
             // `other` closes after `act` and frees the file for the next case.
             other->query("PRAGMA locking_mode = EXCLUSIVE");
             inTransaction(*other, [&] { other->execute("UPDATE company SET naziv = naziv"); });
             act();
         },
         "Datoteku \"" + file +
             "\" drži drugi program ili korisnik, pa se ne može otvoriti. Pokušajte ponovno malo "
             "kasnije.",
         "database is locked"},
        {"a file whose pages are spoilt", Engine::Sqlite,
         [&](const auto& act) {
             QFile area(location());
             ASSERT_TRUE(area.open(QFile::ReadWrite));
             // The first 100 bytes are SQLite's file header. They are kept, so the file still
             // passes for a database, and the damage begins right after them, in its first page.
             area.seek(100);
             area.write(QByteArray(400, 'x'));
             area.close();
             act();
         },
         "Datoteka \"" + file +
             "\" je oštećena, pa se ne može otvoriti. Neka je administrator vrati iz sigurnosne kopije.",
         "malformed"},
        {"a file that is no work area", Engine::Sqlite,
         [&](const auto& act) {
             // Journal files left from earlier openings belong to the old contents, so they go
             // before the file is replaced by plain text.
             for (const char* beside : {"-wal", "-shm"})
                 QFile::remove(location() + beside);
             writeFile(location(), QByteArray("Ovo nije baza. ").repeated(300));
             act();
         },
         "Datoteka \"" + file + "\" nije radno područje ovog programa, pa se ne može otvoriti.",
         "file is not a database"},
        {"a login that the server refuses", Engine::PostgreSql, on(wrongPassword),
         "Poslužitelj baze podataka odbio je korisnika i lozinku ovog područja rada. Provjerite ih s administratorom, "
         "pa pokušajte ponovno.",
         "password authentication failed"},
        {"a database that the server does not hold", Engine::PostgreSql, on(missingDatabase),
         "Na poslužitelju baze podataka nema baze koju navode postavke ovog područja rada. Provjerite ih s "
         "administratorom, pa pokušajte ponovno.",
         "database \"nema_je\" does not exist"},
    };
    for (const Case& refusal : cases) {
        where = location();
        if (!skips(refusal))
            expectTold(refusal, startOn);
    }

    // A server that speaks another language is told by what it answered, not by its words (scripts/test starts one).
    const QString german = qEnvironmentVariable("VESTAR_TEST_POSTGRES_GERMAN");
    if (!onServer() || german.isEmpty())
        return;
    // Counted from the end of `cases`. The operator is to read the very same words as before, and
    // only what goes to the log is German.
    const Case& login = cases[std::size(cases) - 2];
    const Case& database = cases[std::size(cases) - 1];
    const Case inGerman[] = {
        {login.what, Engine::PostgreSql, on(QString(german).replace(QRegularExpression("PWD=[^;]*"), "PWD=kriva")),
         login.told, "Passwort-Authentifizierung"},
        {database.what, Engine::PostgreSql,
         on(QString(german).replace(QRegularExpression("DATABASE=[^;]*"), "DATABASE=nema_je")), database.told,
         "Datenbank »nema_je« existiert nicht"},
    };
    for (const Case& refusal : inGerman)
        expectTold(refusal, startOn);
}

TEST_P(Refusals, OfASaveAreToldInWordsAndTheSameEditorSavesOnceTheyAreOver) {
    if (onServer())
        GTEST_SKIP() << "these are refusals of a local file";
    Office office{{.rows = Rows::Sample, .location = location()}};
    Screen list = office.open("NCTS");
    const auto fillTheFile = [] {
        db().execute("CREATE TABLE filler (x BLOB)");
        // The file may not grow past the pages it has now, which makes it full without filling the
        // real disk.
        db().query(Sql("PRAGMA max_page_count = " + QString::number(db().value("PRAGMA page_count").integer())));
        // Each size is inserted until the database refuses it, so the loop ends only by the
        // exception. Going from 4000 bytes down to 4 uses up the gaps that larger rows leave, in
        // which the save might still have found room.
        for (const int size : {4000, 400, 40, 4}) {
            try {
                for (;;)
                    db().execute({"INSERT INTO filler VALUES (zeroblob(?))", {size}});
            } catch (const DatabaseError&) {
                // full for rows of this size
            }
        }
    };
    const Case cases[] = {
        {"a full disk", Engine::Sqlite,
         [&](const auto& act) {
             fillTheFile();
             act();
             // Frees the pages and lifts the limit, so that the same editor can save afterwards.
             db().execute("DROP TABLE filler");
             db().query("PRAGMA max_page_count = 1073741823");
         },
         "Disk s bazom podataka je pun. Oslobodite na njemu mjesta, pa ponovite posao.", "database or disk is full"},
        {"a disk that takes no more of the file", Engine::Sqlite,
         [&](const auto& act) {
             // Empties the write-ahead log to no length at all, so the save cannot write over old
             // room in it and has to make the file grow.
             db().query("PRAGMA wal_checkpoint(TRUNCATE)");
             withRoom(0, act);
         },
         "Disk s bazom podataka nije primio ili dao podatke: možda je pun ili neispravan. Oslobodite na njemu "
         "mjesta ili ga dajte provjeriti, pa ponovite posao.",
         "disk I/O error"},
        {"the file that another connection holds past the wait", Engine::Sqlite,
         [&](const auto& act) {
             // The open transaction outlasts the short wait set in prepare(). It ends with this
             // scope, after `act`, and the next save finds the file free.
             const std::unique_ptr<Database> other = openSqlite(location());
             Transaction holding(*other);
             act();
         },
         "Datoteku baze podataka drži drugi program ili korisnik, pa posao nije obavljen. Pokušajte ponovno malo "
         "kasnije.",
         "database is locked"},
    };
    for (const Case& refusal : cases) {
        if (skips(refusal))
            continue;
        // The case's place in the array makes the plate unlike the others: ZG-0, ZG-1, ZG-2. The
        // count at the end can then tell this case's document from the rest.
        const QString plate = QString("ZG-%1").arg(&refusal - cases);
        script().expectMessage("Prijava ima 3 imenovanja");
        const Screen editor = list.press("cmdclone").fill(gdhead.idtrmdep, plate);
        expectTold(
            {refusal.what, refusal.engine, refusal.around, "Podaci nisu snimljeni.\n" + refusal.told, refusal.logged},
            [&] { editor.press("cmdsave"); });
        // Nothing is typed again, so the editor must have kept its contents through the refusal.
        // The count of exactly 1 shows that the refused save left no row of its own.
        editor.press("cmdsave").close();
        EXPECT_EQ(select(gdhead).where(equals(gdhead.idtrmdep, plate)).count(db()), 1) << refusal.what;
    }
}

// A work area that the program made keeps the journal that it opens with, so the file opens where it may be read and
// not written, and shows its lists; a save is refused in words that say what to do, for the connection stays one that
// only reads until the program is started again. A document's save that draws its number is refused so too.
TEST_P(Refusals, OfAFileThatMayOnlyBeReadAreToldAtTheSave) {
    if (onServer())
        GTEST_SKIP() << "a refusal of a local file";
    Office office{{.rows = Rows::Sample, .location = location()}};
    const QString told = "Podaci nisu snimljeni.\nDatoteka baze podataka dopušta samo čitanje, pa posao nije obavljen. "
                         "Neka administrator dopusti upisivanje u nju i u njezinu mapu, pa ponovno pokrenite program.";
    // Each entry names a list and leads to an editor with something unsaved. The clone has to
    // announce its message itself, since only that list asks.
    const std::pair<const char*, std::function<Screen(Screen)>> saves[] = {
        {"Države",
         [](Screen list) {
             return list.press("cmdnew").fill({{"isoa2", "XK"}, {"naziv", "Kosovo"}});
         }},
        {"NCTS",
         [](Screen list) {
             script().expectMessage("Prijava ima 3 imenovanja");
             return list.press("cmdclone").fill(gdhead.idtrmdep, "ZG-1");
         }},
    };
    // The restart belongs inside: the connection must be opened while the file is read-only, and
    // the lists and saves then run on it.
    withFileReadOnly(location(), [&] {
        office.restart();
        for (const auto& [list, edit] : saves) {
            const Screen editor = edit(office.open(list));
            // The trouble already surrounds the whole loop, so this case's `around` only calls the
            // act.
            expectTold(
                {list, Engine::Sqlite, [](const auto& act) { act(); }, told, "attempt to write a readonly database"},
                [&] { editor.press("cmdsave"); });
        }
    });
}

TEST_F(StartUp, TheRefusalsCommandStandsOnOneLineAndIsCopied) {
    // The text ends in a slash, so repeating it gives three nested folders. The path is long
    // enough to tempt a label to wrap, and its blanks call for quotes.
    const QString area =
        "TestData/" + QString("Područje rada ispostave Luka Ploče za tranzit/").repeated(3) + "ured.sqlite";
    install(area, Contents::Starter);
    // Losing this table is enough for the area to be refused. The connection closes with the
    // statement, before the start opens the file.
    openDatabase(area)->execute("DROP TABLE dbschema");
    writeWorkAreas({"<opis>Ured</opis><drajver><![CDATA[" + area + "]]></drajver><dvisible>1</dvisible>"});
    // With these prompts the refusal is a real window, so it is answered by the second onDialog()
    // below and not announced to the script.
    const DesktopPrompts windows;
    confirmFirstWorkArea();
    QString shown;
    onDialog([&](Screen refusal) {
        const auto& command = refusal.control<QLabel>("naredba");
        shown = command.text();
        // Less than two line spacings high means that the label shows a single line.
        EXPECT_LT(command.height(), 2 * command.fontMetrics().lineSpacing());
        refusal.key("Tab, Ctrl+C");
        refusal.press("U redu");
    });
    expectLoggedError("nije nadograđeno");
    EXPECT_FALSE(start());
    EXPECT_THAT(shown, Holds(" --create-work-area '" + QFileInfo(area).absoluteFilePath() + '\''));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
}

TEST(CreateWorkArea, AddsTheAdministratorOnceAndKeepsWhatIsThere) {
    setSetting("admin.login", "gazda");
    setSecret("admin.password", "Lozinka 1");
    const QString vestar = QApplication::applicationDirPath() + "/vestar";
    const auto query = [](const QString& sql) { return runTool("sqlite3", {"novo/ured.sqlite", sql}).trimmed(); };

    // The command runs as a process of its own, and the file is read by the sqlite3 tool, so
    // nothing here rests on this process's open connections.
    EXPECT_THAT(runTool(vestar, {"--create-work-area", "novo/ured.sqlite"}), Holds("dodano: tablica g2blisted\n"));
    // The second run has another password and asks for the sample, but prints no change: an area
    // that has its administrator keeps both its password and its contents.
    setSecret("admin.password", "Druga");
    EXPECT_EQ(runTool(vestar, {"--create-work-area", "novo/ured.sqlite", "--sample"}), "");

    // A single operator, so none was added twice. The firm has its country but an empty name, so
    // the sample was not loaded into the existing area.
    EXPECT_EQ(query("select oper_id, loginname, posl_id, isadmin from operateri"), "1|gazda|01|1");
    EXPECT_TRUE(verifyPassword("Lozinka 1", query("select sifra from operateri")));
    EXPECT_EQ(query("select sif_drzave, naziv from company"), "HR|");
}

// Each failure of the command is told on the standard error stream, and it ends with 1.
TEST(CreateWorkArea, SaysWhyItFailedOnTheErrorStream) {
    // Listening briefly on a port that the system picks, then closing it, gives a number at which
    // nobody answers.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    // A plain file stands where the area's folder would have to be made, so making the folder
    // fails.
    writeFile("datoteka", "");
    const std::pair<QString, QString> failures[] = {
        {QString("DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=%1;DATABASE=vestar").arg(port),
         "Poslužitelj baze podataka nije dostupan"},
        {"datoteka/ured.sqlite", "Mapa " + QFileInfo("datoteka").absoluteFilePath() + " ne može se napraviti."},
    };
    for (const auto& [location, why] : failures) {
        QProcess command;
        command.start(QApplication::applicationDirPath() + "/vestar", {"--create-work-area", location});
        ASSERT_TRUE(command.waitForFinished(60'000));
        EXPECT_EQ(command.exitCode(), 1) << qPrintable(location);
        EXPECT_THAT(QString::fromUtf8(command.readAllStandardError()),
                    Holds("Područje rada nije napravljeno ni nadograđeno: " + why));
    }
}

} // namespace
} // namespace vestar
