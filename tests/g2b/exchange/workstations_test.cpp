#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/submission.h"
#include "g2b/processors/processor.h"
#include "g2b/viewer/samples.h"
#include "intrastat/declaration/tables.h"
#include "intrastat_form.h"
#include "messages.h"
#include "platform/files/files.h"
#include "support/both_engines.h"
#include "support/workstation.h"
#include "transit/arrival/tables.h"
#include "transit/declaration/tables.h"
#include "transit/non_arrival/tables.h"
#include "transit/unloading/tables.h"

#include <QDirIterator>

#include <list>

namespace vestar {
namespace {

using testing::ElementsAre;

struct Workstations : BothEngines {
    void prepare() override {
        office.emplace(OfficeOptions{.location = location()});
        customs.emplace(*office);
    }

    /// Kills it while it waits for the reply to this operation.
    void crashDuring(const QString& operation, const QStringList& job = {"fetch"}) {
        customs->spoilNext(operation, {.manner = sandbox::Reply::Manner::Stall});
        customs->calls.clear();
        Workstation workstation(*office, job);
        workstation.runUntil([&] { return customs->calls.contains(operation); });
        EXPECT_EQ(workstation.state(), QProcess::Running) << workstation.log();
    }

    std::optional<Office> office;
    std::optional<Customs> customs;
};
ON_BOTH_ENGINES(Workstations);

/// A kind of document that a workstation sends through its list, as the operator does there.
struct Listed {
    const char* kind; ///< of the workstation's job
    const Table& table;
    const Text& reference;
    const char* list;
    const char* header; ///< of the reference in the list
    const char* button;
    const char* scheme;

    /// A stored document under this LRN or MRN, with nothing more in it; its `cguid`.
    QString store(const QString& number) const {
        const qint64 row = insertRow(db(), table, {{reference, number}});
        return select(table).where(equals(table.uq_id, row)).first(db()).value()[table.cguid];
    }
    /// The operator presses send on it in its list.
    void press(Office& office, const QString& number) const {
        office.open(list).select(header, number).press(button).close();
    }
};

const Listed transitDeclarations{"transit", gdhead, gdhead.locrefnum, "NCTS", "LRN", "cmdexpg2b_cc015", "CC015B"};
const Listed arrivals{"arrival", gdarr, gdarr.movrefnum, "Obavijesti o dolasku", "MRN", "cmdexpg2b_ie007", "CC007A"};
// Sent from its editor, which the list opens, and not by press().
const Listed unloadingRemarks{"unloading", gdunlhead, gdunlhead.movrefnum, "Bilješke o istovaru", "MRN",
                              "Ctrl+G",    "CC044A"};
const Listed nonArrivals{"non-arrival",     gdmrp,   gdmrp.movrefnum, "Informacije o nepristiglim pošiljkama", "MRN",
                         "cmdexpg2b_ie141", "CC141A"};

TEST_P(Workstations, SixteenReadOneInboxAndEachMessageIsStoredOnce) {
    for (int i = 0; i < 12; ++i)
        customs->answer(movement(QString::number(i + 1)), acceptance());

    // The service answers nobody until all of them have asked for the list.
    std::list<Workstation> workstations;
    for (int i = 0; i < 16; ++i)
        workstations.emplace_back(*office, QStringList{"fetch"});
    for (Workstation& workstation : workstations) {
        while (!workstation.peek(4096).contains("listu") && workstation.state() != QProcess::NotRunning)
            workstation.waitForReadyRead();
    }

    for (Workstation& workstation : workstations)
        EXPECT_TRUE(workstation.finish()) << workstation.log();
    EXPECT_EQ(storedKinds().size(), 12);
    EXPECT_EQ(customs->unacknowledged(), 0);
}

TEST_P(Workstations, ACrashLeavesARecordOfWhatLeftAndLosesNoReply) {
    crashDuring("sendDocument", {"send", "transit", transitDeclarations.store(testLrn)});
    ASSERT_THAT(storedKinds(), ElementsAre("CC015"));
    EXPECT_FALSE(storedMessages().first()[g2bmsg.accepted]);

    customs->answer(movement(), acceptance());
    crashDuring("getDocument");
    fetchG2bMessages(transitApplication);
    crashDuring("acknowledge");
    fetchG2bMessages(transitApplication);
    EXPECT_THAT(storedKinds(), ElementsAre("CC015", "CC028"));
    EXPECT_EQ(customs->unacknowledged(), 0);
}

// Killed at each step of a send, the workstation leaves a record from which the next press sends no second new
// message: what customs may hold goes again only as it went, and only when the operator says customs never got it.
// The same holds of a message that names its document by the MRN alone, which customs never answers.
TEST_P(Workstations, AfterAKilledSendTheNextPressSendsNoSecondNewMessage) {
    using sandbox::Reply;
    const auto rowsOf = [](const Listed& listed, const QString& reference) {
        return select(g2bmsg).where(
            (&listed.table == &gdhead ? equals(g2bmsg.locrefnum, reference) : equals(g2bmsg.movrefnum, reference)) &&
            equals(g2bmsg.doctype, QString(listed.scheme).left(5)));
    };
    const auto rowOf = [&](const Listed& listed, const QString& reference) {
        return rowsOf(listed, reference).first(db());
    };
    const struct {
        const char* moment;
        std::function<void()> spoil;
        std::function<bool(const Listed&, const QString&)> reached;
        const char* told;           ///< at the next press, which sends nothing
        const char* toldUnanswered; ///< the same of a kind that customs does not answer
        int held;                   ///< the messages of the document that customs holds
    } moments[] = {
        {"before the post", [&] { customs->spoilNext("sendDocument", {.manner = Reply::Manner::Stall}); },
         [&](const Listed&, const QString&) { return customs->calls.contains("sendDocument"); }, "nije zaprimila",
         "nije zaprimila", 0},
        {"after the post, before its receipt is stored", [&] { customs->acceptThenStall(); },
         [&](const Listed&, const QString&) { return !customs->accepted.isEmpty(); }, "i dodijelila deklaraciji MRN",
         "nije zaprimila", 1},
        {"after its receipt is stored", [&] { customs->answersByItself = false; },
         [&](const Listed& listed, const QString& reference) {
             return rowOf(listed, reference) && (*rowOf(listed, reference))[g2bmsg.accepted];
         },
         "odgovor još se čeka", "ne odgovara, pa se odgovor ne čeka", 1},
    };
    int made = 0;
    for (const Listed* listed : {&transitDeclarations, &nonArrivals}) {
        for (const auto& [moment, spoil, reached, told, toldUnanswered, held] : moments) {
            SCOPED_TRACE(QString("%1, %2").arg(listed->kind, moment).toStdString());
            const QString reference = listed == &transitDeclarations
                                          ? QString("47182059363260000042%1").arg(++made, 2, 10, QChar('0'))
                                          : QString("26HR0701731000%1").arg(++made, 4, 10, QChar('0'));
            const bool answered = sandbox::conversation().contains(listed->scheme);
            const auto heldByCustoms = [&] {
                return std::ranges::count_if(customs->accepted, [&](const sandbox::Submission& taken) {
                    return taken.kind == listed->scheme &&
                           (listed == &transitDeclarations ? taken.lrn : taken.mrn) == reference;
                });
            };
            const QString document = listed->store(reference);
            customs->accepted.clear();
            customs->calls.clear();
            spoil();
            {
                Workstation workstation(*office, {"send", listed->kind, document});
                workstation.runUntil([&] { return reached(*listed, reference); });
                // Once its receipt is stored, it may also have ended, which leaves the same.
                if (customs->answersByItself) {
                    EXPECT_EQ(workstation.state(), QProcess::Running) << workstation.log();
                }
            }
            customs->answerAgain();
            ASSERT_TRUE(rowOf(*listed, reference));

            const qsizetype before = customs->calls.count("sendDocument");
            script().expectMessage(answered ? told : toldUnanswered);
            listed->press(*office, reference);
            EXPECT_EQ(customs->calls.count("sendDocument"), before);
            EXPECT_EQ(heldByCustoms(), held);
            if (held == 0) {
                // Customs never got it, says the operator: the stored message goes, and customs holds one.
                script().answer("nije zaprimila", "Da");
                listed->press(*office, reference);
                EXPECT_EQ(heldByCustoms(), 1);
                EXPECT_EQ(customs->lastMessage().document, rowOf(*listed, reference).value()[g2bmsg.g2bdata].toUtf8());
            }
            EXPECT_EQ(rowsOf(*listed, reference).count(db()), 1);
            customs->answersByItself = true;
        }
    }
}

// A declaration that customs holds under its first LRN goes under another only after the operator's " Da ". Killed at
// each step of that send, the workstation leaves a record from which the next press sends nothing unasked, and
// customs holds the declaration once under each LRN at most.
TEST_P(Workstations, UnderAnotherLrnAKilledSendAfterTheDaGoesOnce) {
    using sandbox::Reply;
    const auto heldUnder = [&](const QString& lrn) {
        return std::ranges::count(customs->accepted, lrn, &sandbox::Submission::lrn);
    };
    const auto rowUnder = [](const QString& lrn) {
        return select(g2bmsg).where(equals(g2bmsg.locrefnum, lrn)).first(db());
    };
    const struct {
        const char* moment;
        std::function<void()> spoil;
        std::function<bool(const QString& lrn)> reached;
        const char* told;   ///< at the next press, which sends nothing
        int held;           ///< under the second LRN
        bool stalls = true; ///< the service holds the workstation there; else it may also have ended
    } moments[] = {
        {"before the post", [&] { customs->spoilNext("sendDocument", {.manner = Reply::Manner::Stall}); },
         [&](const QString&) { return customs->calls.contains("sendDocument"); }, "nije zaprimila", 0},
        {"after the post, before its receipt is stored",
         [&] {
             customs->answersByItself = true;
             customs->acceptThenStall();
         },
         [&](const QString& lrn) { return heldUnder(lrn) > 0; }, "i dodijelila deklaraciji MRN", 1},
        {"after its receipt is stored", [] {},
         [&](const QString& lrn) { return rowUnder(lrn) && (*rowUnder(lrn))[g2bmsg.accepted]; }, "odgovor još se čeka",
         1, false},
    };
    int reference = 0;
    for (const auto& [moment, spoil, reached, told, held, stalls] : moments) {
        SCOPED_TRACE(moment);
        const QString first = QString("47182059363260000001%1").arg(++reference, 2, 10, QChar('0'));
        const QString second = QString("47182059363260000002%1").arg(reference, 2, 10, QChar('0'));
        const QString document = transitDeclarations.store(first);
        customs->answersByItself = false;
        transitDeclarations.press(*office, first);
        ASSERT_EQ(heldUnder(first), 1);

        updateRows(db(), gdhead, {{gdhead.locrefnum, second}}, equals(gdhead.cguid, document));
        customs->calls.clear();
        spoil();
        {
            Workstation workstation(*office, {"send", "transit", document, "yes"});
            workstation.runUntil([&] { return reached(second); });
            if (stalls) {
                EXPECT_EQ(workstation.state(), QProcess::Running) << workstation.log();
            }
            EXPECT_THAT(workstation.reported("asked"), ElementsAre(Holds("pod LRN-om " + first)));
        }
        customs->answerAgain();

        const qsizetype before = customs->calls.count("sendDocument");
        script().expectMessage(told);
        transitDeclarations.press(*office, second);
        EXPECT_EQ(customs->calls.count("sendDocument"), before);
        EXPECT_EQ(heldUnder(first), 1);
        EXPECT_EQ(heldUnder(second), held);
        customs->answersByItself = true;
    }
}

// Two workstations press send on one arrival notification, or one set of unloading remarks, at the same moment, while
// another document of the movement is being saved: the press that holds first waits for that save, and the other
// waits for the first, at the lock that the press takes. Customs gets the message once, and the other
// press sends nothing.
TEST_P(Workstations, TwoPressingOneDocumentOfAMovementAtOnceSendItOnce) {
    customs->answersByItself = false;
    int n = 0;
    for (const Listed* listed : {&arrivals, &unloadingRemarks}) {
        SCOPED_TRACE(listed->kind);
        const QString mrn = QString("26RS0210911000841%1").arg(++n);
        const QString document = listed->store(mrn);
        const qint64 saved = insertRow(db(), listed->table, {{listed->reference, mrn}});
        std::list<Workstation> presses;
        for (int i = 0; i < 2; ++i)
            presses.emplace_back(*office, QStringList{"send", listed->kind, document, "cued"});
        for (Workstation& press : presses)
            press.runUntil([&] { return !press.reported("ready").isEmpty(); });
        if (db().dialect() == Dialect::Sqlite) {
            // A press takes its message's number before it holds anything, and there that waits for the whole
            // database.
            for (Workstation& press : presses)
                press.write("go\n");
        } else {
            Transaction saving(db());
            ASSERT_EQ(lockRows(db(), listed->table, equals(listed->table.uq_id, saved)), 1);
            presses.front().write("go\n");
            presses.front().runUntilItLogs("u toku");
            ASSERT_TRUE(presses.front().runUntilItWaitsForUs()) << presses.front().log();
            presses.back().write("go\n");
            presses.back().runUntilItLogs("u toku");
            ASSERT_TRUE(presses.back().runUntilItWaitsForOneWaitingForUs()) << presses.back().log();
            // Both wait, the first for the save and the second for the first.
            for (Workstation& press : presses)
                EXPECT_EQ(press.state(), QProcess::Running) << press.log();
            saving.commit();
        }
        int sent = 0;
        std::string told;
        for (Workstation& press : presses) {
            sent += press.finish();
            told += press.log();
        }
        EXPECT_EQ(sent, 1) << told;
        EXPECT_EQ(std::ranges::count(customs->accepted, QString(listed->scheme), &sandbox::Submission::kind), 1);
        // Told awaited, or, before its receipt came, asked whether customs got it.
        EXPECT_THAT(told, testing::HasSubstr("nije ponovno poslana"));
    }
}

// The store of customs' receipt holds the press's own document with every one whose status the receipt moves, in one
// step before any row of its messages, as every holder of the exchange takes them: remarks on unloading after the
// declaration of their movement, an Intrastat form after another form under its number stored before it. While this
// process holds the first of them, the press that stores the receipt waits for it holding nothing, so that a holder
// that takes the rest in that order does not wait for the press.
TEST_P(Workstations, TheStoreOfAReceiptHoldsItsDocumentsInTheOneOrder) {
    if (!onServer())
        GTEST_SKIP() << "On SQLite one workstation writes at a time";
    using namespace std::chrono_literals;
    const QString mrn = sandbox::mrnFor(testLrn);
    struct Documents {
        const Table* first; ///< held by this process
        qint64 firstId;
        const Table* pressed;
        QString guid;
    };
    const struct {
        const char* kind;
        std::function<Documents()> store;
    } cases[] = {
        {"unloading",
         [&] {
             const qint64 declaration = insertRow(db(), gdhead, {{gdhead.locrefnum, testLrn}, {gdhead.movrefnum, mrn}});
             return Documents{&gdhead, declaration, &gdunlhead, unloadingRemarks.store(mrn)};
         }},
        {"intrastat",
         [&] {
             const qint64 earlier = insertRow(db(), insthead, {{insthead.declrefnum, "0000001"}});
             storeIntrastatForm(5111_d, "0000001");
             const Record form = select(insthead)
                                     .where(equals(insthead.declrefnum, "0000001"))
                                     .orderByDescending(insthead.uq_id)
                                     .first(db())
                                     .value();
             return Documents{&insthead, earlier, &insthead, form[insthead.cguid]};
         }},
    };
    for (const auto& [kind, store] : cases) {
        SCOPED_TRACE(kind);
        const Documents documents = store();
        customs->delayNextReceipt(100ms);
        const qsizetype before = customs->accepted.size();
        Workstation press(*office, {"send", kind, documents.guid});
        press.runUntil([&] { return customs->accepted.size() > before; });
        {
            Transaction holding(db());
            ASSERT_EQ(lockRows(db(), *documents.first, equals(documents.first->uq_id, documents.firstId)), 1);
            ASSERT_TRUE(press.runUntilItWaitsForUs()) << press.log();
            bool free = true;
            try {
                db().rows(Sql(QString("SELECT uq_id FROM %1 WHERE cguid = ? FOR UPDATE NOWAIT")
                                  .arg(documents.pressed->layoutName()),
                              {documents.guid}));
            } catch (const DatabaseError&) {
                free = false;
            }
            EXPECT_TRUE(free) << "the press holds its own document while it waits for another";
            if (free)
                holding.commit();
        }
        EXPECT_TRUE(press.finish()) << press.log();
        EXPECT_TRUE(
            select(g2bmsg).where(equals(g2bmsg.corid, documents.guid) && equals(g2bmsg.accepted, true)).exists(db()));
    }
}

// Customs' decision is being stored on one workstation while another refreshes the declaration's status: the refresh
// waits for the decision's lock and works the status out with it, and writes no older status over it.
TEST_P(Workstations, ARefreshOfTheStatusWaitsForADecisionBeingStored) {
    if (!onServer())
        GTEST_SKIP() << "On SQLite the whole database waits for the decision, whatever the refresh holds";
    const QString mrn = sandbox::mrnFor(testLrn);
    insertRow(db(), gdhead, {{gdhead.locrefnum, testLrn}, {gdhead.movrefnum, mrn}, {gdhead.custstatcode, "028"}});
    insertRow(db(), g2bmsg, {{g2bmsg.movrefnum, mrn}, {g2bmsg.doctype, "CC028"}});
    const auto status = [] { return select(gdhead).first(db()).value()[gdhead.custstatcode]; };
    {
        Transaction storing(db());
        const QString decision = sampleMessage(
            "CC009A",
            {{"DocumentReferenceNumber", mrn}, {"CancellationDecision", "0"}, {"CancellationInitiatedByCustoms", "1"}});
        makeMsgProcessor("NTA.HR")->procG2bRecvMsg(decision, {});
        ASSERT_EQ(status(), "009");
        Workstation refresh(*office, {"refresh", testLrn, mrn});
        refresh.runUntil([&] { return !refresh.reported("ready").isEmpty(); });
        ASSERT_TRUE(refresh.runUntilItWaitsForUs()) << refresh.log();
        storing.commit();
        EXPECT_TRUE(refresh.finish()) << refresh.log();
    }
    EXPECT_EQ(status(), "009");
}

// A reply kept between two declarations under one LRN is weighed by which of them are there and what customs refused
// them: a refresh of one waits for whoever holds the other, as a delete of it or a refusal read of it does.
TEST_P(Workstations, ARefreshOfTheStatusWaitsForAnotherDeclarationUnderItsLrnBeingHeld) {
    if (!onServer())
        GTEST_SKIP() << "On SQLite the whole database waits for the holder, whatever the refresh holds";
    const QString mrn = sandbox::mrnFor(testLrn);
    // Its status stands as its messages have it, so that the refresh writes nothing and only reads under its holds.
    insertRow(db(), gdhead,
              {{gdhead.locrefnum, testLrn},
               {gdhead.movrefnum, mrn},
               {gdhead.cguid, "GUIDown"},
               {gdhead.custstatcode, "028"}});
    const qint64 other = insertRow(db(), gdhead, {{gdhead.locrefnum, testLrn}, {gdhead.cguid, "GUIDother"}});
    insertRow(db(), g2bmsg, {{g2bmsg.movrefnum, mrn}, {g2bmsg.doctype, "CC028"}, {g2bmsg.pcguid, "GUIDown"}});
    {
        Transaction deleting(db());
        ASSERT_EQ(lockRows(db(), gdhead, equals(gdhead.uq_id, other)), 1);
        Workstation refresh(*office, {"refresh", testLrn, mrn});
        refresh.runUntil([&] { return !refresh.reported("ready").isEmpty(); });
        // Still at work, waiting for the other declaration, when the holder lets go of it.
        ASSERT_TRUE(refresh.runUntilItWaitsForUs()) << refresh.log();
        deleting.commit();
        EXPECT_TRUE(refresh.finish()) << refresh.log();
    }
    EXPECT_EQ(select(gdhead).where(equals(gdhead.cguid, "GUIDown")).first(db()).value()[gdhead.custstatcode], "028");
}

// One workstation presses send on the second declaration under an LRN while another reads customs' refusal of the
// first, which was given the LRN after the second was stored, and whose save holds it: the press holds the two by their
// `uq_id`, and so does the read, which waits for the press before it holds either. Both finish.
TEST_P(Workstations, APressAndTheReadOfARefusalUnderItsLrnBothFinish) {
    if (!onServer())
        GTEST_SKIP() << "On SQLite one workstation writes at a time";
    const QString first = transitDeclarations.store("4718205936326000000099");
    const QString second = transitDeclarations.store(testLrn);
    updateRows(db(), gdhead, {{gdhead.locrefnum, testLrn}}, equals(gdhead.cguid, first));
    customs->answersByItself = false;
    {
        Workstation press(*office, {"send", "transit", first});
        ASSERT_TRUE(press.finish()) << press.log();
    }
    const auto& answers = sandbox::conversation().at("CC015B");
    customs->answer(customs->lastMessage(), *std::ranges::find(answers, "CC016A", &sandbox::Answer::kind));

    std::optional<Workstation> press;
    std::optional<Workstation> read;
    {
        Transaction saving(db());
        ASSERT_EQ(lockRows(db(), gdhead, equals(gdhead.cguid, first)), 1);
        press.emplace(*office, QStringList{"send", "transit", second, "yes"});
        ASSERT_TRUE(press->runUntilItWaitsForUs()) << press->log();
        read.emplace(*office, QStringList{"fetch"});
        ASSERT_TRUE(read->runUntilItWaitsForOneWaitingForUs()) << read->log();
        saving.commit();
    }
    EXPECT_TRUE(press->finish()) << press->log();
    EXPECT_TRUE(read->finish()) << read->log();
    EXPECT_EQ(std::ranges::count(customs->accepted, QString("CC015B"), &sandbox::Submission::kind), 2);
    EXPECT_EQ(select(g2bmsg).where(equals(g2bmsg.doctype, "CC016")).count(db()), 1);
}

// A repeat holds its declaration, and then rewrites its message's row in place, while another workstation reads
// customs' acceptance of that message under an id that the office never learned: the read holds the declaration before
// it writes that row, and so waits for the repeat. Both finish, and the declaration has its MRN.
TEST_P(Workstations, ARepeatAndTheReadOfItsAcceptanceUnderAnUnknownIdBothFinish) {
    if (!onServer())
        GTEST_SKIP() << "On SQLite one workstation writes at a time";
    const QString document = transitDeclarations.store(testLrn);
    customs->loseNextReceipt();
    expectLoggedError("Veza s poslužiteljem");
    script().expectMessage("odgovor nije stigao");
    transitDeclarations.press(*office, testLrn);
    const Record sent = select(g2bmsg).first(db()).value();
    ASSERT_EQ(sent[g2bmsg.docuuid], "");

    Workstation read(*office, {"fetch", "transit", "cued"});
    read.runUntil([&] { return !read.reported("ready").isEmpty(); });
    const Record head = select(gdhead).where(equals(gdhead.cguid, document)).first(db()).value();
    // As the repeat stores itself: the declaration held, and then its row rewritten.
    EXPECT_TRUE(storeAsDecided({&gdhead, head[gdhead.uq_id], {}}, [&] {
        read.write("go\n");
        ASSERT_TRUE(read.runUntilItWaitsForUs()) << read.log();
        updateRows(db(), g2bmsg, {{g2bmsg.sent, true}}, equals(g2bmsg.uq_id, sent[g2bmsg.uq_id]));
    }));
    EXPECT_TRUE(read.finish()) << read.log();
    EXPECT_EQ(select(gdhead).first(db()).value()[gdhead.movrefnum], sandbox::mrnFor(testLrn));
}

// An arrival notification is pressed on one workstation while customs' cancellation of its movement is being stored on
// another: the press waits for the cancellation, and asks before anything goes.
TEST_P(Workstations, AnArrivalPressedWhileItsMovementIsCancelledIsAskedFirst) {
    const QString mrn = sandbox::mrnFor(testLrn);
    insertRow(db(), gdhead, {{gdhead.locrefnum, testLrn}, {gdhead.movrefnum, mrn}, {gdhead.custstatcode, "028"}});
    const QString arrival = arrivals.store(mrn);
    {
        Transaction storing(db());
        makeMsgProcessor("NTA.HR")->procG2bRecvMsg(
            sampleMessage("CC009A", {{"DocumentReferenceNumber", mrn}, {"CancellationInitiatedByCustoms", "1"}}), {});
        Workstation press(*office, {"send", "arrival", arrival, "yes"});
        press.runUntil([&] { return !press.reported("ready").isEmpty(); });
        ASSERT_TRUE(press.runUntilItWaitsForUs()) << press.log();
        storing.commit();
        EXPECT_TRUE(press.finish()) << press.log();
        EXPECT_THAT(press.reported("asked"), ElementsAre(Holds("poništila deklaraciju s MRN-om " + mrn)));
    }
    EXPECT_EQ(std::ranges::count(customs->accepted, QString("CC007A"), &sandbox::Submission::kind), 1);
}

TEST_P(Workstations, AFailureTakesTheMessageBackAndTheIndexRefusesACopy) {
    const Record message{{g2bmsg.docuuid, "u-1"}, {g2bmsg.doctype, "CC028A-MSG.NCTS"}};
    const auto storeThenFail = [&](MessageProcessor&) -> Stored {
        write2Db(message);
        throw Error("status");
    };
    EXPECT_THROW(handOver("nta.hr", storeThenFail), Error);
    EXPECT_EQ(write2Db(message), Stored::Now);

    // The first try cannot see the row, as if another workstation had yet to commit it.
    int tries = 0;
    const auto storeAgain = [&](MessageProcessor&) {
        if (++tries == 1)
            updateRows(db(), g2bmsg, {{g2bmsg.docuuid, "hidden"}}, equals(g2bmsg.docuuid, "u-1"));
        return write2Db(message);
    };
    EXPECT_EQ(handOver("NTA.HR", storeAgain), Stored::Before);
    EXPECT_EQ(storedKinds().size(), 1);
}

// Two workstations on one machine, as on a terminal server, sign and send at once: each keeps its own copies of what it
// signed and sent, whichever wrote last.
TEST_P(Workstations, TwoOnOneMachineKeepTheirOwnWorkingCopies) {
    const QString theirLrn = "4718205936326000000043";
    customs->spoilNext("sendDocument", {.manner = sandbox::Reply::Manner::Stall});
    customs->calls.clear();
    Workstation workstation(*office, {"send", "transit", transitDeclarations.store(theirLrn)});
    workstation.runUntil([&] { return customs->calls.contains("sendDocument"); });
    ASSERT_EQ(workstation.state(), QProcess::Running) << workstation.log();
    EXPECT_EQ(sendG2b(declaration()), SendOutcome::Accepted);

    const auto copiesOf = [&](const QString& name) {
        QStringList lrns;
        for (QDirIterator file(QDir::currentPath(), {name}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString text = QString::fromUtf8(readFile(file.next()));
            lrns << (text.contains(theirLrn) ? theirLrn : text.contains(testLrn) ? QString(testLrn) : "?");
        }
        lrns.sort();
        return lrns;
    };
    for (const char* name : {"Sign_req_.xml", "Sign_resp_.xml", "Send_req_.xml"})
        EXPECT_EQ(copiesOf(name), QStringList({testLrn, theirLrn})) << name;
}

} // namespace
} // namespace vestar
