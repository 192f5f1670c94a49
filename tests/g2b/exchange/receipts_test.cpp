// What customs holds of a declaration, as the office learns it: also when a receipt is lost, when customs refuses,
// and when the desktop client sent the message.

#include "data/database/db.h"
#include "framework/context/app.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/tables.h"
#include "import/declaration/tables.h"
#include "import/fulfilment/tables.h"
#include "intrastat/declaration/sending.h"
#include "intrastat/declaration/tables.h"
#include "intrastat_form.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/values/guid.h"
#include "sample_declarations.h"
#include "sandbox/customs/documents.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "support/server_ends.h"
#include "support/test_support.h"
#include "support/workstation.h"
#include "transit/arrival/tables.h"
#include "transit/declaration/tables.h"
#include "transit/unloading/tables.h"

#include <QTest>
#include <QTreeWidget>
#include <QUuid>

namespace vestar {
namespace {

/// A declaration of the sample office and the messages that it and customs exchange.
struct Road {
    const SampleDeclaration& sample;
    const char* declaration;
    const char* amendment;
    const char* numbered; ///< customs gives the MRN
    const char* released;
    const char* amended;      ///< customs accepts the amendment
    const char* amendRefused; ///< customs rejects it
    const char* refused;      ///< customs refuses the declaration
    const char* placeControl; ///< a field that both messages carry, in the editor
    const char* desk;         ///< of another workstation's jobs
    const char* lrnControl;
    const char* cancellation;
    const char* cancelButton;
    const char* cancellationDecided;
};

const Road roads[] = {
    {sampleTransit, "CC015B", "CC013B", "CC028A", "CC029B", "CC004A", "CC005A", "CC016A", "declplace", "transit",
     "locrefnum", "CC014A", "cmdexpg2b_ie014", "CC009A"},
    {sampleImport, "CC415A", "CC413A", "CC428A", "CC429A", "CC404A", "CC405A", "CC406A", "ctldeclplace", "import",
     "ctllocrefnum", "CC414A", "cmdexpg2b_cc414", "CC409A"},
};

struct Receipts : BothEngines {
    void prepare() override {
        // The Intrastat forms are listed in the edition that offers them.
        const bool intrastat =
            QString(testing::UnitTest::GetInstance()->current_test_info()->name()).contains("Intrastat");
        office.emplace(intrastat ? OfficeOptions{.location = location(), .edition = "MIRDAN"}
                                 : OfficeOptions{.rows = Rows::Sample, .location = location()});
        customs.emplace(*office);
        customs->answersByItself = false;
    }

    /// Goes through each road in turn, with its list open on its sample declaration.
    void onEachRoad(const std::function<void()>& test) {
        for (const Road& each : roads) {
            SCOPED_TRACE(each.sample.name);
            road = &each;
            list.emplace(each.sample.open(*office));
            test();
            list->close();
        }
    }

    void press() const { list->press(road->sample.button); }
    void place(const QString& value) const {
        list->press("cmdedit").fill(road->placeControl, value).press("cmdsave").close();
    }
    /// The press whose receipt never comes, though customs took its message.
    void loseTheReceiptOf(const std::function<void()>& press) {
        customs->loseNextReceipt();
        expectLoggedError("Veza s poslužiteljem");
        script().expectMessage("odgovor nije stigao");
        press();
    }
    /// Customs gives the declaration its MRN, and its amendment goes.
    void sendTheAmendment() {
        press();
        answer(taken(road->declaration), road->numbered);
        list->press("cmdreloadg2b");
        place("Sesvete");
        press();
        ASSERT_EQ(held(road->amendment), 1);
    }
    QString statusOf() const {
        return select(road->sample.table)
            .where(equals(road->sample.lrn, list->cell("LRN")))
            .first(db())
            .value()
            .value("custstatcode")
            .text();
    }
    void pressAndLoseTheReceipt() {
        loseTheReceiptOf([&] { press(); });
    }
    /// The operator says that customs never got the message, and the receipt of its repeat is lost too.
    void repeatAndLoseTheReceipt(const std::function<void()>& press) {
        script().answer("Ako je carina potvrdila", "Da");
        loseTheReceiptOf(press);
    }
    /// The last message of the kind that customs took.
    sandbox::Submission taken(const QString& kind) const {
        for (const sandbox::Submission& held : customs->accepted | std::views::reverse) {
            if (held.kind == kind)
                return held;
        }
        throw Error("Carina nije zaprimila poruku " + kind);
    }
    /// Customs answers it under its id.
    QString answer(const sandbox::Submission& to, const QString& kind) {
        const auto& answers = sandbox::conversation().at(to.kind);
        return customs->answer(to, *std::ranges::find(answers, kind, &sandbox::Answer::kind));
    }
    /// The desktop client fetches the message first: acknowledged at the service, it lies in the client's inbox.
    void fetchedByTheClient(const QString& docUuid) {
        const auto item = std::ranges::find(customs->inbox, docUuid, &sandbox::CustomsService::InboxItem::docUuid);
        item->acknowledged = true;
        writeFile(QDir(setting("g2b.datapath")).filePath(QString("inbox/%1.b2g").arg(docUuid)),
                  item->document.toUtf8());
    }
    /// The request to cancel goes, with a reason.
    void askToCancel() {
        office->onDialog([](Screen reason) { reason.fill("edreason", "Roba ostaje").press("Snimi"); });
        list->press(road->cancelButton);
        ASSERT_EQ(held(road->cancellation), 1);
    }
    /// Customs decides not to cancel the declaration, which stands.
    void refuseTheCancellation() {
        customs->answer(taken(road->cancellation),
                        {road->cancellationDecided, [](XmlWriter& xml, const sandbox::Submission& to) {
                             xml.group("BusinessHeader", [&] {
                                 xml.addNotEmptyTag("ReferenceNumber", to.lrn)
                                     .addTag("DocumentReferenceNumber", to.mrn)
                                     .addTag("CancellationDecision", "0")
                                     .addTag("CancellationInitiatedByCustoms", "0");
                             });
                         }});
    }
    /// Customs cancels the declaration of its own accord, unasked.
    void cancelUnasked() {
        sandbox::Submission movement = taken(road->declaration);
        movement.docUuid.clear();
        customs->answer(movement, {road->cancellationDecided, [](XmlWriter& xml, const sandbox::Submission& to) {
                                       xml.group("BusinessHeader", [&] {
                                           xml.addTag("DocumentReferenceNumber", to.mrn)
                                               .addTag("CancellationDecision", "0")
                                               .addTag("CancellationInitiatedByCustoms", "1");
                                       });
                                   }});
    }
    /// Customs refused the amendment, and a later message of another kind went: pressed unchanged, the amendment is
    /// told refused and does not go; changed, it goes.
    void pressRefusedAmendment() {
        script().expectMessage(
            QString("carina ju je odbila odgovorom %1. Carina i dalje ima dokument kakav je bio u poruci %2")
                .arg(road->amendRefused, road->declaration));
        press();
        ASSERT_FALSE(script().asked.isEmpty());
        EXPECT_THAT(script().asked.last().text, Holds(QString("Poruka %1 poslana je").arg(road->amendment)));
        EXPECT_EQ(held(road->amendment), 1);
        place("Velika Gorica");
        press();
        EXPECT_EQ(held(road->amendment), 2);
        EXPECT_THAT(customs->lastMessage().document, Holds("Velika Gorica"));
    }
    qsizetype held(const QString& kind) const {
        return std::ranges::count(customs->accepted, kind, &sandbox::Submission::kind);
    }

    /// Opens the sample office anew under a login of its own, which the test can refuse as a server that is down.
    void underOwnLogin() {
        customs.reset();
        office.reset();
        login.reset();
        admin = open();
        login.emplace(*admin, location());
        office.emplace(OfficeOptions{.rows = Rows::Sample, .location = login->location()});
        customs.emplace(*office);
        customs->answersByItself = false;
    }
    /// The next press stores the record of its message as its notice shows, after the message's number was drawn,
    /// and the answer to that commit is lost; where `unreachable`, with no new connection let in.
    void loseTheRecordsAnswer(bool unreachable) {
        loss.reset();
        script().whenNoticed = [this, unreachable](const QString& notice) {
            if (!notice.startsWith("Slanje dokumenta u G2B sustav u toku") || loss)
                return;
            loss.emplace(db(), location());
            if (unreachable)
                login->refuse();
        };
    }
    /// The press whose record lost its answer while the server could not be asked whether it stood: nothing left.
    void pressAndLoseTheRecord() {
        SCOPED_TRACE("the server cannot be asked");
        loseTheRecordsAnswer(true);
        // Back before the list reads the document again.
        script().whenAsked = [&](const Question&) { login->admit(); };
        expectLoggedError("server closed the connection");
        script().expectMessage("Dokument nije poslan u G2B sustav.\nVeza s bazom podataka prekinuta je pri spremanju "
                               "zapisa o slanju, pa ništa nije poslano i slanje se može ponoviti.");
        press();
        script().whenAsked = {};
        script().whenNoticed = {};
        EXPECT_TRUE(loss && loss->happened());
    }

    /// Where a test's Office works under a login of its own, which outlives it.
    std::unique_ptr<Database> admin;
    std::optional<OwnLogin> login;
    std::optional<Office> office;
    std::optional<Customs> customs;
    std::optional<AnswerLoss> loss;
    const Road* road = nullptr;
    std::optional<Screen> list;
};
ON_BOTH_ENGINES(Receipts);

// A message that customs answered is one that it took, whether or not its receipt came: it is what customs holds.
TEST_P(Receipts, AMessageWhoseReceiptWasLostIsHeldOnceCustomsAnswersIt) {
    onEachRoad([&] {
        // The declaration's receipt is lost, and customs gives the MRN: nothing has changed since.
        pressAndLoseTheReceipt();
        answer(taken(road->declaration), road->numbered);
        script().expectMessage(QString("Carina je zaprimila poruku %1 poslanu").arg(road->declaration));
        press();
        EXPECT_EQ(held(road->amendment), 0);
        const Record stored =
            select(road->sample.table).where(equals(road->sample.lrn, list->cell("LRN"))).first(db()).value();
        EXPECT_THAT(script().asked.last().text, Holds(stored.value("movrefnum").text().trimmed()));

        // An amendment whose receipt is lost, which customs accepts: changed back, the document goes again.
        const Screen editor = list->press("cmdedit");
        const QString first = editor.text(road->placeControl);
        editor.close();
        place("Sesvete");
        pressAndLoseTheReceipt();
        ASSERT_EQ(held(road->amendment), 1);
        answer(taken(road->amendment), road->amended);
        place(first);
        press();
        ASSERT_EQ(held(road->amendment), 2);
        EXPECT_THAT(customs->lastMessage().document, testing::Not(Holds("Sesvete")));
    });
}

// The server ends every try of the store of customs' receipt so that others can go on: the operator is told once that
// customs has the document and not to send it again, with nothing to repeat, and the message stays on record as one
// that may have left, so that the next press fetches first and sends nothing new.
TEST_P(Receipts, AReceiptThatTheServerKeepsFromBeingStoredIsToldOnce) {
    if (!onServer())
        GTEST_SKIP() << "Only a server ends a statement for another";
    onEachRoad([&] {
        {
            ServerEnds ends(db(), "g2bmsg", {.operation = "UPDATE", .times = stepAttempts});
            expectLoggedError("ended for another");
            script().expectMessage("potvrda nije spremljena");
            press();
            EXPECT_EQ(ends.ended(), stepAttempts);
        }
        EXPECT_EQ(script().asked.last().text,
                  QString("G2B sustav je zaprimio dokument, ali potvrda nije spremljena jer su drugi korisnici u isto "
                          "vrijeme radili s istim podacima. Ne šaljite ga ponovno."));
        const Record stored = select(g2bmsg).orderByDescending(g2bmsg.uq_id).first(db()).value();
        EXPECT_TRUE(stored[g2bmsg.sent]);
        EXPECT_FALSE(stored[g2bmsg.accepted]);

        answer(taken(road->declaration), road->numbered);
        script().expectMessage(QString("Carina je zaprimila poruku %1 poslanu").arg(road->declaration));
        press();
        EXPECT_EQ(held(road->declaration), 1);
    });
}

// The connection goes as the server stores the record that a message may have left, and the server cannot be asked at
// once whether it stood: nothing goes, and the workstation, which knows that it sent nothing, looks first at its next
// press and sends the message unasked, once. Found at once, the record stands and the message goes. Where the answer
// of the store of customs' receipt is lost, that store is done again, and nothing goes again.
TEST_P(Receipts, AMessageWhoseRecordLostItsAnswerReachesCustomsOnce) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    underOwnLogin();
    const auto mayHaveLeft = [&](const QString& kind) {
        return select(g2bmsg)
            .where(equals(g2bmsg.locrefnum, list->cell("LRN")) && equals(g2bmsg.doctype, kind.left(5)) &&
                   equals(g2bmsg.sent, true))
            .count(db());
    };
    onEachRoad([&] {
        customs->calls.clear();
        pressAndLoseTheRecord();
        EXPECT_FALSE(customs->calls.contains("sendDocument"));
        press();
        EXPECT_EQ(held(road->declaration), 1);
        EXPECT_THAT(script().standing, Holds(QString("poruka %1 poslana je").arg(road->declaration)));
        EXPECT_EQ(mayHaveLeft(road->declaration), 1);

        answer(taken(road->declaration), road->numbered);
        list->press("cmdreloadg2b");
        place("Sesvete");
        {
            SCOPED_TRACE("found at once");
            loseTheRecordsAnswer(false);
            press();
            script().whenNoticed = {};
            EXPECT_TRUE(loss && loss->happened());
        }
        EXPECT_EQ(held(road->amendment), 1);
        EXPECT_EQ(mayHaveLeft(road->amendment), 1);

        answer(taken(road->amendment), road->amended);
        list->press("cmdreloadg2b");
        place("Velika Gorica");
        {
            SCOPED_TRACE("the store of the receipt");
            loss.reset();
            customs->whenTaken = [&](const sandbox::Submission&) { loss.emplace(db(), location()); };
            press();
            customs->whenTaken = {};
            EXPECT_TRUE(loss && loss->happened());
            EXPECT_THAT(script().standing, Holds(QString("poruka %1 poslana je").arg(road->amendment)));
        }
        script().expectMessage("odgovor još se čeka");
        press();
        EXPECT_EQ(held(road->amendment), 2);
    });
}

// Another workstation meets a message whose record lost its answer. Before the next press of this one, told that
// customs never got the declaration, it sends it again as it was stored; and it presses send of the amendment while the
// next press of this one signs, once that press has marked the record as not sent. Each time customs gets the message
// once, and the next press tells it awaited.
TEST_P(Receipts, AnotherWorkstationMeetingAMessageWhoseRecordLostItsAnswerSendsItOnce) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    underOwnLogin();
    onEachRoad([&] {
        const auto second = [&](const char* job) {
            Workstation other(*office, {job, road->desk, list->cell("LRN")});
            EXPECT_TRUE(other.finish()) << other.log();
        };
        pressAndLoseTheRecord();
        second("repeat-stored");
        ASSERT_EQ(held(road->declaration), 1);
        script().expectMessage("odgovor još se čeka");
        press();
        EXPECT_EQ(held(road->declaration), 1);

        answer(taken(road->declaration), road->numbered);
        list->press("cmdreloadg2b");
        place("Sesvete");
        pressAndLoseTheRecord();
        bool secondPressed = false;
        script().whenNoticed = [&](const QString& notice) {
            if (notice.startsWith("Potpisujem") && !std::exchange(secondPressed, true))
                second("send-stored");
        };
        script().expectMessage("odgovor još se čeka");
        press();
        script().whenNoticed = {};
        EXPECT_TRUE(secondPressed);
        EXPECT_EQ(held(road->amendment), 1);
    });
}

// The question whether customs got the lost declaration is open, and meanwhile customs gives the MRN under that
// declaration's id and another workstation stores it. Customs had the declaration, then: the " Da " that comes now
// sends nothing and tells what customs holds, and so does the next press.
TEST_P(Receipts, AnAnswerStoredWhileTheQuestionWasOpenStillCounts) {
    onEachRoad([&] {
        pressAndLoseTheReceipt();
        customs->calls.clear();
        script().whenAsked = [&](const Question& question) {
            if (!question.text.contains("Ako je carina potvrdila"))
                return;
            answer(taken(road->declaration), road->numbered);
            Workstation other(*office, {"fetch", road->desk});
            EXPECT_TRUE(other.finish()) << other.log();
        };
        script().answer("Ako je carina potvrdila", "Da");
        script().expectMessage(QString("Carina je zaprimila poruku %1 poslanu").arg(road->declaration));
        press();
        script().whenAsked = {};
        EXPECT_FALSE(customs->calls.contains("sendDocument"));
        ASSERT_EQ(held(road->declaration), 1);

        script().expectMessage(QString("Carina je zaprimila poruku %1 poslanu").arg(road->declaration));
        press();
        const Record stored =
            select(road->sample.table).where(equals(road->sample.lrn, list->cell("LRN"))).first(db()).value();
        EXPECT_FALSE(stored.value("movrefnum").text().trimmed().isEmpty());
        EXPECT_EQ(held(road->declaration), 1);
        EXPECT_EQ(held(road->amendment), 0);
    });
}

// The operator is asked whether customs never got the declaration, and meanwhile another workstation, told so, sends
// it again and gets its receipt: the " Da " that comes now sends nothing, and tells the repeat awaited.
TEST_P(Receipts, ARepeatThatAnotherWorkstationSentWhileTheQuestionWasOpenGoesOnce) {
    onEachRoad([&] {
        customs->spoilNext("sendDocument", {.manner = sandbox::Reply::Manner::Drop});
        expectLoggedError("Veza s poslužiteljem");
        script().expectMessage("odgovor nije stigao");
        press();
        customs->calls.clear();
        bool raced = false;
        script().whenAsked = [&](const Question& question) {
            if (!question.text.contains("Ako je carina potvrdila") || std::exchange(raced, true))
                return;
            Workstation second(*office, {"repeat-stored", road->desk, list->cell("LRN")});
            EXPECT_TRUE(second.finish()) << second.log();
        };
        script().answer("Ako je carina potvrdila", "Da");
        script().expectMessage("odgovor još se čeka");
        press();
        script().whenAsked = {};
        EXPECT_TRUE(raced);
        EXPECT_EQ(std::ranges::count(customs->calls, "sendDocument"), 1); // the second workstation's alone
        EXPECT_EQ(held(road->declaration), 1);
    });
}

// A release answers the declaration, never its amendment: an amendment that may not have reached customs is asked
// after, as any such message is.
TEST_P(Receipts, TheReleaseIsNoAnswerToALostAmendment) {
    onEachRoad([&] {
        pressAndLoseTheReceipt();
        answer(taken(road->declaration), road->numbered);
        list->press("cmdreloadg2b");
        place("Sesvete");
        customs->spoilNext("sendDocument", {.manner = sandbox::Reply::Manner::Drop});
        expectLoggedError("Veza s poslužiteljem");
        script().expectMessage("odgovor nije stigao");
        press();
        ASSERT_EQ(held(road->amendment), 0);

        answer(taken(road->declaration), road->released);
        script().expectMessage(QString("%1 poslanu").arg(road->amendment));
        press();
        EXPECT_THAT(script().asked.last().text, Holds("Ako je carina potvrdila da poruku nije zaprimila"));
        EXPECT_EQ(held(road->amendment), 0);
    });
}

// Only a reply that names no declaration at all is taken for the answer to a message whose receipt was lost. One that
// came under that message's unknown id but names an LRN that finds none of the office's declarations gives the
// declaration no MRN, and the message is still asked after.
TEST_P(Receipts, AnAcceptanceOfAnotherLrnIsNoAnswerToALostDeclaration) {
    onEachRoad([&] {
        pressAndLoseTheReceipt();
        sandbox::Submission other = taken(road->declaration);
        other.lrn = "26HR0000000000000099";
        answer(other, road->numbered);
        script().expectMessage(QString("%1 poslanu").arg(road->declaration));
        press();
        EXPECT_THAT(script().asked.last().text, Holds("Ako je carina potvrdila da poruku nije zaprimila"));
        const Record stored =
            select(road->sample.table).where(equals(road->sample.lrn, list->cell("LRN"))).first(db()).value();
        EXPECT_EQ(stored.value("movrefnum").text().trimmed(), "");
        EXPECT_EQ(held(road->declaration), 1);
    });
}

// What customs refused it does not hold, and the operator is told the refusal and what customs holds instead.
TEST_P(Receipts, ARefusalIsToldAsARefusal) {
    onEachRoad([&] {
        const Screen editor = list->press("cmdedit");
        const QString first = editor.text(road->placeControl);
        editor.close();
        sendTheAmendment();
        answer(taken(road->amendment), road->amendRefused);
        script().expectMessage(
            QString("carina ju je odbila odgovorom %1. Carina i dalje ima dokument kakav je bio u poruci %2")
                .arg(road->amendRefused, road->declaration));
        press();
        EXPECT_EQ(held(road->amendment), 1);

        // Changed back to the declaration that customs holds, nothing is left to amend.
        place(first);
        script().expectMessage(QString("Carina je zaprimila poruku %1 poslanu").arg(road->declaration));
        press();
        EXPECT_EQ(held(road->amendment), 1);
    });
}

// A press decides from what customs said to every message of the document, also to one before the last: goods
// presented went after the declaration, and customs, which does not answer it, then gives the declaration its MRN.
TEST_P(Receipts, TheMrnThatCameAfterGoodsPresentedWentIsFetchedByThePress) {
    list.emplace(sampleImport.open(*office));
    list->press(sampleImport.button);
    list->press("cmdexpg2b_cc407");
    ASSERT_EQ(held("CC407A"), 1);
    answer(taken("CC415A"), "CC428A");
    script().expectMessage("Carina je zaprimila poruku CC415A poslanu");
    list->press(sampleImport.button);
    EXPECT_EQ(held("CC415A"), 1);
    EXPECT_EQ(held("CC413A"), 0);
    EXPECT_THAT(script().asked.last().text, Holds("MRN " + taken("CC415A").mrn));
}

// Customs takes goods presented and never answers it. Pressed again, it is told so, and it keeps no later press
// listing the replies once every other message of the declaration has its answer.
TEST_P(Receipts, GoodsPresentedAwaitsNoAnswer) {
    road = &roads[1];
    list.emplace(sampleImport.open(*office));
    list->press(sampleImport.button);
    answer(taken("CC415A"), "CC428A");
    list->press("cmdreloadg2b");
    list->press("cmdexpg2b_cc407");
    script().expectMessage("Na poruke te vrste carina ne odgovara, pa se odgovor ne čeka");
    list->press("cmdexpg2b_cc407");
    EXPECT_EQ(held("CC407A"), 1);

    place("Sesvete");
    list->press(sampleImport.button);
    answer(taken("CC413A"), "CC404A");
    list->press("cmdreloadg2b");
    customs->calls.clear();
    script().expectMessage("carina već ima sve što bi izmjena nosila: to je poslano porukom CC413A");
    list->press(sampleImport.button);
    EXPECT_EQ(std::ranges::count(customs->calls, "listMsgBox"), 0);
    EXPECT_EQ(held("CC413A"), 1);
}

// A message that awaits its answer holds back a second of its kind whatever went after it, and what customs never
// answers holds back only a second of its own: the declaration pressed again after goods presented is told awaited,
// and goods presented whose receipt was lost keeps no amendment from going unasked.
TEST_P(Receipts, EachKindIsHeldBackByItsOwnStandingWhateverWentAfterIt) {
    road = &roads[1];
    list.emplace(sampleImport.open(*office));
    list->press(sampleImport.button);
    loseTheReceiptOf([&] { list->press("cmdexpg2b_cc407"); });
    ASSERT_EQ(held("CC407A"), 1);
    script().expectMessage("Poruka CC415A poslana je");
    list->press(sampleImport.button);
    ASSERT_FALSE(script().asked.isEmpty());
    EXPECT_THAT(script().asked.last().text, Holds("odgovor još se čeka"));
    EXPECT_EQ(held("CC415A"), 1);

    answer(taken("CC415A"), "CC428A");
    list->press("cmdreloadg2b");
    place("Sesvete");
    list->press(sampleImport.button);
    EXPECT_EQ(held("CC413A"), 1);
    script().answer("Carina još nije odgovorila na poruku CC407A", "Ne");
    list->press("cmdexpg2b_cc407");
    EXPECT_EQ(held("CC407A"), 1);
}

// Once customs granted the cancellation, the declaration is sent nothing more, changed or not, and the press says
// that it was cancelled.
TEST_P(Receipts, ACancelledDeclarationIsSentNothingMore) {
    onEachRoad([&] {
        press();
        answer(taken(road->declaration), road->numbered);
        list->press("cmdreloadg2b");
        askToCancel();
        answer(taken(road->cancellation), road->cancellationDecided);
        const QString cancelled = QString("carina je odgovorom %1 poništila dokument").arg(road->cancellationDecided);
        script().expectMessage(cancelled);
        press();
        place("Sesvete");
        script().expectMessage(cancelled);
        press();
        EXPECT_EQ(held(road->amendment), 0);
        EXPECT_EQ(held(road->cancellation), 1);
        if (road == &roads[1]) {
            // Nor its fulfilment of conditions, which is filed under it.
            const Screen fulfilment = list->press("cmdnew423").fill("ctlmrppaydefauthref", "OP-17").press("cmdsave");
            script().expectMessage(cancelled);
            fulfilment.press("cmdexpg2b_cc423");
            fulfilment.close();
            EXPECT_EQ(held("CC423A"), 0);
        }
    });
}

// Customs may cancel a declaration that nobody asked it to cancel: that cancels it too, and the press says so.
TEST_P(Receipts, ACancellationThatCustomsInitiatedCancelsTheDeclaration) {
    onEachRoad([&] {
        press();
        answer(taken(road->declaration), road->numbered);
        list->press("cmdreloadg2b");
        cancelUnasked();
        list->press("cmdreloadg2b");
        EXPECT_EQ(statusOf(), QString(road->cancellationDecided).mid(2, 3));
        place("Sesvete");
        script().expectMessage(
            QString("Carina je sama poništila dokument porukom %1 primljenom").arg(road->cancellationDecided));
        press();
        EXPECT_EQ(held(road->amendment), 0);
    });
}

// An arrival notification of a movement whose declaration customs cancelled is told the cancellation, and goes only
// when the operator says so; by default nothing goes.
TEST_P(Receipts, AnArrivalOfACancelledMovementGoesOnlyWhenTheOperatorSaysSo) {
    road = &roads[0];
    list.emplace(road->sample.open(*office));
    press();
    answer(taken(road->declaration), road->numbered);
    list->press("cmdreloadg2b");
    askToCancel();
    answer(taken(road->cancellation), road->cancellationDecided);
    list->press("cmdreloadg2b");
    const QString mrn = list->cell("MRN");
    const Screen arrivals = office->open("Obavijesti o dolasku");
    arrivals.press("cmdnew").fill(gdarr.movrefnum, mrn).press("cmdsave").close();

    script().expectMessage(QString("poništila deklaraciju s MRN-om %1.\nPoruka CC007A").arg(mrn));
    arrivals.press("cmdexpg2b_ie007");
    EXPECT_EQ(held("CC007A"), 0);
    ASSERT_FALSE(script().asked.isEmpty());
    const Question& asked = script().asked.last();
    EXPECT_EQ(asked.buttons.value(asked.defaultButton), " Ne ");
    script().answer("Poslati je ipak?", "Da");
    arrivals.press("cmdexpg2b_ie007");
    EXPECT_EQ(held("CC007A"), 1);
}

// Customs holds one declaration for each LRN: while it may hold the declaration, a copy under the same LRN goes only
// when the operator says so, and by default nothing goes; once customs refused the first, the copy goes unasked.
TEST_P(Receipts, ACopyUnderTheSameLrnGoesOnlyWhenTheOperatorSaysSo) {
    onEachRoad([&] {
        const QString lrn = list->cell("LRN");
        press();
        if (road == &roads[0])
            script().expectMessage("Prijava ima 3 imenovanja");
        list->press("cmdclone").press("cmdsave").close();
        ASSERT_NE(list->cell("LRN"), lrn);
        list->press("cmdedit").fill(road->lrnControl, lrn).press("cmdsave").close();
        script().expectMessage(
            QString("Poruka %1 drugog dokumenta s istim LRN-om %2 poslana je").arg(road->declaration, lrn));
        press();
        ASSERT_FALSE(script().asked.isEmpty());
        EXPECT_THAT(script().asked.last().text, Holds("i carina ju je zaprimila, pa ima dokument pod tim LRN-om."));
        EXPECT_EQ(held(road->declaration), 1);

        answer(taken(road->declaration), road->refused);
        list->press("cmdreloadg2b");
        press();
        EXPECT_EQ(held(road->declaration), 2);
    });
}

// Customs holds one declaration for each LRN, and one arrival notification and one set of unloading remarks for each
// movement. While the copy of a document under its LRN or MRN is being saved, two workstations press send, one on the
// copy and one on the first: the copy's press holds both documents and waits for the save, and the first one's press
// waits for it. The copy's message goes; the other press finds it under the lock, asks first, and by default sends
// nothing.
TEST_P(Receipts, TwoDocumentsOfOneReferencePressedAtOnceSendOneMessage) {
    const auto pressedAtOnce = [&](const QString& desk, const Table& table, const Sql& under, const QString& kind,
                                   const QString& shared) {
        const QList<Record> documents =
            select(table).columns({table.uq_id, table.cguid}).where(under).orderBy(table.uq_id).rows(db());
        ASSERT_EQ(documents.size(), 2);
        const qsizetype before = held(kind);
        Workstation copy(*office, {"send", desk, documents[1][table.cguid], "cued"});
        Workstation first(*office, {"send", desk, documents[0][table.cguid], "cued"});
        for (Workstation* press : {&copy, &first})
            press->runUntil([&] { return !press->reported("ready").isEmpty(); });
        if (db().dialect() == Dialect::Sqlite) {
            // A press takes its message's number before it holds anything, and there that waits for the whole
            // database: the two press at once, whichever holds first.
            copy.write("go\n");
            first.write("go\n");
        } else {
            Transaction saving(db());
            ASSERT_EQ(lockRows(db(), table, equals(table.uq_id, documents[1][table.uq_id])), 1);
            copy.write("go\n");
            copy.runUntilItLogs("u toku");
            ASSERT_TRUE(copy.runUntilItWaitsForUs()) << copy.log();
            first.write("go\n");
            first.runUntilItLogs("u toku");
            ASSERT_TRUE(first.runUntilItWaitsForOneWaitingForUs()) << first.log();
            EXPECT_EQ(copy.state(), QProcess::Running) << copy.log();
            EXPECT_EQ(first.state(), QProcess::Running) << first.log();
            saving.commit();
        }
        // On SQLite, where both wait for the whole database, either may go first.
        const bool copySent = copy.finish();
        const bool firstSent = first.finish();
        EXPECT_NE(copySent, firstSent) << copy.log() << first.log();
        const std::string asked = copySent ? first.log() : copy.log();
        EXPECT_THAT(asked, testing::HasSubstr(QString("drugog dokumenta s istim %1").arg(shared).toStdString()));
        EXPECT_EQ(held(kind), before + 1);
    };
    onEachRoad([&] {
        const QString lrn = list->cell("LRN");
        if (road == &roads[0])
            script().expectMessage("Prijava ima 3 imenovanja");
        list->press("cmdclone").press("cmdsave").close();
        list->press("cmdedit").fill(road->lrnControl, lrn).press("cmdsave").close();
        pressedAtOnce(road->desk, road->sample.table, equals(road->sample.lrn, lrn), road->declaration, "LRN-om");
    });
    const Screen arrivals = office->open("Obavijesti o dolasku");
    for (int i = 0; i < 2; ++i)
        arrivals.press("cmdnew").fill(gdarr.movrefnum, "26RS02109110008499").press("cmdsave").close();
    pressedAtOnce("arrival", gdarr, equals(gdarr.movrefnum, "26RS02109110008499"), "CC007A", "MRN-om");
    for (int i = 0; i < 2; ++i)
        insertRow(db(), gdunlhead, {{gdunlhead.movrefnum, "26RS02109110008499"}});
    pressedAtOnce("unloading", gdunlhead, equals(gdunlhead.movrefnum, "26RS02109110008499"), "CC044A", "MRN-om");
}

// Customs grants the cancellation of an import declaration while a workstation presses send on its fulfilment of
// conditions: the press waits for the declaration, which the cancellation's writer holds, then finds it cancelled and
// sends nothing.
TEST_P(Receipts, AFulfilmentPressedWhileTheCancellationIsStoredFindsItCancelled) {
    road = &roads[1];
    list.emplace(sampleImport.open(*office));
    press();
    answer(taken("CC415A"), "CC428A");
    list->press("cmdreloadg2b");
    list->press("cmdnew423").fill("ctlmrppaydefauthref", "OP-17").press("cmdsave").close();
    askToCancel();
    const sandbox::Submission cancellation = taken("CC414A");
    const QString fulfilment = select(aisgdmrp).columns({aisgdmrp.cguid}).first(db()).value()[aisgdmrp.cguid];
    Workstation pressing(*office, {"send", "fulfilment", fulfilment, "cued"});
    pressing.runUntil([&] { return !pressing.reported("ready").isEmpty(); });
    const auto& answers = sandbox::conversation().at("CC414A");
    const QString decision = sandbox::answerDocument(*std::ranges::find(answers, "CC409A", &sandbox::Answer::kind),
                                                     cancellation, getGuidString().mid(1, 36));
    const auto storeTheDecision = [&] {
        handOver(importApplication.appId,
                 [&](MessageProcessor& to) { return to.procG2bRecvMsg(decision, cancellation.docUuid); });
    };
    if (db().dialect() == Dialect::Sqlite) {
        // The press's first write, of its message's number, would wait for the whole database.
        storeTheDecision();
        pressing.write("go\n");
    } else {
        Transaction cancelling(db());
        storeTheDecision();
        pressing.write("go\n");
        pressing.runUntilItLogs("u toku");
        ASSERT_TRUE(pressing.runUntilItWaitsForUs()) << pressing.log();
        EXPECT_EQ(pressing.state(), QProcess::Running) << pressing.log();
        cancelling.commit();
    }
    EXPECT_FALSE(pressing.finish());
    EXPECT_THAT(pressing.log(), testing::HasSubstr("poništila dokument"));
    EXPECT_EQ(held("CC423A"), 0);
    list->close();
}

// Two workstations press send on one declaration at the same moment, the second while the first signs its message:
// customs gets it once, and the first tells the second one's message awaited. The same of its amendment.
TEST_P(Receipts, TwoWorkstationsPressingAtOnceSendEachMessageOnce) {
    onEachRoad([&] {
        const auto pressOnTwo = [&](const QString& kind) {
            bool secondPressed = false;
            script().whenNoticed = [&](const QString& notice) {
                if (!notice.startsWith("Potpisujem") || std::exchange(secondPressed, true))
                    return;
                Workstation second(*office, {"send-stored", road->desk, list->cell("LRN")});
                EXPECT_TRUE(second.finish()) << second.log();
            };
            script().expectMessage(QString("Poruka %1 poslana je").arg(kind));
            press();
            script().whenNoticed = {};
            EXPECT_TRUE(secondPressed);
            ASSERT_FALSE(script().asked.isEmpty());
            EXPECT_THAT(script().asked.last().text, Holds("odgovor još se čeka"));
            EXPECT_EQ(held(kind), 1);
        };
        pressOnTwo(road->declaration);
        answer(taken(road->declaration), road->numbered);
        list->press("cmdreloadg2b");
        place("Sesvete");
        pressOnTwo(road->amendment);
    });
}

// The amendment went, then the request to cancel; customs refuses the amendment. It holds the declaration as it first
// went: the refused amendment does not go again unchanged, and the press says so, though the request to cancel went
// last. Changed after the refusal, it goes.
TEST_P(Receipts, AnAmendmentRefusedAfterTheCancellationWasAskedForGoesAgainOnlyChanged) {
    onEachRoad([&] {
        sendTheAmendment();
        askToCancel();
        answer(taken(road->amendment), road->amendRefused);
        pressRefusedAmendment();
    });
}

// The same, where customs first refused the cancellation and the operator fetched that: the last message is answered,
// but the amendment still awaits its answer, so the press fetches the refusal and decides from it.
TEST_P(Receipts, AnAmendmentRefusedAfterTheCancellationWasRefusedGoesAgainOnlyChanged) {
    onEachRoad([&] {
        sendTheAmendment();
        askToCancel();
        refuseTheCancellation();
        list->press("cmdreloadg2b");
        answer(taken(road->amendment), road->amendRefused);
        pressRefusedAmendment();
        EXPECT_EQ(held(road->declaration), 1);
    });
}

// While the amendment awaits its answer, customs releases the declaration under the declaration's own message: the
// press that tells the amendment awaited reads the release too.
TEST_P(Receipts, ThePressReadsTheReleaseWhileTheAmendmentAwaitsItsAnswer) {
    onEachRoad([&] {
        sendTheAmendment();
        answer(taken(road->declaration), road->released);
        script().expectMessage(QString("Poruka %1 poslana je").arg(road->amendment));
        press();
        EXPECT_THAT(script().asked.last().text, Holds("odgovor još se čeka"));
        EXPECT_EQ(statusOf(), QString(road->released).mid(2, 3));
        EXPECT_EQ(held(road->amendment), 1);
    });
}

TEST_P(Receipts, ARefusedDeclarationIsNotHeld) {
    onEachRoad([&] {
        press();
        answer(taken(road->declaration), road->refused);
        script().expectMessage(
            QString("carina ju je odbila odgovorom %1. Carina taj dokument nema.").arg(road->refused));
        press();
        EXPECT_EQ(held(road->declaration), 1);
    });
}

// Another LRN makes no second document of what customs may hold: the press asks first, saying under which LRN customs
// may hold it, and by default nothing goes. What customs refused under every other LRN goes unasked.
TEST_P(Receipts, AnotherLrnGoesOnlyWhenTheOperatorSaysSoWhileCustomsMayHoldTheDocument) {
    onEachRoad([&] {
        const QString first = list->cell("LRN");
        int renamed = 0;
        const auto anotherLrn = [&] {
            const QString lrn = first.left(first.size() - 2) + 'L' + QString::number(++renamed);
            list->press("cmdedit").fill(road->lrnControl, lrn).press("cmdsave").close();
            EXPECT_EQ(list->cell("LRN"), lrn);
            return lrn;
        };
        const auto maybe = [](const QString& lrn) {
            return QString("pod LRN-om %1, a carina nije potvrdila da ju je zaprimila, pa možda već ima dokument pod "
                           "tim LRN-om.")
                .arg(lrn);
        };

        pressAndLoseTheReceipt();
        const sandbox::Submission lost = taken(road->declaration);
        const QString second = anotherLrn();
        script().expectMessage(maybe(first));
        press();
        EXPECT_EQ(held(road->declaration), 1);
        EXPECT_EQ(script().asked.last().buttons.value(script().asked.last().defaultButton), " Ne ");
        script().answer(
            QString("Pošalje li se sada pod LRN-om %1, carina bi mogla imati isti dokument dvaput.").arg(second), "Da");
        press();
        ASSERT_EQ(held(road->declaration), 2);
        EXPECT_EQ(customs->lastMessage().lrn, second);

        // Taken and awaited under the second LRN; then refused there, while the first may still be held.
        const QString third = anotherLrn();
        script().expectMessage(
            QString("pod LRN-om %1 i carina ju je zaprimila, pa ima dokument pod tim LRN-om.").arg(second));
        press();
        answer(taken(road->declaration), road->refused);
        list->press("cmdreloadg2b");
        script().expectMessage(maybe(first));
        press();
        EXPECT_EQ(held(road->declaration), 2);

        answer(lost, road->refused);
        list->press("cmdreloadg2b");
        press();
        ASSERT_EQ(held(road->declaration), 3);
        EXPECT_EQ(customs->lastMessage().lrn, third);
    });
}

// The desktop client sent the draft and fetched the answers first; the program read all of it from the client's
// folders. That is the document's message as much as one that the program sent: a press sends nothing more.
TEST_P(Receipts, WhatTheDesktopClientSentIsTheOfficesMessage) {
    const QDir client(setting("g2b.datapath"));
    const struct {
        const char* name;
        std::function<Screen()> open;
        const char* button;
        const char* kind;
        QStringList answers;
        QString told;
    } documents[] = {
        {"transit declaration",
         [&] { return sampleTransit.open(*office); },
         "cmdexpg2b_cc015",
         "CC015B",
         {"CC028A", "CC029B"},
         "Carina je zaprimila poruku CC015B poslanu"},
        {"import declaration",
         [&] { return sampleImport.open(*office); },
         "cmdexpg2b_cc415",
         "CC415A",
         {"CC428A", "CC429A"},
         "Carina je zaprimila poruku CC415A poslanu"},
        {"arrival notification",
         [&] {
             const Screen arrivals = office->open("Obavijesti o dolasku");
             arrivals.press("cmdnew").fill(gdarr.movrefnum, "26BA01010110003776").press("cmdsave").close();
             return arrivals;
         },
         "cmdexpg2b_ie007",
         "CC007A",
         {"CC043A"},
         "na nju je stigao odgovor: CC043A"},
    };
    for (const auto& [name, open, button, kind, answers, told] : documents) {
        SCOPED_TRACE(name);
        const Screen list = open();
        QTest::mouseClick(&list.control(button), Qt::RightButton);
        const QStringList drafts = QDir(client.filePath("drafts")).entryList({"*.g2b"}, QDir::Files);
        ASSERT_EQ(drafts.size(), 1);
        const QString draft = drafts.first();
        const QByteArray document = readFile(client.filePath("drafts/" + draft));
        QFile::remove(client.filePath("drafts/" + draft));
        writeFile(client.filePath("sent/" + draft), document);
        writeFile(client.filePath("inbox/RESP_" + draft), customs->takeFromClient(document).toUtf8());
        for (const QString& answered : answers)
            fetchedByTheClient(answer(taken(kind), answered));
        list.press("cmdreloadg2b");

        const qsizetype sent = customs->accepted.size();
        script().expectMessage(told);
        list.press(button);
        EXPECT_EQ(customs->accepted.size(), sent);
        list.close();
    }
}

// The desktop client fetched the answer first: the press still finds it, by the id of the message that it answers.
TEST_P(Receipts, AnAnswerThatTheDesktopClientFetchedFirstIsFound) {
    onEachRoad([&] {
        press();
        fetchedByTheClient(answer(taken(road->declaration), road->numbered));
        script().expectMessage(QString("Carina je zaprimila poruku %1 poslanu").arg(road->declaration));
        press();
        EXPECT_EQ(held(road->declaration), 1);
        EXPECT_EQ(held(road->amendment), 0);
    });
}

// The office's store of what it fetched cannot be read: the press says so, and neither takes the answer for one still
// awaited nor sends anything. Once the store can be read again, the answer counts.
TEST_P(Receipts, AnswersThatCouldNotBeReadAreToldSoAndNotAwaited) {
    onEachRoad([&] {
        press();
        const qsizetype sent = customs->accepted.size();
        answer(taken(road->declaration), road->numbered);
        db().execute("ALTER TABLE g2blisted RENAME TO away");
        expectLoggedError("g2blisted");
        script().expectMessage("Odgovori carine nisu mogli biti učitani. Ponovite učitavanje.");
        press();
        EXPECT_FALSE(script().noticed("još se čeka"));
        EXPECT_EQ(customs->accepted.size(), sent);
        db().execute("ALTER TABLE away RENAME TO g2blisted");

        script().expectMessage(QString("Carina je zaprimila poruku %1 poslanu").arg(road->declaration));
        press();
        EXPECT_EQ(customs->accepted.size(), sent);
    });
}

// The form's receipt never reaches the office: the connection drops, or the workstation that sent it is killed while
// it waits. Customs registers the form under its own id, which the office never learned, and with nothing else that
// names the form: that settles the form all the same, with its status, its registration number and the registration
// among its messages, and its change saved meanwhile then goes, once.
TEST_P(Receipts, AnIntrastatFormWhoseReceiptWasLostSettlesOnItsAnswer) {
    const struct {
        const char* how;
        const char* number;
        std::function<void(const std::function<void()>& press)> send;
    } losses[] = {
        {"the connection drops", "0000001", [&](const std::function<void()>& press) { loseTheReceiptOf(press); }},
        {"the sending workstation is killed", "0000002",
         [&](const std::function<void()>&) {
             customs->acceptThenStall();
             const qsizetype before = held("IR001A");
             Workstation sender(*office, {"send-stored", "intrastat", "0000002"});
             sender.runUntil([&] { return held("IR001A") > before; });
             ASSERT_EQ(sender.state(), QProcess::Running) << sender.log();
         }},
    };
    for (const auto& [how, number, send] : losses) {
        SCOPED_TRACE(how);
        storeIntrastatForm(5111_d, number);
        const Screen forms = office->open("Intrastat obrasci").select("Broj", number);
        const auto press = [&] { forms.press("cmdexpg2b_ir001"); };
        const qsizetype before = held("IR001A");

        send(press);
        customs->answerAgain();
        customs->answer(taken("IR001A"), {"IR905A", [](XmlWriter& xml, const sandbox::Submission&) {
                                              xml.addTag("RegistrationNumber", "26HR00000000000001");
                                              xml.addTag("StatusCode", "ZAPRIMLJEN");
                                          }});
        updateRows(db(), institem, {{institem.goodsinvvalue, 7222_d}}, equals(institem.goodsinvvalue, 5111_d));

        press();
        ASSERT_EQ(held("IR001A"), before + 2);
        EXPECT_THAT(customs->lastMessage().document, Holds("7222"));
        script().expectMessage("odgovor još se čeka");
        press();
        EXPECT_EQ(held("IR001A"), before + 2);

        // Read again, as each read does before it acknowledges, the registration stays with its form.
        forms.press("cmdreloadg2b");
        const Record form = select(insthead).where(equals(insthead.declrefnum, number)).first(db()).value();
        EXPECT_EQ(form[insthead.custstatcode], "905");
        EXPECT_EQ(form[insthead.regrefnum], "26HR00000000000001");
        EXPECT_EQ(forms.select("Broj", number).cell("Registracijski broj"), "26HR00000000000001");
        // "G2B" shows the registration under the form that it registered, the older of the two, which customs took.
        forms.press("cmdg2bmsgtree");
        const QTreeWidget& tree = office->window("Prikaz poruka").control<QTreeWidget>("fldtree");
        ASSERT_EQ(tree.topLevelItemCount(), 2);
        const QTreeWidgetItem& registered = *tree.topLevelItem(1);
        EXPECT_THAT(registered.text(0).toStdString(), testing::Not(testing::HasSubstr("ODBIJENO")));
        ASSERT_EQ(registered.childCount(), 1);
        EXPECT_TRUE(registered.child(0)->text(0).startsWith("IR905")) << registered.child(0)->text(0).toStdString();
        EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
        office->window("Prikaz poruka").close();
        forms.close();
    }
}

// Customs answered the office's Intrastat forms with a registration, a refusal and an error in the XML, which is
// filed under the ids of the form that it rejects, and gave that error once more under an id of its own; another
// firm's registration came as well. Once the office holds them all, a press asks the service for none of them again,
// and fetches a new answer to its own form once.
TEST_P(Receipts, APressFetchesNothingThatTheOfficeHoldsOfAnIntrastatForm) {
    const QStringList numbers{"0000001", "0000002", "0000003", "0000004", "0000005"};
    for (const QString& number : numbers) {
        storeIntrastatForm(5111_d, number);
        // Each of its own month, so that what customs answers of one names that one.
        updateRows(db(), insthead, {{insthead.refpermonth, number.right(2)}}, equals(insthead.declrefnum, number));
    }
    const Screen forms = office->open("Intrastat obrasci");
    const auto pressOn = [&](const QString& number) { forms.select("Broj", number).press("cmdexpg2b_ir001"); };
    for (const QString& number : numbers)
        pressOn(number);
    ASSERT_EQ(held("IR001A"), numbers.size());
    const auto formOf = [&](int i) { return customs->accepted[i]; };
    answer(formOf(0), "IR905A");
    answer(formOf(1), "IR906A");
    const QString error = answer(formOf(2), "CC917A");
    const auto again = [&](const QString& id, const QString& trader = {}) {
        const auto item = std::ranges::find(customs->inbox, id, &sandbox::CustomsService::InboxItem::docUuid);
        QString copy = QString(item->document).replace(id, QUuid::createUuid().toString(QUuid::WithoutBraces));
        if (!trader.isEmpty())
            copy.replace(QString("TraderId>%1<").arg(app().company.oib), QString("TraderId>%1<").arg(trader));
        customs->post(copy, item->corId);
    };
    again(error);
    again(customs->inbox.first().docUuid, "99999999999");
    forms.press("cmdreloadg2b");
    forms.press("cmdreloadg2b");
    ASSERT_EQ(customs->unacknowledged(), 0);
    EXPECT_EQ(select(g2bmsg).where(equals(g2bmsg.doctype, "CC917")).count(db()), 1);
    EXPECT_EQ(select(insthead).where(equals(insthead.declrefnum, "0000003")).first(db()).value()[insthead.custstatcode],
              "917");

    const auto fetchedBy = [&](const QString& number, const char* told) {
        customs->calls.clear();
        script().expectMessage(told);
        pressOn(number);
        EXPECT_EQ(customs->calls.count("listMsgBox"), 1) << number.toStdString();
        return customs->calls.count("getDocument");
    };
    EXPECT_EQ(fetchedBy("0000004", "odgovor još se čeka"), 0);
    answer(formOf(3), "IR905A");
    // The answer to another form is for that form's press to fetch.
    EXPECT_EQ(fetchedBy("0000005", "odgovor još se čeka"), 0);
    customs->calls.clear();
    script().expectMessage("i registrirala obrazac pod brojem");
    pressOn("0000004");
    EXPECT_EQ(customs->calls.count("getDocument"), 1);
    EXPECT_EQ(fetchedBy("0000005", "odgovor još se čeka"), 0);
    EXPECT_EQ(held("IR001A"), numbers.size());
}

// Customs registers a form under an id that the office never learned, with nothing that names the form. Only where
// exactly one form may have it is it that form's; a form that customs refused with a fault holds nothing and may have
// none. Where two may, neither gets it: the registration stays among the messages, and the press of each says so.
TEST_P(Receipts, ARegistrationUnderAnUnknownIdReachesOnlyItsOwnIntrastatForm) {
    const struct {
        const char* how;
        const char* first;
        const char* second;
        std::function<void(const std::function<void()>& press)> sendSecond;
        bool repeatFirst; ///< after the registration came, the first goes again, and its receipt is lost too
        bool registered;  ///< the first form gets the registration
        const char* toldFirst;
        const char* toldSecond; ///< "" where the second is not pressed again
    } orders[] = {
        {"the second is refused with a fault", "0000001", "0000002",
         [&](const std::function<void()>& press) {
             customs->spoilNext("sendDocument", Customs::fault("Neispravan obrazac"));
             script().expectMessage("G2B sustav je odbio dokument");
             press();
         },
         false, true, "i registrirala obrazac pod brojem 26HR00000000000007", ""},
        {"the receipts of both are lost", "0000003", "0000004",
         [&](const std::function<void()>& press) { loseTheReceiptOf(press); }, false, false,
         "možda odgovor na poruku IR001A poslanu", "možda odgovor na poruku IR001A poslanu"},
        // The repeat is the message that customs may have registered: it is no later message than the registration.
        {"the receipts of both are lost, and then that of the first one's repeat", "0000005", "0000006",
         [&](const std::function<void()>& press) { loseTheReceiptOf(press); }, true, false,
         "možda odgovor na poruku IR001A poslanu", "možda odgovor na poruku IR001A poslanu"},
    };
    for (const auto& [how, first, second, sendSecond, repeatFirst, registered, toldFirst, toldSecond] : orders) {
        SCOPED_TRACE(how);
        storeIntrastatForm(5111_d, first);
        storeIntrastatForm(5222_d, second);
        const Screen forms = office->open("Intrastat obrasci");
        const auto pressOn = [&](const QString& number) {
            return [&forms, number] { forms.select("Broj", number).press("cmdexpg2b_ir001"); };
        };
        loseTheReceiptOf(pressOn(first));
        const sandbox::Submission registeredForm = taken("IR001A");
        sendSecond(pressOn(second));
        customs->answer(registeredForm, {"IR905A", [](XmlWriter& xml, const sandbox::Submission&) {
                                             xml.addTag("RegistrationNumber", "26HR00000000000007");
                                             xml.addTag("StatusCode", "ZAPRIMLJEN");
                                         }});
        forms.press("cmdreloadg2b");
        forms.press("cmdreloadg2b");
        if (repeatFirst)
            repeatAndLoseTheReceipt(pressOn(first));

        const auto formOf = [](const QString& number) {
            return select(insthead).where(equals(insthead.declrefnum, number)).first(db()).value();
        };
        EXPECT_EQ(formOf(first)[insthead.regrefnum], registered ? "26HR00000000000007" : "");
        EXPECT_EQ(formOf(first)[insthead.custstatcode], registered ? "905" : "");
        EXPECT_EQ(formOf(second)[insthead.regrefnum], "");
        EXPECT_NE(formOf(second)[insthead.custstatcode], "905");
        const Record registration =
            select(g2bmsg).where(equals(g2bmsg.doctype, "IR905")).orderByDescending(g2bmsg.uq_id).first(db()).value();
        EXPECT_EQ(registration[g2bmsg.locrefnum], registered ? first : "");
        EXPECT_EQ(registration[g2bmsg.g2bstatus], registered ? "" : "BEZ DOKUMENTA");

        const qsizetype sent = customs->accepted.size();
        script().expectMessage(toldFirst);
        pressOn(first)();
        if (!QString(toldSecond).isEmpty()) {
            script().expectMessage(toldSecond);
            pressOn(second)();
        }
        EXPECT_EQ(customs->accepted.size(), sent);
        forms.close();
    }
}

/// A document of the office, sent by the desktop client or by the program, on each road to customs.
struct ClientRoad {
    const char* name;
    std::function<Screen()> open;
    const char* button;
    const char* kind;
    std::function<void(const sandbox::Submission&)> answer; ///< customs answers the message
    const char* told;                                       ///< once it is answered, the press says
    std::function<QByteArray()> draft = {};                 ///< the unsigned document; else the button's right click
};

/// The desktop client sends what the program left for it: the receipt lies beside it in the inbox.
QString sentByTheClient(const QByteArray& document, const QString& name, Customs& customs) {
    const QDir client(setting("g2b.datapath"));
    writeFile(client.filePath("sent/" + name), document);
    const QString receipt = customs.takeFromClient(document);
    writeFile(client.filePath("inbox/RESP_" + name), receipt.toUtf8());
    return receipt;
}

/// The Intrastat list leaves a draft only when the card cannot sign.
QByteArray intrastatDraft(const QString& number) {
    const auto data = doCompFactory("data", "factory", "inst");
    const Record form = select(insthead).where(equals(insthead.declrefnum, number)).first(db()).value();
    EXPECT_TRUE(data->model().dataRead({}, {{"uq_id", form[insthead.uq_id]}}));
    return composedForm(data->model()).document.toUtf8();
}

struct ClientRoads : Receipts {
    std::vector<ClientRoad> roads() {
        const auto answerWith = [this](const char* kind) {
            return [this, kind](const sandbox::Submission& to) { answer(to, kind); };
        };
        if (intrastat()) {
            storeIntrastatForm(5111_d, "0000001");
            // Registered under the service's id alone, with nothing else that names the form.
            const auto registered = [this](const sandbox::Submission& to) {
                customs->answer(to, {"IR905A", [](XmlWriter& xml, const sandbox::Submission&) {
                                         xml.addTag("RegistrationNumber", "26HR00000000000001");
                                         xml.addTag("StatusCode", "ZAPRIMLJEN");
                                     }});
            };
            return {{"Intrastat form", [this] { return office->open("Intrastat obrasci").select("Broj", "0000001"); },
                     "cmdexpg2b_ir001", "IR001A", registered, "i registrirala obrazac pod brojem 26HR00000000000001.",
                     [] { return intrastatDraft("0000001"); }}};
        }
        const auto arrival = [this](const char* mrn) {
            return [this, mrn] {
                const Screen arrivals = office->open("Obavijesti o dolasku");
                arrivals.press("cmdnew").fill(gdarr.movrefnum, mrn).press("cmdsave").close();
                return arrivals;
            };
        };
        return {{"transit declaration", [&] { return sampleTransit.open(*office); }, "cmdexpg2b_cc015", "CC015B",
                 answerWith("CC028A"), "Carina je zaprimila poruku CC015B poslanu"},
                {"import declaration", [&] { return sampleImport.open(*office); }, "cmdexpg2b_cc415", "CC415A",
                 answerWith("CC428A"), "Carina je zaprimila poruku CC415A poslanu"},
                // Of a movement that no other arrival of the sample office names.
                {"arrival notification", arrival("26BA01010110004211"), "cmdexpg2b_ie007", "CC007A",
                 answerWith("CC043A"), "na nju je stigao odgovor: CC043A"}};
    }
    bool intrastat() const {
        return QString(testing::UnitTest::GetInstance()->current_test_info()->name()).contains("Intrastat");
    }
    /// The right click leaves the document for the desktop client.
    QByteArray draftOf(const Screen& list, const ClientRoad& road) const {
        if (road.draft)
            return road.draft();
        QTest::mouseClick(&list.control(road.button), Qt::RightButton);
        const QDir drafts(QDir(setting("g2b.datapath")).filePath("drafts"));
        const QStringList names = drafts.entryList({"*.g2b"}, QDir::Files);
        EXPECT_EQ(names.size(), 1);
        const QByteArray document = readFile(drafts.filePath(names.value(0)));
        QFile::remove(drafts.filePath(names.value(0)));
        return document;
    }
};
ON_BOTH_ENGINES(ClientRoads);

// The desktop client sends the program's draft, and the operator presses send in the program with no refresh
// between, before customs answers and after: customs gets the message once. The press tells when the client sent it,
// by its receipt, not when the program read its folder.
void theClientsSendCounts(ClientRoads& test) {
    const QDateTime sentAt({2026, 3, 2}, {9, 15});
    for (const ClientRoad& road : test.roads()) {
        SCOPED_TRACE(road.name);
        setNow(sentAt);
        const Screen list = road.open();
        sentByTheClient(test.draftOf(list, road), QString("%1_client.g2b").arg(road.kind), *test.customs);
        const qsizetype sent = test.customs->accepted.size();
        setNow(sentAt.addSecs(2 * 3600));

        script().expectMessage("poslana je 02.03.2026. u 09:15. Carina je zaprimila poruku, a njezin odgovor");
        list.press(road.button);
        EXPECT_EQ(test.customs->accepted.size(), sent);

        road.answer(test.customs->lastMessage());
        script().expectMessage(road.told);
        list.press(road.button);
        EXPECT_EQ(test.customs->accepted.size(), sent);
        EXPECT_THAT(script().asked.last().text, Holds("02.03.2026. u 09:15"));
        list.close();
    }
}

TEST_P(ClientRoads, WhatTheClientSentCountsBeforeAnyRefresh) {
    theClientsSendCounts(*this);
}

TEST_P(ClientRoads, WhatTheClientSentCountsBeforeAnyRefreshOfAnIntrastatForm) {
    theClientsSendCounts(*this);
}

// The program's message reached customs but its receipt did not; the desktop client fetched customs' answer first,
// which acknowledged it at the service and left it in the client's inbox without the id that it came under. The
// press finds it all the same, and the document settles: it has its number, and nothing goes again.
void whatTheClientFetchedCounts(ClientRoads& test) {
    for (const ClientRoad& road : test.roads()) {
        SCOPED_TRACE(road.name);
        const Screen list = road.open();
        test.customs->loseNextReceipt();
        expectLoggedError("Veza s poslužiteljem");
        script().expectMessage("odgovor nije stigao");
        list.press(road.button);
        const qsizetype sent = test.customs->accepted.size();
        road.answer(test.customs->lastMessage());
        test.fetchedByTheClient(test.customs->inbox.last().docUuid);

        script().expectMessage(road.told);
        list.press(road.button);
        EXPECT_EQ(test.customs->accepted.size(), sent);
        list.close();
    }
}

TEST_P(ClientRoads, WhatTheClientFetchedCounts) {
    whatTheClientFetchedCounts(*this);
}

TEST_P(ClientRoads, WhatTheClientFetchedCountsForAnIntrastatForm) {
    whatTheClientFetchedCounts(*this);
    const Record form = select(insthead).where(equals(insthead.declrefnum, "0000001")).first(db()).value();
    EXPECT_EQ(form[insthead.custstatcode], "905");
    EXPECT_EQ(form[insthead.regrefnum], "26HR00000000000001");
}

// A press lists the replies to each message of its document that customs may still answer, and to no other: not to
// one that customs refused, nor to the messages of the office's other declarations, however many they are.
TEST_P(ClientRoads, APressListsTheRepliesToEachMessageOfItsDocumentAndNoOther) {
    const Screen list = sampleTransit.open(*office);
    list.press("cmdexpg2b_cc015");
    const Record sent = select(g2bmsg)
                            .where(equals(g2bmsg.locrefnum, list.cell("LRN")) && equals(g2bmsg.doctype, "CC015") &&
                                   !isBlank(g2bmsg.respcode))
                            .orderByDescending(g2bmsg.uq_id)
                            .first(db())
                            .value();
    const auto listings = [&] {
        customs->calls.clear();
        script().expectMessage("njezin odgovor još se čeka");
        list.press("cmdexpg2b_cc015");
        return std::ranges::count(customs->calls, "listMsgBox");
    };
    EXPECT_EQ(listings(), 1);

    // A message that customs took, under an id of its own, of this declaration or of another one.
    const auto store = [&](const QString& id, const QString& document, const QString& lrn) {
        Record message = sent;
        message.remove("uq_id");
        message.set(g2bmsg.cguid, getGuidString().mid(1, 36).remove('-').toUpper())
            .set(g2bmsg.tradermsgid, sent[g2bmsg.tradermsgid] + '-' + id)
            .set(g2bmsg.docuuid, id)
            .set(g2bmsg.corid, document)
            .set(g2bmsg.locrefnum, lrn);
        insertRow(db(), g2bmsg, message);
    };
    for (int i = 1; i < 50; ++i)
        store("other-" + QString::number(i), getGuid(), "26HR0000000000OTHER" + QString::number(i));
    EXPECT_EQ(listings(), 1);

    // Two more of its own, and between them one that customs refused.
    store("earlier-1", sent[g2bmsg.corid], sent[g2bmsg.locrefnum]);
    store("refused", sent[g2bmsg.corid], sent[g2bmsg.locrefnum]);
    insertRow(db(), g2bmsg,
              {{g2bmsg.cguid, getGuid()},
               {g2bmsg.appid, "NTA.HR"},
               {g2bmsg.doctype, "CC016"},
               {g2bmsg.msgtype, "CC016A"},
               {g2bmsg.docuuid, "refusal"},
               {g2bmsg.corid, "refused"},
               {g2bmsg.locrefnum, sent[g2bmsg.locrefnum]}});
    store("earlier-2", sent[g2bmsg.corid], sent[g2bmsg.locrefnum]);
    EXPECT_EQ(listings(), 3);
    EXPECT_EQ(held("CC015B"), 1);
}

// The desktop client sent the declaration; a workstation's press reads it from the client's folders and is killed
// before it sends anything. Customs holds the one message, and the next press knows it.
TEST_P(ClientRoads, APressKilledAfterReadingTheFoldersSendsNothing) {
    const ClientRoad road = roads().front();
    const Screen list = road.open();
    sentByTheClient(draftOf(list, road), "c0015b_client.g2b", *customs);
    customs->spoilNext("listMsgBox", {.manner = sandbox::Reply::Manner::Stall});
    {
        Workstation press(*office, {"send-stored", "transit", list.cell("LRN")});
        press.runUntil(
            [&] { return customs->calls.contains("listMsgBox") || customs->calls.contains("sendDocument"); });
        EXPECT_EQ(press.state(), QProcess::Running) << press.log();
    }
    EXPECT_EQ(held("CC015B"), 1);
    EXPECT_EQ(
        select(g2bmsg).where(equals(g2bmsg.g2bstatus, "ZAPRIMLJEN") && equals(g2bmsg.doctype, "CC015")).count(db()), 1);

    script().expectMessage("njezin odgovor još se čeka");
    list.press(road.button);
    EXPECT_EQ(held("CC015B"), 1);
}

// The desktop client kept no receipt of what it sent: the message went when the client wrote it into its sent folder.
TEST_P(ClientRoads, WithoutAReceiptTheClientsMessageWentWhenItsFileWasWritten) {
    const ClientRoad road = roads().front();
    const Screen list = road.open();
    const QString file = QDir(setting("g2b.datapath")).filePath("sent/c0015b_client.g2b");
    writeFile(file, draftOf(list, road));
    QFile written(file);
    ASSERT_TRUE(written.open(QFile::ReadWrite));
    written.setFileTime(QDateTime({2026, 3, 2}, {9, 15}), QFile::FileModificationTime);
    written.close();

    script().expectMessage("Carina još nije odgovorila na poruku CC015B poslanu 02.03.2026. u 09:15");
    list.press(road.button);
    EXPECT_TRUE(customs->accepted.isEmpty());
}

// The same on the road of a declaration: the receipts of two declarations are lost, and customs refuses one of them
// under its id with a refusal that names neither. It refuses neither, also once that one went again and the receipt
// of the repeat was lost too.
TEST_P(Receipts, ARefusalUnderAnUnknownIdReachesNeitherDeclarationAlsoAfterARepeat) {
    const Screen list = sampleTransit.open(*office);
    const QString first = list.cell("LRN");
    script().expectMessage("Prijava ima 3 imenovanja");
    list.press("cmdclone").press("cmdsave").close();
    const QString second = list.cell("LRN");
    ASSERT_NE(second, first);
    const auto pressOn = [&](const QString& lrn) {
        return [&list, lrn] { list.select("LRN", lrn).press(sampleTransit.button); };
    };
    loseTheReceiptOf(pressOn(first));
    sandbox::Submission refused = taken("CC015B");
    loseTheReceiptOf(pressOn(second));
    refused.lrn.clear();
    answer(refused, "CC016A");
    list.press("cmdreloadg2b");
    list.press("cmdreloadg2b");
    repeatAndLoseTheReceipt(pressOn(first));
    ASSERT_EQ(held("CC015B"), 2);

    for (const QString& lrn : {first, second}) {
        SCOPED_TRACE(lrn.toStdString());
        EXPECT_NE(select(gdhead).where(equals(gdhead.locrefnum, lrn)).first(db()).value()[gdhead.custstatcode], "016");
        script().expectMessage("možda odgovor na poruku CC015B");
        pressOn(lrn)();
    }
    // The newest: the sample office keeps a refusal of its own.
    const Record refusal =
        select(g2bmsg).where(equals(g2bmsg.doctype, "CC016")).orderByDescending(g2bmsg.uq_id).first(db()).value();
    EXPECT_EQ(refusal[g2bmsg.g2bstatus], "BEZ DOKUMENTA");
    EXPECT_EQ(held("CC015B"), 2);
}

} // namespace
} // namespace vestar
