#include "data/database/db.h"
#include "g2b/tables.h"
#include "listener.h"
#include "own_server.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"
#include "stored.h"
#include "support/full_disk.h"
#include "support/server_ends.h"
#include "tally.h"

#include "transit/declaration/declarations.h"
#include <QElapsedTimer>

namespace vestar {
namespace {

struct Outage : testing::Test {
    enum class Edit { Stored, Copy };

    void open(const QString& location = {}) {
        office.emplace(OfficeOptions{.rows = Rows::Sample, .location = location});
        listener.emplace();
        list = office->open("NCTS");
    }

    /// What the operator is told during the action.
    QString toldDuring(const std::function<void()>& action) {
        listener->told.clear();
        action();
        return listener->told.join('\n');
    }

    static QString lrn() { return Declarations::sample("UZ-5")[gdhead.locrefnum]; }
    static Select withLorry(const QString& plate) { return select(gdhead).where(equals(gdhead.idtrmdep, plate)); }

    Screen beginEdit(Edit edit, const QString& plate) {
        return list->select("LRN", lrn())
            .press(edit == Edit::Copy ? "cmdclone" : "cmdedit")
            .fill(gdhead.idtrmdep, plate);
    }

    void expectSaveSucceeds(const Screen& editor, const QString& plate) {
        EXPECT_EQ(editor.text(gdhead.idtrmdep), plate);
        EXPECT_EQ(withLorry(plate).count(db()), 0);
        EXPECT_EQ(toldDuring([&] { editor.press("cmdsave").close(); }), "");
        expectSaved(plate);
    }

    static void expectSaved(const QString& plate) {
        const QList<Record> saved = withLorry(plate).rows(db());
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(Declarations::itemsOf(saved.first()).size(), 3);
        expectWholeDeclarations();
        EXPECT_EQ(storedLrns().removeDuplicates(), 0);
    }

    std::optional<OwnServer> server;
    std::optional<Office> office;
    std::optional<Listener> listener;
    std::optional<Screen> list;
    Tally tally{"outage"};
};

TEST_F(Outage, TheDatabaseStopsDuringAnEdit) {
    open(server.emplace().location());
    for (int round = 0; round < rounds(2, 12); ++round) {
        tally.trial([&] {
            const QString plate = QString("ZG%1-ČK").arg(round);
            const Screen editor = beginEdit(round % 2 ? Edit::Stored : Edit::Copy, plate);
            server->stop(round % 4 < 2 ? "fast" : "immediate");
            if (round % 3 == 1) { // a code that must be looked up
                EXPECT_NE(toldDuring([&] { editor.fill(gdhead.destcustoffrefnum, "DE007601"); }), "");
            }
            EXPECT_NE(toldDuring([&] { editor.press("cmdsave"); }), "");
            server->start();
            expectSaveSucceeds(editor, plate);
            if (round % 3 == 1) {
                EXPECT_EQ(withLorry(plate).first(db()).value()[gdhead.destcustoffrefnum], "DE007601");
            }
        });
    }
}

// Each action while the server is stopped answers soon, in the one sentence of a server out of reach, with nothing of
// the driver, the server's address or the SQL; once it is back, the same editor saves and the list reads again.
TEST_F(Outage, EveryActionWhileTheServerIsDownIsToldInWords) {
    open(server.emplace().location());
    const QString unreachable = "Poslužitelj baze podataka nije dostupan, pa pokušajte ponovno kad opet bude dostupan.";
    const QString other = Declarations::sample("UZ-5")[gdhead.locrefnum];
    for (const QByteArray mode : {"fast", "immediate"}) {
        const QString plate = "ZG-" + QString::fromLatin1(mode);
        const Screen editor = beginEdit(Edit::Copy, plate);
        server->stop(mode);
        const std::pair<const char*, std::function<void()>> actions[] = {
            {"save", [&] { editor.press("cmdsave"); }},
            {"refresh", [&] { list->press("cmdreloadg2b"); }},
            {"choose another row", [&] { list->select(list->currentRow() == 0 ? 1 : 0); }},
            {"open", [&] { list->press("cmdedit"); }},
        };
        QStringList said;
        for (const auto& [what, action] : actions) {
            QElapsedTimer clock;
            clock.start();
            const QString told = said.emplace_back(toldDuring(action));
            EXPECT_LT(clock.elapsed(), 5000) << what << mode.constData();
            EXPECT_THAT(told, Holds(unreachable)) << what << mode.constData();
            EXPECT_EQ(told.count(unreachable), 1) << what << mode.constData() << qPrintable(told);
            for (const char* leak : {"127.0.0.1", "SELECT", "CA [", "Greška baze", "FATAL", "LRN nije"})
                EXPECT_THAT(told, testing::Not(Holds(leak))) << what << mode.constData();
        }
        EXPECT_EQ(said.first(), "Podaci nisu snimljeni.\n" + unreachable) << mode.constData();
        EXPECT_THAT(listener->logged.join('\n'), Holds("127.0.0.1")) << "the driver's words are logged";
        server->start();
        expectSaveSucceeds(editor, plate);
        EXPECT_EQ(toldDuring([&] { list->press("cmdreloadg2b").select("LRN", other); }), "");
    }
}

// The server's end of the connection goes as the save or the delete commits. The save finds on a new connection that
// its rows are not there and says so, and the same editor then stores it once; the delete finds its row still there,
// so that it did not stand, and is simply done again, with no words but the question.
TEST_F(Outage, TheWordsOfACommitWhoseAnswerIsLostSayNothingOfNotStored) {
    open(server.emplace().location());
    const QString plate = "ZG-KRAJ";
    const Screen editor = beginEdit(Edit::Copy, plate);
    const auto closeAtCommit = [&](const QString& operation, const QString& row) {
        return std::make_unique<ServerEnds>(db(), "gdhead",
                                            Ending{.operation = operation,
                                                   .atCommit = true,
                                                   .condition = row + ".idtrmdep = '" + plate + "'",
                                                   .closing = true});
    };
    {
        const auto closing = closeAtCommit("INSERT", "NEW");
        EXPECT_EQ(toldDuring([&] { editor.press("cmdsave"); }),
                  "Podaci nisu snimljeni.\nVeza s bazom podataka prekinuta je upravo pri snimanju, a provjera na "
                  "novoj vezi pokazala je da podaci nisu snimljeni, pa posao možete ponoviti.");
    }
    expectSaveSucceeds(editor, plate);

    const auto closing = closeAtCommit("DELETE", "OLD");
    listener->press = "Da";
    toldDuring([&] { list->press("cmdreloadg2b").select("Vozilo", plate).press("cmddelete"); });
    EXPECT_EQ(listener->told.size(), 1) << "the question alone" << qPrintable(listener->told.join('\n'));
    EXPECT_EQ(withLorry(plate).count(db()), 0);
}

// With more room each time, so that the disk fills at each write of the save in turn.
TEST_F(Outage, TheDiskFillsDuringASave) {
    open();
    for (const Edit edit : {Edit::Copy, Edit::Stored}) {
        bool fitted = false;
        for (int room = 0; !fitted && !HasFailure(); room += rounds(60'000, 4'000)) {
            tally.trial([&] {
                const QString plate = QString("ZG%1-%2").arg(room).arg(int(edit));
                const Screen editor = beginEdit(edit, plate);
                db().query("PRAGMA wal_checkpoint(TRUNCATE)");
                fitted = withRoom(room, [&] { return toldDuring([&] { editor.press("cmdsave"); }); }).isEmpty();
                ASSERT_FALSE(fitted && room == 0);
                if (!fitted)
                    return expectSaveSucceeds(editor, plate);
                editor.close();
                expectSaved(plate);
            });
        }
    }
}

// The open file would take the save, and lose it with the file.
TEST_F(Outage, TheWorkAreaFileIsMovedAwayOrDeletedDuringAnEdit) {
    open();
    const QString path = appSet().location.source, away = path + ".drugdje";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"moved", [&] { QFile::rename(path, away); }},
        {"deleted", [&] { QFile::remove(path); }},
    };
    for (const auto& [what, takeAway] : cases) {
        const QString plate = QString("ZG-%1").arg(what);
        const Screen editor = beginEdit(Edit::Copy, plate);
        takeAway();
        const QString told = toldDuring([&] { editor.press("cmdsave"); });
        EXPECT_THAT(told, Holds(QFileInfo(path).fileName() + "\" više nije na svom mjestu")) << what;
        EXPECT_EQ(editor.text(gdhead.idtrmdep), plate) << what;
        EXPECT_EQ(withLorry(plate).count(db()), 0) << what;
        if (QFile::rename(away, path))
            expectSaveSucceeds(editor, plate);
    }
}

// On a server, or the message's counter would meet the full disk before its file does.
TEST_F(Outage, TheDiskFillsDuringAnExport) {
    open(server.emplace().location());
    makeFolder("export");
    const QString path = "export/provoz.xml";
    const auto exportIt = [&] {
        listener->chooseFile(path);
        return toldDuring([&] { list->select("LRN", lrn()).press("cmdexport"); });
    };
    ASSERT_EQ(exportIt(), "");
    for (int round = rounds(2, 20); round > 0; --round) {
        tally.trial([&] {
            const QByteArray earlier = readFile(path);
            EXPECT_NE(withRoom(tally.random.bounded(earlier.size()), exportIt), "");
            EXPECT_EQ(readFile(path), earlier);
            EXPECT_EQ(QDir("export").entryList(QDir::Files | QDir::Hidden), QStringList{"provoz.xml"});

            QFile::remove(path);
            EXPECT_EQ(exportIt(), "");
            EXPECT_EQ(XmlDocument::fromFile(path).findAll("GoodsItem").size(), 3);
        });
    }
}

// Either nothing can have left, and the same action then succeeds; or customs takes the declaration and its receipt
// is lost, and the same action must not send it a second time; or the declaration is lost on its way, and it goes
// again as it was only when the operator says that customs never got it.
TEST_F(Outage, TheServiceIsUnreachableStallsOrLosesTheDeclarationDuringASend) {
    open();
    Customs customs(*office);
    const QString authorities = setting("g2b.authorities");
    const auto sends = [&] { return customs.calls.count("sendDocument"); };
    for (int round = 0; round < rounds(3, 12); ++round) {
        tally.trial([&] {
            const QString plate = QString("ZG%1-ČK").arg(round);
            const Screen editor = beginEdit(Edit::Copy, plate).press("cmdsave");
            const Record head = withLorry(plate).first(db()).value();
            const Select attempts = select(g2bmsg).where(equals(g2bmsg.locrefnum, head[gdhead.locrefnum]));
            const qsizetype accepted = customs.accepted.size();

            if (round % 3 == 0) {
                setSetting("g2b.authorities", sandbox::Credentials("strangers").authorityFile());
                EXPECT_THAT(toldDuring([&] { editor.press("cmdexpg2b"); }), Holds("nije poslan"));
                EXPECT_FALSE(attempts.first(db()).value()[g2bmsg.accepted]);
                setSetting("g2b.authorities", authorities);
                EXPECT_EQ(toldDuring([&] { editor.press("cmdexpg2b"); }), "");
                EXPECT_THAT(customs.lastMessage().document, Holds(plate.toUtf8()));
            } else if (round % 3 == 2) {
                customs.spoilNext("sendDocument", {.manner = sandbox::Reply::Manner::Drop});
                EXPECT_THAT(toldDuring([&] { editor.press("cmdexpg2b"); }), Holds("odgovor nije stigao"));
                const QByteArray lost = attempts.first(db()).value()[g2bmsg.g2bdata].toUtf8();
                EXPECT_THAT(toldDuring([&] { editor.press("cmdexpg2b"); }), Holds("nije zaprimila"));
                EXPECT_EQ(customs.accepted.size(), accepted);
                listener->press = "Da";
                EXPECT_THAT(toldDuring([&] { editor.press("cmdexpg2b"); }), Holds("nije zaprimila"));
                EXPECT_EQ(customs.lastMessage().document, lost);
            } else {
                setSetting("g2b.timelimit", "1");
                customs.acceptThenStall();
                EXPECT_THAT(toldDuring([&] { editor.press("cmdexpg2b"); }), Holds("odgovor nije stigao"));
                const qsizetype sent = sends();
                // Still stalled, the service gives no listing: that is told, and nothing more is asked or sent.
                EXPECT_THAT(toldDuring([&] { editor.press("cmdexpg2b"); }), Holds("nisu mogli biti učitani"));
                EXPECT_EQ(sends(), sent);
                customs.answerAgain();
                setSetting("g2b.timelimit", "60");
            }
            EXPECT_EQ(customs.accepted.size(), accepted + 1);
            EXPECT_EQ(editor.text(gdhead.idtrmdep), plate);
            editor.close();
            list->press("cmdreloadg2b");
            expectRepliesArrived(head[gdhead.locrefnum]);
        });
    }
}

} // namespace
} // namespace vestar
