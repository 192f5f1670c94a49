#include "data/database/db.h"
#include "master/code_lists/tables.h"
#include "platform/sql/select.h"

#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/server_ends.h"
#include "support/silent_server.h"
#include <QElapsedTimer>

namespace vestar {
namespace {

// The office's server is restarted at night, with the workstations left open.
struct ClosedConnection : BothEngines {
    void prepare() override { observer = open(); }

    struct Press {
        const char* edition;
        const char* list;
        std::function<Screen(const Screen&)> prepare; ///< what stands before the server goes
        const char* keys;
        QString notDone = {};
    };

    /// What a press tells the operator, which it does within 5 s.
    static QStringList toldWithinSeconds(const std::function<void()>& press) {
        script().asked.clear();
        script().whenAsked = [&](const Question&) { script().expectMessage(""); };
        QElapsedTimer clock;
        clock.start();
        press();
        EXPECT_LT(clock.elapsed(), 5000);
        script().whenAsked = {};
        QStringList told;
        for (const Question& question : script().asked)
            told << question.text;
        return told;
    }

    const QString unreachable = "Poslužitelj baze podataka nije dostupan, pa pokušajte ponovno kad opet bude dostupan.";

    void expectEachToldOnce(const std::vector<Press>& presses) {
        SilentServer server(location());
        expectLoggedError("spajanje na poslužitelj nije uspjelo");
        Office office{{.rows = Rows::Sample, .location = server.location()}};
        for (const auto& [edition, list, prepare, keys, notDone] : presses) {
            SCOPED_TRACE(QString("%1 in %2").arg(keys, list).toStdString());
            if (office.options.edition != edition) {
                office.options.edition = edition;
                office.restart();
            }
            Screen screen = office.open(list);
            if (prepare)
                screen = prepare(screen);
            server.fallSilent();
            EXPECT_EQ(toldWithinSeconds([&] { screen.key(keys); }), QStringList{notDone + unreachable});
            server.answer();
        }
    }

    std::unique_ptr<Database> observer;
};
ON_BOTH_ENGINES(ClosedConnection);

TEST_P(ClosedConnection, TheNextRefreshAndSaveGoOnWithoutAWord) {
    if (!onServer())
        GTEST_SKIP() << "only a server closes a connection";
    Office office{{.location = location()}};
    const Screen list = office.open("Države");
    const int countries = list.rows();

    closeConnection(db(), *observer);
    EXPECT_EQ(list.press("cmdreload").rows(), countries);
    closeConnection(db(), *observer);
    list.press("cmdnew").fill({{"isoa2", "XK"}, {"naziv", "Kosovo"}}).press("cmdsave").close();
    EXPECT_EQ(select(drzave).where(equals(drzave.isoa2, "XK")).count(*observer), 1);
    EXPECT_EQ(list.rows(), countries + 1);
}

// The server's machine loses its power or its network while a list and an editor over it are open: nothing answers
// and nothing is closed, and only the connection's own limits find that. Each press tells so within seconds, whether
// it meets the silence on the connection that it has, in the middle of a save or at a new one's login, and once the
// machine is back the next press works.
TEST_P(ClosedConnection, EachPressWhileTheServersMachineIsGoneAnswersWithinSeconds) {
    if (!onServer())
        GTEST_SKIP() << "only a server's machine goes";
    SilentServer server(location());
    expectLoggedError(unreachable);
    expectLoggedError(outcomeNotKnown);
    Office office{{.location = server.location()}};
    const Screen list = office.open("Države");
    const int countries = list.rows();
    const Screen editor = list.select("Naziv", "Hrvatska").press("cmdedit");
    editor.fill({{"naziv", "Republika Hrvatska"}});
    const QString notSaved = "Podaci nisu snimljeni.\n" + unreachable;

    server.freeze();
    EXPECT_EQ(toldWithinSeconds([&] { list.press("cmdreload"); }), QStringList{unreachable});
    EXPECT_EQ(toldWithinSeconds([&] { editor.key("Ctrl+S"); }), QStringList{notSaved});
    server.thaw();
    EXPECT_EQ(list.press("cmdreload").rows(), countries);

    server.freeze();
    EXPECT_EQ(toldWithinSeconds([&] { editor.key("Ctrl+S"); }), QStringList{notSaved});
    EXPECT_EQ(toldWithinSeconds([&] { list.press("cmdreload"); }), QStringList{unreachable});
    server.thaw();

    // The save's commit is lost on the way, so that the server holds its mark and waits for the commit. It ends that
    // transaction once it finds the workstation gone, so that the next save's look for the mark is not kept waiting by
    // it until its time runs out, finds it not stored, and the save stands.
    server.freeze("COMMIT");
    EXPECT_THAT(toldWithinSeconds([&] { editor.key("Ctrl+S"); }), testing::ElementsAre(Holds(outcomeNotKnown)));
    EXPECT_EQ(toldWithinSeconds([&] { list.press("cmdreload"); }), QStringList{unreachable});
    server.thaw();
    EXPECT_EQ(toldWithinSeconds([&] { editor.key("Ctrl+S"); }), QStringList{});
    EXPECT_EQ(select(drzave).where(equals(drzave.naziv, "Republika Hrvatska")).count(*observer), 1);
    EXPECT_EQ(list.press("cmdreload").rows(), countries);
}

// While the server's machine is gone, each press tells the operator so once, in its one sentence after what was not
// done, and waits for the server's answer to a login once, however many of its steps would read.
TEST_P(ClosedConnection, EachPressWhileTheServerIsDownTellsItOnce) {
    if (!onServer())
        GTEST_SKIP() << "only a server goes down";
    const QString notSent = "Dokument nije poslan u G2B sustav.\n";
    expectEachToldOnce({
        {"VESTAR", "NCTS", nullptr, "Ctrl+G"},
        {"VESTAR", "NCTS", [](const Screen& list) { return list.press("cmdedit").type("ctydestcode", "D"); }, "F5",
         "Popis za odabir nije moguće otvoriti.\n"},
        {"VESTAR", "Artikli", nullptr, "Ctrl+I"},
        {"VESTAR", "AIS - pregled", nullptr, "Ctrl+G", notSent},
        {"VESTAR", "Obavijesti o dolasku", nullptr, "Ctrl+G", notSent},
        {"MIRDAN", "Računi za INTRASTAT obrazac", nullptr, "Ctrl+I"},
        {"MIRDAN", "Intrastat obrasci", nullptr, "Ctrl+G", notSent},
    });
}

// A list opened from the dashboard while the server is gone, silent or stopped, tells so in the one sentence of every
// other press, once.
TEST_P(ClosedConnection, AListOpenedWhileTheServerIsDownTellsItOnce) {
    if (!onServer())
        GTEST_SKIP() << "only a server goes down";
    std::optional<SilentServer> server(location());
    expectLoggedError("spajanje na poslužitelj nije uspjelo");
    Office office{{.location = server->location()}};
    const struct {
        const char* how;
        std::function<void()> down;
    } outages[] = {
        {"silent", [&] { server->fallSilent(); }},
        {"stopped", [&] { server.reset(); }},
    };
    for (const auto& [how, down] : outages) {
        down();
        for (const char* list : {"Države", "NCTS"}) {
            SCOPED_TRACE(QString("%1 opened while the server is %2").arg(list, how).toStdString());
            script().asked.clear();
            script().whenAsked = [&](const Question&) { script().expectMessage(""); };
            office.open(list);
            QStringList told;
            for (const Question& question : script().asked)
                told << question.text;
            EXPECT_EQ(told, QStringList{"Poslužitelj baze podataka nije dostupan, pa pokušajte ponovno kad opet bude "
                                        "dostupan."});
            script().whenAsked = {};
        }
    }
}

// Ctrl+P reads the print forms' tables one after another: after the first has waited for the server, the others fail
// at once.
TEST_P(ClosedConnection, PrintInEveryListWhileTheServerIsDownTellsItOnce) {
    if (!onServer())
        GTEST_SKIP() << "only a server goes down";
    const std::pair<const char*, std::vector<const char*>> printing[] = {
        {"VESTAR",
         {"NCTS", "Obavijesti o dolasku", "Bilješke o istovaru", "Informacije o nepristiglim pošiljkama",
          "Dozvole za istovar", "AIS - pregled", "Sanitarni zahtjevi", "Fitopatološki zahtjevi", "Računi", "Potvrde",
          "Blagajna"}},
        {"MIRDAN", {"Računi za INTRASTAT obrazac", "Intrastat obrasci"}},
        {"DORVALENA",
         {"Zbirne pošiljke - prijem", "Zbirne pošiljke - otprema", "Pojedinačne pošiljke - prijem",
          "Pojedinačne pošiljke - otprema", "Pošiljke - pregled"}},
    };
    // The list of all customs' messages prints the permission or the exit result that is current.
    std::vector<Press> presses{
        {"VESTAR", "G2B poruke", [](const Screen& list) { return list.select("Vrsta", "CC043"); }, "Ctrl+P"}};
    for (const auto& [edition, lists] : printing) {
        for (const char* list : lists)
            presses.push_back({edition, list, nullptr, "Ctrl+P"});
    }
    expectEachToldOnce(presses);
}

} // namespace
} // namespace vestar
