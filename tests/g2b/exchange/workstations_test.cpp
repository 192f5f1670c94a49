#include "g2b/exchange/hand_over.h"
#include "messages.h"
#include "platform/files/files.h"
#include "support/both_engines.h"
#include "support/workstation.h"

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
    writeFile("declaration.xml", declaration().document.toUtf8());
    crashDuring("sendDocument", {"send", "declaration.xml", declaration().docGuid});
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
    const struct {
        const char* kind;
        std::function<OutgoingMessage(const QString&)> make;
    } messages[] = {
        {"declaration", [](const QString& reference) { return declaration(reference); }},
        {"non-arrival information", [](const QString& reference) { return nonArrivalInformation(reference); }},
    };
    const auto rowsOf = [](const OutgoingMessage& message) {
        return select(g2bmsg).where(
            (message.lrn.isEmpty() ? equals(g2bmsg.movrefnum, message.mrn) : equals(g2bmsg.locrefnum, message.lrn)) &&
            equals(g2bmsg.doctype, message.choice.scheme.left(5)));
    };
    const auto rowOf = [&](const OutgoingMessage& message) { return rowsOf(message).first(db()); };
    const struct {
        const char* moment;
        std::function<void()> spoil;
        std::function<bool(const OutgoingMessage&)> reached;
        const char* told;           ///< at the next press, which sends nothing
        const char* toldUnanswered; ///< the same of a kind that customs does not answer
        int held;                   ///< the messages of the document that customs holds
    } moments[] = {
        {"before the post", [&] { customs->spoilNext("sendDocument", {.manner = Reply::Manner::Stall}); },
         [&](const OutgoingMessage&) { return customs->calls.contains("sendDocument"); }, "nije zaprimila",
         "nije zaprimila", 0},
        {"after the post, before its receipt is stored", [&] { customs->acceptThenStall(); },
         [&](const OutgoingMessage&) { return !customs->accepted.isEmpty(); },
         "na nju je stigao odgovor: CC028A, CC029B", "nije zaprimila", 1},
        {"after its receipt is stored", [&] { customs->answersByItself = false; },
         [&](const OutgoingMessage& message) { return rowOf(message) && (*rowOf(message))[g2bmsg.accepted]; },
         "odgovor još se čeka", "ne odgovara, pa se odgovor ne čeka", 1},
    };
    int reference = 0;
    for (const auto& [kind, make] : messages) {
        for (const auto& [moment, spoil, reached, told, toldUnanswered, held] : moments) {
            SCOPED_TRACE(QString("%1, %2").arg(kind, moment).toStdString());
            const OutgoingMessage message = make(QString::number(++reference));
            const bool answered = sandbox::conversation().contains(message.choice.scheme);
            const auto heldByCustoms = [&] {
                return std::ranges::count_if(customs->accepted, [&](const sandbox::Submission& held) {
                    return held.kind == message.choice.scheme &&
                           (message.lrn.isEmpty() ? held.mrn == message.mrn : held.lrn == message.lrn);
                });
            };
            writeFile("message.xml", message.document.toUtf8());
            customs->accepted.clear();
            customs->calls.clear();
            spoil();
            {
                Workstation workstation(*office, {"send", "message.xml", message.docGuid});
                workstation.runUntil([&] { return reached(message); });
                // Once its receipt is stored, it may also have ended, which leaves the same.
                if (customs->answersByItself) {
                    EXPECT_EQ(workstation.state(), QProcess::Running) << workstation.log();
                }
            }
            customs->answerAgain();
            ASSERT_TRUE(rowOf(message));

            const qsizetype before = customs->calls.count("sendDocument");
            script().expectMessage(answered ? told : toldUnanswered);
            EXPECT_EQ(sendG2b(make(QString::number(reference))), SendOutcome::Withheld);
            EXPECT_EQ(customs->calls.count("sendDocument"), before);
            EXPECT_EQ(heldByCustoms(), held);
            if (held == 0) {
                // Customs never got it, says the operator: the stored message goes, and customs holds one.
                script().answer("nije zaprimila", "Da");
                EXPECT_EQ(sendG2b(make(QString::number(reference))), SendOutcome::Accepted);
                EXPECT_EQ(heldByCustoms(), 1);
                EXPECT_EQ(customs->lastMessage().document, rowOf(message).value()[g2bmsg.g2bdata].toUtf8());
            }
            EXPECT_EQ(rowsOf(message).count(db()), 1);
            customs->answersByItself = true;
        }
    }
}

// A declaration that customs holds under its first LRN goes under another only after the operator's " Da ". Killed at
// each step of that send, the workstation leaves a record from which the next press sends nothing unasked, and
// customs holds the declaration once under each LRN at most.
TEST_P(Workstations, UnderAnotherLrnAKilledSendAfterTheDaGoesOnce) {
    using sandbox::Reply;
    const auto under = [](const QString& lrn, const QString& docGuid) {
        OutgoingMessage message = declaration(lrn);
        message.docGuid = docGuid;
        return message;
    };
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
         [&](const QString& lrn) { return heldUnder(lrn) > 0; }, "na nju je stigao odgovor: CC028A, CC029B", 1},
        {"after its receipt is stored", [] {},
         [&](const QString& lrn) { return rowUnder(lrn) && (*rowUnder(lrn))[g2bmsg.accepted]; }, "odgovor još se čeka",
         1, false},
    };
    int reference = 0;
    for (const auto& [moment, spoil, reached, told, held, stalls] : moments) {
        SCOPED_TRACE(moment);
        const QString first = QString("47182059363260000001%1").arg(++reference, 2, 10, QChar('0'));
        const QString second = QString("47182059363260000002%1").arg(reference, 2, 10, QChar('0'));
        const QString docGuid = declaration(first).docGuid;
        customs->answersByItself = false;
        ASSERT_EQ(sendG2b(under(first, docGuid)), SendOutcome::Accepted);

        writeFile("message.xml", under(second, docGuid).document.toUtf8());
        customs->calls.clear();
        spoil();
        {
            Workstation workstation(*office, {"send", "message.xml", docGuid, "yes"});
            workstation.runUntil([&] { return reached(second); });
            if (stalls) {
                EXPECT_EQ(workstation.state(), QProcess::Running) << workstation.log();
            }
            EXPECT_THAT(workstation.reported("asked"), ElementsAre(Holds("pod LRN-om " + first)));
        }
        customs->answerAgain();

        const qsizetype before = customs->calls.count("sendDocument");
        script().expectMessage(told);
        EXPECT_EQ(sendG2b(under(second, docGuid)), SendOutcome::Withheld);
        EXPECT_EQ(customs->calls.count("sendDocument"), before);
        EXPECT_EQ(heldUnder(first), 1);
        EXPECT_EQ(heldUnder(second), held);
        customs->answersByItself = true;
    }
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
    const OutgoingMessage theirs = declaration(theirLrn);
    writeFile("declaration.xml", theirs.document.toUtf8());
    customs->spoilNext("sendDocument", {.manner = sandbox::Reply::Manner::Stall});
    customs->calls.clear();
    Workstation workstation(*office, {"send", "declaration.xml", theirs.docGuid});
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
