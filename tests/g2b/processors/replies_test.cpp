// What customs answers reaches the document whose message it answers, in the order of customs' decisions, once,
// whichever road brings it.

#include "data/database/db.h"
#include "framework/component/factory.h"
#include "g2b/exchange/client_folders.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/intrastat_form.h"
#include "g2b/exchange/message_store.h"
#include "g2b/exchange/sender.h"
#include "g2b/processors/answered.h"
#include "g2b/tables.h"
#include "g2b/writing/envelope.h"
#include "import/declaration/tables.h"
#include "intrastat/declaration/sending.h"
#include "intrastat/declaration/tables.h"
#include "platform/files/files.h"
#include "platform/values/guid.h"
#include "sandbox/customs/documents.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "support/screen.h"
#include "support/server_ends.h"
#include "support/workstation.h"
#include "transit/declaration/tables.h"

#include <QElapsedTimer>

namespace vestar {
namespace {

/// What the office sends for a declaration of an application, and what customs answers to it.
struct Application {
    const char* name;
    const char* module;
    const CustomsApplication& application;
    const Table& header;
    const char* kind;
    const char* refusal;
    const char* acceptance;
    const char* release;
};

const Application applications[] = {
    {"transit", "ncts", transitApplication, gdhead, "CC015B", "CC016A", "CC028A", "CC029B"},
    {"import", "ais", importApplication, aisgdhead, "CC415A", "CC406A", "CC428A", "CC429A"},
};
/// Its forms are numbered and sent as the list does; the form's number stands for the LRN.
const Application intrastatForms{"intrastat", "inst", intrastatApplication, insthead, "IR001A", "IR906A", "IR905A", ""};

struct Replies : BothEngines {
    void prepare() override {
        office.emplace(OfficeOptions{.location = location()});
        customs.emplace(*office);
        customs->answersByItself = false;
    }

    /// A declaration of its own, stored as its header alone, which is all that its message needs.
    static qint64 declare(const Application& of, const QString& lrn) {
        if (&of.header == &insthead) {
            storeIntrastatForm(10400_d, lrn);
            return select(insthead).where(equals(insthead.declrefnum, lrn)).first(db()).value()[insthead.uq_id];
        }
        return insertRow(db(), of.header, {{"locrefnum", lrn}});
    }
    /// A field of the stored declaration.
    static QString stored(const Application& of, qint64 id, const char* field) {
        return select(of.header).where(equals(of.header.uq_id, id)).first(db()).value().value(field).text().trimmed();
    }
    static OutgoingMessage messageOf(const Application& of, qint64 id) {
        if (&of.header == &insthead) {
            const Component data = doCompFactory("data", "factory", of.module);
            EXPECT_TRUE(data->model().dataRead(insthead, {{insthead.uq_id, id}}));
            return composedForm(data->model());
        }
        const QString lrn = stored(of, id, "locrefnum");
        const QString prefix = QString("c0%1_").arg(QString(of.kind).mid(2).toLower());
        const QString text = genG2bMsg({of.application, of.kind, newTraderMsgId(), prefix + lrn}, [&](XmlWriter& xml) {
            xml.openTag(QString("ns4:") + of.kind, {{"xmlns", "urn:m"}, {"xmlns:ct", "urn:t"}, {"xmlns:ns4", "urn:m"}});
            xml.group("TechnicalHeader", [&] { xml.addTag("ct:MessageIdentification", getNewIcr()); });
            xml.group("BusinessHeader", [&] { xml.addTag("ReferenceNumber", lrn); });
            xml.closeTag();
        });
        return {{of.application, of.kind, prefix, lrn}, text, stored(of, id, "cguid"), {{"uq_id", id}}, lrn};
    }
    /// Sends the declaration's message, which customs takes.
    sandbox::Submission send(const Application& of, qint64 id) {
        EXPECT_EQ(sendG2b(messageOf(of, id)), SendOutcome::Accepted);
        return customs->lastMessage();
    }
    static const sandbox::Answer& answerOf(const sandbox::Submission& to, const QString& kind) {
        const std::vector<sandbox::Answer>& answers = sandbox::conversation().at(to.kind);
        return *std::ranges::find(answers, kind, &sandbox::Answer::kind);
    }
    QString answer(const sandbox::Submission& to, const QString& kind) {
        return customs->answer(to, answerOf(to, kind));
    }
    /// Two declarations under one LRN, whose messages customs took: the first awaits its answer, the second went after.
    struct UnderOneLrn {
        qint64 awaiting;
        sandbox::Submission taken;
        qint64 second;
        sandbox::Submission sent;
    };
    UnderOneLrn sendTwoUnder(const Application& of, const QString& lrn) {
        const qint64 awaiting = declare(of, lrn);
        const sandbox::Submission taken = send(of, awaiting);
        const qint64 second = declare(of, lrn);
        script().answer("drugog dokumenta s istim LRN-om", " Da ");
        return {awaiting, taken, second, send(of, second)};
    }
    /// Two such, between which customs' acceptance, naming only the LRN, is kept; the service lists it no more.
    UnderOneLrn keptBetweenTwoUnder(const Application& of, const QString& lrn) {
        const UnderOneLrn two = sendTwoUnder(of, lrn);
        const QString unknownId = getGuidString().mid(1, 36);
        customs->post(sandbox::answerDocument(answerOf(two.taken, of.acceptance), two.taken, unknownId), unknownId);
        fetchG2bMessages(of.application);
        // Found stored, it is acknowledged.
        fetchG2bMessages(of.application);
        EXPECT_EQ(statusOfReply(of.acceptance, equals(g2bmsg.locrefnum, lrn)), noDocument);
        return two;
    }
    /// Deletes the declaration through its list, as the operator does; whether it went.
    static bool deleteThroughList(const Application& of, qint64 id) {
        const Component list = doCompFactory("viewer", "factory", of.module);
        EXPECT_TRUE(list && list->execTask("RELOAD") && list->model().findData(SearchParam::byKey({{"uq_id", id}})));
        return list && list->execTask("DELETE");
    }
    static bool exists(const Application& of, qint64 id) {
        return select(of.header).where(equals(of.header.uq_id, id)).exists(db());
    }
    /// The `g2bstatus` of the reply of this kind under the LRN, or of the declaration `guid`.
    static QString statusOfReply(const QString& kind, const Sql& of) {
        return select(g2bmsg)
            .columns({g2bmsg.g2bstatus})
            .where(of && equals(g2bmsg.doctype, QString(kind).left(5)))
            .value(db())
            .text()
            .trimmed();
    }

    std::optional<Office> office;
    std::optional<Customs> customs;
};
ON_BOTH_ENGINES(Replies);

/// How a reply comes to the office: the refresh of a list, the press that fetches before it sends, or the desktop
/// client's inbox, whose file names no message that it answers.
struct Road {
    const char* name;
    std::function<void(Replies&, const Application&, const sandbox::Submission&, const QString& kind, qint64 id)> bring;
};

const Road roads[] = {
    {"refresh",
     [](Replies& test, const Application& of, const sandbox::Submission& to, const QString& kind, qint64) {
         test.answer(to, kind);
         fetchG2bMessages(of.application);
     }},
    {"press",
     [](Replies& test, const Application& of, const sandbox::Submission& to, const QString& kind, qint64 id) {
         test.answer(to, kind);
         script().expectMessage("stigao odgovor: " + kind);
         sendG2b(Replies::messageOf(of, id));
     }},
    {"client",
     [](Replies&, const Application& of, const sandbox::Submission& to, const QString& kind, qint64) {
         writeFile(clientFolder("inbox").filePath(kind + ".b2g"),
                   sandbox::answerDocument(Replies::answerOf(to, kind), to, getGuid()).toUtf8());
         fetchG2bMessages(of.application);
     }},
};

// A refused declaration's LRN may be given to its copy: the acceptance of the copy is the copy's.
TEST_P(Replies, TheAcceptanceOfACopyUnderARefusedLrnIsTheCopys) {
    int n = 0;
    for (const Application& of : applications) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(of.name) + " by " + road.name);
            const QString lrn = QString("4718205936326ZG00010%1").arg(++n, 2, 10, QChar('0'));
            const qint64 original = declare(of, lrn);
            answer(send(of, original), of.refusal);
            fetchG2bMessages(of.application);
            const qint64 copy = declare(of, lrn);
            const sandbox::Submission accepted = send(of, copy);
            road.bring(*this, of, accepted, of.acceptance, copy);

            EXPECT_EQ(stored(of, copy, "movrefnum"), accepted.mrn);
            EXPECT_EQ(stored(of, copy, "custstatcode"), QString(of.acceptance).mid(2, 3));
            EXPECT_EQ(stored(of, original, "movrefnum"), "");
            EXPECT_EQ(stored(of, original, "custstatcode"), QString(of.refusal).mid(2, 3));
        }
    }
}

/// Roads on which the reply names no message whose id the office knows: the service lists it under another id, or the
/// desktop client's inbox brings it with none.
const Road unknownIdRoads[] = {
    {"refresh under an unknown id",
     [](Replies& test, const Application& of, const sandbox::Submission& to, const QString& kind, qint64) {
         test.customs->post(sandbox::answerDocument(Replies::answerOf(to, kind), to, getGuidString().mid(1, 36)),
                            getGuidString().mid(1, 36));
         fetchG2bMessages(of.application);
     }},
    roads[2],
};

// A second document may go under the LRN of one that awaits its answer. Where customs refused the second, or it was
// deleted, the acceptance that names only the LRN is the first one's, however late the second went, whichever the
// service lists first and whichever came first, the refusal, the delete or the acceptance; while customs may answer
// either, it settles neither and is kept for the operator, who is told what it waits for.
TEST_P(Replies, AnAcceptanceUnderAnLrnIsOfTheOneDocumentThatItMayAnswer) {
    enum class Step { Refuse, Delete, Accept };
    using enum Step;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the later one refused before it", {Refuse, Accept}},
        {"the later one refused after it", {Accept, Refuse}},
        {"both awaited", {Accept}},
        {"the later one deleted before it", {Delete, Accept}},
        {"the later one deleted after it", {Accept, Delete}},
        {"the later one refused, then deleted, after it", {Accept, Refuse, Delete}},
        {"the later one deleted, then refused, after it", {Accept, Delete, Refuse}},
    };
    int n = 0;
    for (const Case& each : cases) {
        for (const Application& of : applications) {
            for (const Road& road : unknownIdRoads) {
                SCOPED_TRACE(std::string(of.name) + " by " + road.name + ", " + each.name);
                const QString lrn = QString("4718205936326ZG00050%1").arg(++n, 2, 10, QChar('0'));
                const auto [awaiting, taken, second, sent] = sendTwoUnder(of, lrn);
                bool refused = false, deleted = false;
                for (const Step step : each.steps) {
                    if (step == Refuse) {
                        answer(sent, of.refusal);
                        fetchG2bMessages(of.application);
                        refused = true;
                    } else if (step == Delete) {
                        script().answer(refused ? "obrisati dokument" : "Carina je zaprimila poruku", " Da ");
                        EXPECT_TRUE(deleteThroughList(of, second));
                        deleted = true;
                    } else {
                        script().notices.clear();
                        road.bring(*this, of, taken, of.acceptance, awaiting);
                    }
                }

                const bool settled = refused || deleted;
                EXPECT_EQ(stored(of, awaiting, "movrefnum"), settled ? taken.mrn : "");
                if (!deleted) {
                    EXPECT_EQ(stored(of, second, "movrefnum"), "");
                    EXPECT_EQ(stored(of, second, "custstatcode"), refused ? QString(of.refusal).mid(2, 3) : "");
                }
                if (settled)
                    EXPECT_EQ(stored(of, awaiting, "custstatcode"), QString(of.acceptance).mid(2, 3));
                else
                    EXPECT_TRUE(script().noticed(
                        "može biti odgovor na poruku bilo kojeg od dokumenata s tim LRN-om (njih 2), pa je zadržan"))
                        << script().notices.join('\n').toStdString();
                EXPECT_EQ(statusOfReply(of.acceptance, equals(g2bmsg.locrefnum, lrn)), settled ? "" : noDocument);
            }
        }
    }
}

// The operator deletes the later of two documents under an LRN, between which customs' acceptance is kept, and the
// server ends the delete as it frees that reply: done again, it deletes the document chosen, the reply is the other
// one's, and the list stands on that one. Where the server ends every try, both documents stay stored, the reply
// stays kept, the list still stands on the document chosen, and the operator is told why.
TEST_P(Replies, ADeleteThatTheServerEndsAsItFreesAKeptReplyIsDoneAgainOnTheDocumentChosen) {
    if (!onServer())
        GTEST_SKIP() << "only a server ends a statement for another";
    int n = 0;
    for (const Application& of : applications) {
        for (const int times : {1, stepAttempts}) {
            SCOPED_TRACE(QString("%1, ended %2 times").arg(of.name).arg(times).toStdString());
            const QString lrn = QString("4718205936326ZG00110%1").arg(++n, 2, 10, QChar('0'));
            const auto [awaiting, taken, second, sent] = keptBetweenTwoUnder(of, lrn);
            const bool stands = times < stepAttempts;

            const Component list = doCompFactory("viewer", "factory", of.module);
            ASSERT_TRUE(list->execTask("RELOAD") && list->model().findData(SearchParam::byKey({{"uq_id", second}})));
            {
                ServerEnds ends(db(), "g2bmsg", {.times = times, .condition = "NEW.g2bstatus = '" + freedReply + "'"});
                script().answer("Carina je zaprimila poruku", " Da ");
                if (!stands) {
                    expectLoggedError("prekinuo je");
                    script().expectMessage("prekinuo je");
                }
                EXPECT_EQ(list->execTask("DELETE"), stands);
                EXPECT_EQ(ends.ended(), times);
            }
            EXPECT_EQ(exists(of, second), !stands);
            EXPECT_TRUE(exists(of, awaiting));
            EXPECT_EQ(list->getObjId().value("uq_id").integer(), stands ? awaiting : second);
            EXPECT_EQ(stored(of, awaiting, "movrefnum"), stands ? taken.mrn : "");
            EXPECT_EQ(statusOfReply(of.acceptance, equals(g2bmsg.locrefnum, lrn)), stands ? "" : noDocument);
        }
    }
}

// Another workstation reads the acceptance that names only the LRN while the refusal of the later document is being
// stored here: it waits for the documents under that LRN, and then finds whose the acceptance is.
TEST_P(Replies, AnAcceptanceUnderAnLrnReadWhileTheOthersRefusalIsStoredFindsItsDocument) {
    int n = 0;
    for (const Application& of : applications) {
        SCOPED_TRACE(of.name);
        const QString lrn = QString("4718205936326ZG00060%1").arg(++n, 2, 10, QChar('0'));
        const auto [awaiting, taken, second, refused] = sendTwoUnder(of, lrn);

        Workstation fetching(*office, {"fetch", of.name, "cued"});
        fetching.runUntil([&] { return !fetching.reported("ready").isEmpty(); });
        {
            Transaction refusing(db());
            const QString refusal =
                sandbox::answerDocument(answerOf(refused, of.refusal), refused, getGuidString().mid(1, 36));
            handOver(of.application.appId,
                     [&](MessageProcessor& to) { return to.procG2bRecvMsg(refusal, refused.docUuid); });
            const QString unknownId = getGuidString().mid(1, 36);
            customs->post(sandbox::answerDocument(answerOf(taken, of.acceptance), taken, unknownId), unknownId);
            fetching.write("go\n");
            // The other workstation waits for the documents under the LRN. Here the whole database waits.
            ASSERT_TRUE(fetching.runUntilItWaitsForUs()) << fetching.log();
            refusing.commit();
        }
        EXPECT_TRUE(fetching.finish()) << fetching.log();

        EXPECT_EQ(stored(of, awaiting, "movrefnum"), taken.mrn);
        EXPECT_EQ(stored(of, awaiting, "custstatcode"), QString(of.acceptance).mid(2, 3));
        EXPECT_EQ(stored(of, second, "custstatcode"), QString(of.refusal).mid(2, 3));
    }
}

// The workstation that deletes the later of two documents under an LRN is killed after the delete and before the
// acceptance kept between the two, which the service no longer lists, is applied again: the next read applies it. On
// SQLite nothing can hold the deleting workstation between the two.
TEST_P(Replies, AReplyFreedByADeleteOfAWorkstationKilledBeforeItWasAppliedIsAppliedByTheNextRead) {
    if (!onServer())
        GTEST_SKIP() << "on SQLite the whole database waits";
    int n = 0;
    for (const Application& of : applications) {
        SCOPED_TRACE(of.name);
        const QString lrn = QString("4718205936326ZG00090%1").arg(++n, 2, 10, QChar('0'));
        const auto [awaiting, taken, second, sent] = keptBetweenTwoUnder(of, lrn);

        Workstation deleting(*office, {"delete", of.name, stored(of, second, "cguid"), "cguid"});
        deleting.runUntil([&] { return !deleting.reported("ready").isEmpty(); });
        {
            Transaction holding(db());
            lockRows(db(), of.header, equals(of.header.uq_id, awaiting));
            deleting.write("go\n");
            // It has deleted the document and waits to apply the reply to the one that is left.
            ASSERT_TRUE(deleting.runUntilItWaitsForUs()) << deleting.log();
            deleting.kill();
            deleting.waitForFinished();
            holding.commit();
        }
        EXPECT_FALSE(exists(of, second));

        script().notices.clear();
        fetchG2bMessages(of.application);
        EXPECT_EQ(stored(of, awaiting, "movrefnum"), taken.mrn);
        EXPECT_EQ(stored(of, awaiting, "custstatcode"), QString(of.acceptance).mid(2, 3));
        EXPECT_EQ(statusOfReply(of.acceptance, equals(g2bmsg.locrefnum, lrn)), "");
    }
}

// The delete of the later of two declarations under an LRN freed the acceptance kept between them, and its workstation
// was killed before it applied it again. The refresh of the other one's status applies it first, as every read does:
// the declaration has its MRN and the acceptance's status.
TEST_P(Replies, ARefreshOfTheStatusAppliesAFreedReplyFirst) {
    const Application& of = applications[0];
    const QString lrn = "4718205936326ZG0011001";
    const auto [awaiting, taken, second, sent] = sendTwoUnder(of, lrn);
    unknownIdRoads[0].bring(*this, of, taken, of.acceptance, awaiting);
    ASSERT_EQ(statusOfReply(of.acceptance, equals(g2bmsg.locrefnum, lrn)), noDocument);
    // What the delete stores in its own transaction, before it applies the reply in one of its own.
    inTransaction(db(), [&] {
        deleteRows(db(), of.header, equals(of.header.uq_id, second));
        freeRepliesKeptUnder(of.application.appId, lrn);
    });

    EXPECT_TRUE(doCompFactory("data", "factory", "g2bmsg")
                    ->execTask("SETG2BSTAT", {{"locrefnum", lrn}, {"movrefnum", QString()}}));
    EXPECT_EQ(stored(of, awaiting, "movrefnum"), taken.mrn);
    EXPECT_EQ(stored(of, awaiting, "custstatcode"), QString(of.acceptance).mid(2, 3));
    EXPECT_EQ(statusOfReply(of.acceptance, equals(g2bmsg.locrefnum, lrn)), "");
}

// Under an LRN that the office gave to 200 declarations, whose messages customs took, 80 acceptances that name only
// the LRN are kept. One workstation reads customs' refusal of one of them, which frees the 80 to be applied again,
// while another presses send on a declaration under another LRN: the press takes its number and goes, whoever holds
// the database or the documents of that LRN meanwhile.
TEST_P(Replies, AReadThatAppliesKeptRepliesAgainKeepsNoPressWaiting) {
    const Application& of = applications[0];
    const QString lrn = "4718205936326ZG0010001";
    const qint64 refused = declare(of, lrn);
    const sandbox::Submission taken = send(of, refused);
    for (int i = 1; i < 200; ++i) {
        const qint64 document = declare(of, lrn);
        const QString guid = stored(of, document, "cguid");
        insertRow(db(), g2bmsg,
                  {{g2bmsg.cguid, getGuid()},
                   {g2bmsg.appid, of.application.appId},
                   {g2bmsg.doctype, "CC015"},
                   {g2bmsg.msgtype, of.kind},
                   {g2bmsg.traderid, taken.traderId},
                   {g2bmsg.tradermsgid, newTraderMsgId()},
                   {g2bmsg.docuuid, getGuidString().mid(1, 36)},
                   {g2bmsg.locrefnum, lrn},
                   {g2bmsg.corid, guid},
                   {g2bmsg.pcguid, guid},
                   {g2bmsg.respcode, "ZAPRIMLJEN"},
                   {g2bmsg.sent, true},
                   {g2bmsg.accepted, true}});
    }
    for (int i = 0; i < 80; ++i) {
        sandbox::Submission to = taken;
        to.mrn = QString("26HR0300000001%1").arg(i, 4, 10, QChar('0'));
        to.docUuid = getGuidString().mid(1, 36);
        const QString docUuid = getGuidString().mid(1, 36);
        insertRow(db(), g2bmsg,
                  {{g2bmsg.cguid, getGuid()},
                   {g2bmsg.appid, of.application.appId},
                   {g2bmsg.doctype, "CC028"},
                   {g2bmsg.msgtype, of.acceptance},
                   {g2bmsg.traderid, taken.traderId},
                   {g2bmsg.docuuid, docUuid},
                   {g2bmsg.msgid, getNewIcr()},
                   {g2bmsg.locrefnum, lrn},
                   {g2bmsg.movrefnum, to.mrn},
                   {g2bmsg.corid, to.docUuid},
                   {g2bmsg.g2bstatus, noDocument},
                   {g2bmsg.g2bdata, sandbox::answerDocument(answerOf(to, of.acceptance), to, docUuid)}});
    }
    const QString other = stored(of, declare(of, "4718205936326ZG0010002"), "cguid");
    answer(taken, of.refusal);

    Workstation reading(*office, {"fetch", of.name, "cued"});
    Workstation pressing(*office, {"send", of.name, other, "cued"});
    for (Workstation* each : {&reading, &pressing})
        each->runUntil([&] { return !each->reported("ready").isEmpty(); });
    reading.write("go\n");
    reading.runUntilItLogs("Učitavam poruku 0001/0001");
    // It stores the refusal and applies the kept replies again meanwhile.
    QElapsedTimer reads;
    reads.start();
    reading.runUntil([&] { return reads.elapsed() > 500; });
    pressing.write("go\n");
    EXPECT_TRUE(pressing.finish()) << pressing.log();
    EXPECT_TRUE(reading.finish()) << reading.log();

    EXPECT_EQ(stored(of, refused, "custstatcode"), QString(of.refusal).mid(2, 3));
    EXPECT_EQ(select(g2bmsg)
                  .where(equals(g2bmsg.doctype, QString(of.kind).left(5)) && equals(g2bmsg.pcguid, other))
                  .rows(db())
                  .size(),
              1);
    // Each is still of any of the 199 others.
    EXPECT_EQ(
        select(g2bmsg).where(equals(g2bmsg.locrefnum, lrn) && equals(g2bmsg.g2bstatus, noDocument)).rows(db()).size(),
        80);
}

// The service may list the release before the acceptance that brings the MRN; one refresh reads both.
TEST_P(Replies, TheStatusFollowsCustomsDecisionsWhateverTheOrderRead) {
    int n = 0;
    for (const Application& of : applications) {
        for (const bool releaseFirst : {true, false}) {
            SCOPED_TRACE(std::string(of.name) + (releaseFirst ? ", release first" : ", acceptance first"));
            const qint64 declaration = declare(of, QString("4718205936326ZG00020%1").arg(++n, 2, 10, QChar('0')));
            const sandbox::Submission taken = send(of, declaration);
            for (const char* kind :
                 releaseFirst ? std::array{of.release, of.acceptance} : std::array{of.acceptance, of.release})
                answer(taken, kind);
            fetchG2bMessages(of.application);

            EXPECT_EQ(stored(of, declaration, "movrefnum"), taken.mrn);
            EXPECT_EQ(stored(of, declaration, "custstatcode"), QString(of.release).mid(2, 3));
        }
    }
}

/// Two deliveries of one answer, each a document with its service id, brought by one road.
struct Delivery {
    const char* name;
    std::function<void(Replies&, const Application&, qint64 id, const sandbox::Submission& to,
                       const std::array<std::pair<QString, QString>, 2>& deliveries)>
        bring;
    bool listed; ///< the service listed both ids
};

const Delivery deliveries[] = {
    {"refresh",
     [](Replies& test, const Application& of, qint64, const sandbox::Submission& to, const auto& deliveries) {
         for (const auto& [document, docUuid] : deliveries) {
             test.customs->post(document, to.docUuid);
             fetchG2bMessages(of.application);
         }
     },
     true},
    {"press",
     [](Replies& test, const Application& of, qint64 id, const sandbox::Submission& to, const auto& deliveries) {
         for (const auto& [document, docUuid] : deliveries)
             test.customs->post(document, to.docUuid);
         script().expectMessage("stigao odgovor: ");
         sendG2b(Replies::messageOf(of, id));
     },
     true},
    {"tree",
     [](Replies& test, const Application& of, qint64, const sandbox::Submission& to, const auto& deliveries) {
         for (const auto& [document, docUuid] : deliveries)
             test.customs->post(document, to.docUuid);
         fetchG2bReplies({to.docUuid}, of.application.appId);
     },
     true},
    {"client",
     [](Replies&, const Application& of, qint64, const sandbox::Submission&, const auto& deliveries) {
         for (const auto& [document, docUuid] : deliveries)
             writeFile(clientFolder("inbox").filePath(docUuid + ".b2g"), document.toUtf8());
         fetchG2bMessages(of.application);
     },
     false},
};

// The service may give one answer again under another id.
TEST_P(Replies, AnAnswerDeliveredTwiceIsStoredOnce) {
    int n = 0;
    for (const Application& of : applications) {
        for (const Delivery& road : deliveries) {
            SCOPED_TRACE(std::string(of.name) + " by " + road.name);
            const qint64 declaration = declare(of, QString("4718205936326ZG00030%1").arg(++n, 2, 10, QChar('0')));
            const sandbox::Submission taken = send(of, declaration);
            const QString first = getGuidString().mid(1, 36), again = getGuidString().mid(1, 36);
            const QString document = sandbox::answerDocument(answerOf(taken, of.acceptance), taken, first);
            road.bring(*this, of, declaration, taken,
                       {std::pair{document, first}, std::pair{QString(document).replace(first, again), again}});

            const Sql answers = equals(g2bmsg.pcguid, stored(of, declaration, "cguid")) &&
                                equals(g2bmsg.doctype, QString(of.acceptance).left(5));
            EXPECT_EQ(select(g2bmsg).where(answers).rows(db()).size(), 1);
            EXPECT_EQ(stored(of, declaration, "movrefnum"), taken.mrn);
            if (road.listed) {
                for (const QString& id : {first, again})
                    EXPECT_TRUE(select(g2blisted).where(equals(g2blisted.docuuid, id)).exists(db()))
                        << id.toStdString();
            }
        }
    }
}

// Another workstation reads the acceptance of a declaration while this one deletes it, before customs numbered it,
// and on SQLite, where the read waits for the whole database, it reads it after the delete. A copy under the same LRN
// is no document of that message.
TEST_P(Replies, AnAnswerForADeclarationDeletedWhileItIsReadIsStoredAndToldSo) {
    int n = 0;
    for (const Application& of : applications) {
        SCOPED_TRACE(of.name);
        const QString lrn = QString("4718205936326ZG00040%1").arg(++n, 2, 10, QChar('0'));
        const qint64 declaration = declare(of, lrn);
        const QString guid = stored(of, declaration, "cguid");
        answer(send(of, declaration), of.acceptance);
        const qint64 copy = declare(of, lrn);

        Workstation fetching(*office, {"fetch", of.name, "cued"});
        fetching.runUntil([&] { return !fetching.reported("ready").isEmpty(); });
        {
            Transaction deleting(db());
            deleteRows(db(), of.header, equals(of.header.uq_id, declaration));
            fetching.write("go\n");
            // The other workstation has found the declaration and waits for it. Here the whole database waits.
            ASSERT_TRUE(fetching.runUntilItWaitsForUs()) << fetching.log();
            deleting.commit();
        }
        EXPECT_TRUE(fetching.finish()) << fetching.log();

        EXPECT_EQ(statusOfReply(of.acceptance, equals(g2bmsg.pcguid, guid)), deletedDocument);
        const QString told = QString::fromStdString(fetching.log());
        EXPECT_THAT(told, Holds("nisu upisane ni u jedan dokument"));
        EXPECT_THAT(told, Holds("dokument je obrisan"));
        EXPECT_EQ(stored(of, copy, "movrefnum") + stored(of, copy, "custstatcode"), "");
    }
}

// The operator deletes a declaration that customs took and has not answered; customs then accepts it. Its answer,
// whichever road brings it, is stored as one for a deleted document, told so, and given to no other document.
TEST_P(Replies, AnAnswerForADeclarationDeletedBeforeItIsReadIsStoredAndToldSo) {
    int n = 0;
    for (const Application& of : applications) {
        for (const Road& road : {roads[0], unknownIdRoads[0], roads[2]}) {
            SCOPED_TRACE(std::string(of.name) + " by " + road.name);
            const QString lrn = QString("4718205936326ZG00070%1").arg(++n, 2, 10, QChar('0'));
            const qint64 declaration = declare(of, lrn);
            const QString guid = stored(of, declaration, "cguid");
            const sandbox::Submission taken = send(of, declaration);
            script().answer("Carina je zaprimila poruku " + QString(of.kind).left(5), " Da ");
            ASSERT_TRUE(deleteThroughList(of, declaration));
            const qint64 copy = declare(of, lrn);

            script().notices.clear();
            road.bring(*this, of, taken, of.acceptance, declaration);
            EXPECT_EQ(statusOfReply(of.acceptance, equals(g2bmsg.locrefnum, lrn)), deletedDocument);
            const QString told = script().notices.join('\n');
            EXPECT_THAT(told,
                        Holds(QString("%1 LRN %2 MRN %3: dokument je obrisan").arg(of.acceptance, lrn, taken.mrn)));
            EXPECT_EQ(stored(of, copy, "movrefnum") + stored(of, copy, "custstatcode"), "");
        }
    }
}

// A delete asks once, by its button, by Ctrl+B or as a task. Where customs may hold a message of the document that it
// has not answered, the question names it; else it is the list's own. " Ne " is the default and keeps the document.
TEST_P(Replies, ADeleteAsksOnceNamingTheMessageThatCustomsMayHold) {
    struct Case {
        const char* name;
        std::function<void(Replies&, const Application&, qint64)> stand;
        const char* asked;
    };
    const Case cases[] = {
        {"taken", [](Replies& test, const Application& of, qint64 id) { test.send(of, id); },
         "Carina je zaprimila poruku %1"},
        {"without a receipt",
         [](Replies& test, const Application& of, qint64 id) {
             test.customs->loseNextReceipt();
             expectLoggedError("Veza s poslužiteljem");
             script().expectMessage("odgovor nije stigao");
             sendG2b(messageOf(of, id));
         },
         "Poruka %1"},
        {"refused",
         [](Replies& test, const Application& of, qint64 id) {
             test.answer(test.send(of, id), of.refusal);
             fetchG2bMessages(of.application);
         },
         " Sigurni ste da želite obrisati dokument ! "},
        {"never sent", [](Replies&, const Application&, qint64) {}, " Sigurni ste da želite obrisati dokument ! "},
    };
    struct Deleting {
        const Application& of;
        const char* list; ///< none: the list's task alone
    };
    const Deleting deletions[] = {{applications[0], "NCTS"}, {applications[1], "AIS - pregled"}, {intrastatForms, {}}};
    int n = 0;
    for (const Deleting& deleting : deletions) {
        const Application& of = deleting.of;
        for (const Case& each : cases) {
            for (const char* button : {"", "Da"}) {
                SCOPED_TRACE(std::string(of.name) + ", " + each.name + ", " + (*button ? button : "default"));
                const QString number = QString("4718205936326ZG00080%1").arg(++n, 2, 10, QChar('0'));
                const qint64 declaration = declare(of, number);
                each.stand(*this, of, declaration);
                script().answer(QString(each.asked).arg(QString(of.kind).left(5)), button);
                const qsizetype asked = script().asked.size();
                if (!deleting.list) {
                    EXPECT_EQ(deleteThroughList(of, declaration), *button != 0);
                } else {
                    const Screen list = office->open(deleting.list).select("LRN", number);
                    if (*button)
                        list.key("Ctrl+B");
                    else
                        list.press("cmddelete");
                    list.close();
                }
                EXPECT_EQ(script().asked.size(), asked + 1);
                EXPECT_EQ(exists(of, declaration), !*button);
            }
        }
    }
}

} // namespace
} // namespace vestar
