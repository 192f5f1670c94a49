#include "framework/component/component.h"
#include "framework/context/app.h"
#include "g2b/exchange/card_setup.h"
#include "g2b/exchange/g2b_data.h"
#include "g2b/exchange/submission.h"
#include "messages.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/values/guid.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

struct Service : testing::Test {
    static bool refresh() { return fetchG2bMessages(transitApplication); }

    Office office;
    Customs customs{office};
};

TEST_F(Service, ADeclarationIsSignedSentAndStoredWithItsReceipt) {
    ASSERT_EQ(sendG2b(declaration()), SendOutcome::Accepted);

    ASSERT_THAT(storedKinds(), ElementsAre("CC015"));
    const Record row = storedMessages().first();
    EXPECT_TRUE(row[g2bmsg.accepted]);
    EXPECT_EQ(row[g2bmsg.docuuid], customs.lastMessage().docUuid);
    EXPECT_EQ(row[g2bmsg.g2bdata].toUtf8(), customs.lastMessage().document);
    EXPECT_THAT(row[g2bmsg.respdata], Holds("ReceiveTimestamp"));
    EXPECT_EQ(customs.lastMessage().message.text("BusinessHeader/Place"), "Čakovec & Đakovo");
    EXPECT_EQ(script().notices.last(), "Slanje dokumenta u G2B sustav završeno: poruka CC015B poslana je " +
                                           now().toString("dd.MM.yyyy. 'u' HH:mm") + " i G2B sustav ju je zaprimio.");
}

// The copies kept for whoever looks into a failure stop nothing, but the operator learns once that they are missing.
TEST_F(Service, CopiesThatCannotBeWrittenAreToldOnceAndTheDocumentStillGoes) {
    writeFile("plain-file", "");
    setSetting("g2b.tempfolder", QDir::current().filePath("plain-file"));
    expectLoggedError("Radna datoteka");
    script().expectMessage("Radna datoteka 'Sign_req_.xml' ne može se zapisati");
    EXPECT_EQ(sendG2b(declaration()), SendOutcome::Accepted);
    EXPECT_THAT(storedKinds(), ElementsAre("CC015"));
}

TEST_F(Service, ASendThatFailsIsToldAndStoredAsNotAccepted) {
    const struct {
        Reply reply;
        SendOutcome outcome;
        const char* told;
        const char* kept;
    } cases[] = {
        {Customs::fault("Nepoznat trgovac"), SendOutcome::Refused, "odbio dokument.\nNepoznat trgovac", "<env:Fault>"},
        {{"odgovor <b2g:B2GDocument><b2g:Res"}, SendOutcome::Refused, "nije potvrdio", "odgovor <b2g:B2GDocument>"},
        {{.manner = Reply::Manner::Drop}, SendOutcome::NotSent, "nije poslan", ""},
        {{.manner = Reply::Manner::Stall}, SendOutcome::NotSent, "na vrijeme", ""},
    };
    expectLoggedError("127.0.0.1");
    int lrn = 0;
    for (const auto& [reply, outcome, told, kept] : cases) {
        setSetting("g2b.timelimit", reply.manner == Reply::Manner::Stall ? "2" : "60");
        customs.spoilNext("sendDocument", reply);
        script().expectMessage(told);
        EXPECT_EQ(sendG2b(declaration(QString::number(++lrn))), outcome) << told;
        EXPECT_FALSE(storedMessages().last()[g2bmsg.accepted]) << told;
        EXPECT_THAT(storedMessages().last()[g2bmsg.respdata], Holds(kept));
    }
    EXPECT_EQ(storedKinds().size(), 4);
    EXPECT_FALSE(script().noticed("sustav završeno"));
}

TEST_F(Service, AMessageThatCustomsMayHoldIsNotSentAgainUntilItsRepliesTell) {
    const auto sends = [&] { return customs.calls.count("sendDocument"); };
    const auto signings = [] { return script().notices.count("Potpisujem dokument"); };
    expectLoggedError("127.0.0.1");
    setSetting("g2b.timelimit", "1");
    customs.acceptThenStall();
    script().expectMessage("ili odgovor nije stigao");
    EXPECT_EQ(sendG2b(declaration()), SendOutcome::NotSent);

    // Replies that could not be read are not replies awaited: nothing is asked and nothing goes.
    const qsizetype signed_ = signings();
    script().expectMessage("nisu mogli biti učitani");
    EXPECT_EQ(sendG2b(declaration()), SendOutcome::Withheld);
    EXPECT_EQ(signings(), signed_);

    // Answered, the same declaration is not sent again.
    customs.answerAgain();
    script().expectMessage("na nju je stigao odgovor: CC028A, CC029B.");
    EXPECT_EQ(sendG2b(declaration()), SendOutcome::Withheld);
    EXPECT_THAT(storedKinds(), ElementsAre("CC015", "CC028", "CC029"));
    EXPECT_EQ(sends(), 1);
    EXPECT_EQ(customs.accepted.size(), 1);
}

// Customs tells the office by telephone that it never got the declaration, whether or not it really did: the same
// signed message goes again, and customs ends up with one declaration either way.
TEST_F(Service, AnUnansweredMessageGoesAgainUnchangedOnlyWhenTheOperatorSaysCustomsNeverGotIt) {
    const auto sends = [&] { return customs.calls.count("sendDocument"); };
    const struct {
        const char* loss;
        std::function<void()> lose;
    } cases[] = {
        {"lost before customs kept it", [&] { customs.spoilNext("sendDocument", {.manner = Reply::Manner::Drop}); }},
        {"kept, its receipt lost", [&] { customs.acceptThenStall(); }},
    };
    expectLoggedError("127.0.0.1");
    setSetting("g2b.timelimit", "1");
    customs.answersByItself = false;
    int lrn = 0;
    for (const auto& [loss, lose] : cases) {
        const QString ref = QString::number(++lrn);
        const qint64 head = insertRow(db(), gdhead, {{gdhead.locrefnum, ref}});
        const QString guid = select(gdhead).where(equals(gdhead.uq_id, head)).first(db()).value()[gdhead.cguid];
        const auto press = [&] {
            OutgoingMessage message = declaration(ref);
            message.docObjId = {{gdhead.uq_id, head}};
            message.docGuid = guid;
            return sendG2b(message);
        };
        const Select attempts = select(g2bmsg).where(equals(g2bmsg.locrefnum, ref) && equals(g2bmsg.doctype, "CC015"));
        lose();
        script().expectMessage("ili odgovor nije stigao");
        EXPECT_EQ(press(), SendOutcome::NotSent) << loss;
        customs.answerAgain();
        const QString stored = attempts.first(db()).value()[g2bmsg.g2bdata];
        const qsizetype sent = sends();

        script().expectMessage("Ako je carina potvrdila da poruku nije zaprimila");
        EXPECT_EQ(press(), SendOutcome::Withheld) << loss;
        EXPECT_EQ(sends(), sent) << loss;

        const qsizetype signings = script().notices.count("Potpisujem dokument");
        script().answer("Ako je carina potvrdila da poruku nije zaprimila", "Da");
        EXPECT_EQ(press(), SendOutcome::Accepted) << loss;
        EXPECT_EQ(script().notices.count("Potpisujem dokument"), signings) << loss;
        EXPECT_EQ(customs.lastMessage().document, stored.toUtf8()) << loss;
        EXPECT_EQ(std::ranges::count(customs.accepted, ref, &sandbox::Submission::lrn), 1) << loss;
        const QList<Record> rows = attempts.rows(db());
        ASSERT_EQ(rows.size(), 1) << loss;
        EXPECT_TRUE(rows.first()[g2bmsg.accepted]) << loss;
        EXPECT_EQ(rows.first()[g2bmsg.docuuid], customs.lastMessage().docUuid) << loss;

        customs.answer(customs.lastMessage(), acceptance());
        EXPECT_TRUE(refresh()) << loss;
        EXPECT_EQ(select(gdhead).where(equals(gdhead.uq_id, head)).first(db()).value()[gdhead.movrefnum],
                  customs.lastMessage().mrn)
            << loss;
        EXPECT_EQ(select(g2bmsg).where(equals(g2bmsg.locrefnum, ref)).rows(db()).size(), 2) << loss;
    }
}

TEST_F(Service, AMessageThatCannotHaveArrivedOrWasRefusedIsSentAgainAtOnce) {
    const QString authorities = setting("g2b.authorities");
    expectLoggedError("127.0.0.1");
    const struct {
        const char* failure;
        std::function<void()> spoil;
        SendOutcome outcome;
    } cases[] = {
        {"unverified server", [&] { setSetting("g2b.authorities", sandbox::Credentials("strangers").authorityFile()); },
         SendOutcome::NotSent},
        {"fault", [&] { customs.spoilNext("sendDocument", Customs::fault("Nepoznat trgovac")); }, SendOutcome::Refused},
    };
    int lrn = 0;
    for (const auto& [failure, spoil, outcome] : cases) {
        spoil();
        script().expectMessage(outcome == SendOutcome::NotSent ? "nije poslan u G2B sustav.\nVeza" : "odbio");
        EXPECT_EQ(sendG2b(declaration(QString::number(++lrn))), outcome) << failure;
        setSetting("g2b.authorities", authorities);
        customs.calls.clear();
        EXPECT_EQ(sendG2b(declaration(QString::number(lrn))), SendOutcome::Accepted) << failure;
        EXPECT_EQ(customs.calls, QStringList{"sendDocument"}) << failure;
    }
}

TEST_F(Service, NothingLeavesUnsignedOrUnrecorded) {
    const Component gateway = doCompFactory("data", "factory", "g2bmsg");
    G2bSend send{.document = declaration().document, .appId = "NTA.HR", .isSigned = true};
    expectLoggedError("nije potpisan");
    script().expectMessage("nije potpisan");
    EXPECT_FALSE(gateway->execTask("SENDDOCUMENT", {}, &send));

    db().execute(Sql("DROP TABLE g2bmsg"));
    expectLoggedError("g2bmsg");
    script().expectMessage("nije poslan");
    EXPECT_EQ(sendG2b(declaration()), SendOutcome::NotSent);
    EXPECT_THAT(customs.calls, IsEmpty());
}

TEST_F(Service, ProductionDoesNotSignWithAnExpiredCertificate) {
    app().testMode = false;
    setNow(now().addYears(50));
    expectLoggedError("nije važeći");
    EXPECT_EQ(sendG2b(declaration()), SendOutcome::NotSigned);
    EXPECT_THAT(storedKinds(), IsEmpty());
    EXPECT_THAT(customs.calls, IsEmpty());
}

TEST_F(Service, AChangedDocumentIsRefusedAndARepeatedOneKeepsItsOneRow) {
    const auto gateway = makeController<G2bData>();
    G2bSend send{.document = declaration().document, .appId = "NTA.HR"};
    ASSERT_TRUE(gateway->execTask("SIGNDOCUMENT", {}, &send));
    G2bSend changed = send;
    changed.document.replace("Čakovec", "Varaždin");
    G2bSend emptied = send;
    emptied.document.replace(QRegularExpression("<SignatureValue>[^<]+"), "<SignatureValue>");
    expectLoggedError("Potpis dokumenta nije ispravan");
    for (G2bSend* refused : {&changed, &emptied}) {
        script().expectMessage("nije poslan u G2B sustav.\nPotpis dokumenta nije ispravan");
        EXPECT_FALSE(gateway->execTask("SENDDOCUMENT", {}, refused));
    }
    EXPECT_THAT(customs.calls, IsEmpty());
    EXPECT_THAT(storedKinds(), IsEmpty());

    EXPECT_TRUE(gateway->execTask("SENDDOCUMENT", {}, &send));
    EXPECT_TRUE(gateway->execTask("SENDDOCUMENT", {}, &send));
    ASSERT_THAT(storedKinds(), ElementsAre("CC015"));
    EXPECT_TRUE(storedMessages().first()[g2bmsg.accepted]);
    EXPECT_EQ(gateway->getLastTraderMsgDocUuid(), customs.lastMessage().docUuid);
    EXPECT_EQ(customs.calls.last(), "acknowledge");
}

TEST_F(Service, RepliesAreStoredByOneRefreshAndAcknowledgedByTheNext) {
    insertRow(db(), gdhead, {{gdhead.locrefnum, testLrn}});
    sendG2b(declaration());
    sandbox::Submission stranger = movement("9999999999926000000001");
    stranger.traderId = "99999999999";
    customs.answer(stranger, acceptance());
    const sandbox::Submission undeclared = movement("4718205936326000000077");
    customs.answer(undeclared, acceptance());

    EXPECT_TRUE(refresh());
    EXPECT_THAT(storedKinds(), ElementsAre("CC015", "CC028", "CC029", "CC028", "CC028"));
    EXPECT_EQ(storedMessages().value(2)[g2bmsg.corid], customs.lastMessage().docUuid);
    EXPECT_EQ(storedMessages().value(1)[g2bmsg.msgname], "Dodijeljen MRN");
    EXPECT_EQ(customs.unacknowledged(), 4);
    EXPECT_EQ(script().notices.last(),
              "Ove poruke carine spremljene su u G2B poruke, ali nisu upisane ni u jedan dokument:\n"
              "CC028A: poruka drugog trgovca (99999999999)\n"
              "CC028A LRN " +
                  undeclared.lrn + " MRN " + undeclared.mrn + ": dokument nije pronađen");

    script().notices.clear();
    EXPECT_TRUE(refresh());
    EXPECT_EQ(storedKinds().size(), 5);
    EXPECT_EQ(customs.unacknowledged(), 0);
    EXPECT_FALSE(script().noticed("nisu upisane"));
}

TEST_F(Service, TheDeclarationGetsItsMrnAndStatusWhichARefreshRebuilds) {
    OutgoingMessage message = declaration();
    const qint64 id = insertRow(db(), gdhead, {{gdhead.locrefnum, testLrn}});
    message.docObjId = {{gdhead.uq_id, id}};
    const auto head = [&] { return select(gdhead).first(db()).value(); };
    sendG2b(message);
    refresh();
    EXPECT_EQ(storedMessages().first()[g2bmsg.corid], head()[gdhead.cguid]);
    EXPECT_EQ(head()[gdhead.movrefnum], customs.lastMessage().mrn);
    EXPECT_EQ(head()[gdhead.custstatcode], "029");

    deleteRows(db(), g2bmsg, equals(g2bmsg.doctype, "CC029"));
    EXPECT_TRUE(doCompFactory("data", "factory", "g2bmsg")->execTask("SETG2BSTAT", head()));
    EXPECT_EQ(head()[gdhead.custstatcode], "028");
}

TEST_F(Service, TheTreeRestoresAnAcknowledgedReplyOfItsOwnSubmissionOnly) {
    sendG2b(declaration("4718205936326000000001"));
    sendG2b(declaration());
    refresh();
    refresh();
    deleteRows(db(), g2bmsg, equals(g2bmsg.doctype, "CC028"));

    EXPECT_TRUE(fetchG2bReplies({"", customs.lastMessage().docUuid}, "NTA.HR"));
    EXPECT_THAT(storedKinds(), ElementsAre("CC015", "CC015", "CC029", "CC029", "CC028"));
    EXPECT_EQ(storedMessages().last()[g2bmsg.locrefnum], testLrn);
}

TEST_F(Service, RepliesAreFetchedForEverySentMessageThoughSomeFail) {
    for (const char* lrn : {"4718205936326000000001", "4718205936326000000002", "4718205936326000000003"})
        sendG2b(declaration(lrn));
    QStringList sent;
    for (const sandbox::Submission& submission : customs.accepted)
        sent << submission.docUuid;
    expectLoggedError("127.0.0.1");
    expectLoggedError("Održavanje");

    // The replies of the first are not listed, and the first reply of the second does not come.
    customs.spoilNext("listMsgBox", {.manner = Reply::Manner::Drop});
    customs.spoilNext("getDocument", Customs::fault("Održavanje"));
    script().expectMessage("nisu mogli biti učitani za 2 od 3 poslanih poruka");
    EXPECT_FALSE(fetchG2bReplies(sent, "NTA.HR"));
    EXPECT_EQ(storedKinds().size(), 3 + 1 + 2);

    // Only what was stored before is acknowledged, and the first acknowledgement is lost.
    customs.spoilNext("acknowledge", {.manner = Reply::Manner::Drop});
    script().expectMessage("za 1 od 3 poslanih poruka");
    EXPECT_FALSE(fetchG2bReplies(sent, "NTA.HR"));
    EXPECT_EQ(storedKinds().size(), 3 + 6);
    EXPECT_EQ(customs.unacknowledged(), 6 - 2);

    EXPECT_TRUE(fetchG2bReplies(sent, "NTA.HR"));
    EXPECT_EQ(customs.unacknowledged(), 0);
    EXPECT_EQ(storedKinds().size(), 3 + 6);
}

TEST_F(Service, AFailedReadIsToldOnceAndLosesNothing) {
    for (const char* lrn : {"1", "2", "3"})
        customs.answer(movement(lrn), acceptance());
    const auto failing = [&](const char* operation, const Reply& reply) {
        customs.spoilNext(operation, reply);
        script().expectMessage("nisu mogli biti učitani");
        EXPECT_FALSE(refresh()) << operation;
        return storedKinds().size();
    };
    expectLoggedError("Održavanje");
    expectLoggedError("127.0.0.1");

    EXPECT_EQ(failing("listMsgBox", Customs::fault("Održavanje")), 0);
    customs.spoilNext("getDocument", Customs::fault("Održavanje"));
    EXPECT_EQ(failing("getDocument", {.manner = Reply::Manner::Drop}), 1);
    EXPECT_EQ(failing("acknowledge", {.manner = Reply::Manner::Drop}), 3);
    EXPECT_EQ(customs.unacknowledged(), 3);
    EXPECT_FALSE(script().noticed("Učitavanje poruka završeno"));

    EXPECT_TRUE(refresh());
    EXPECT_EQ(customs.unacknowledged(), 0);
}

// The service may give, for one id, another answer's document, as it is or damaged where it says nothing.
TEST_F(Service, ADocumentThatCarriesAnotherIdIsNeitherStoredNorAcknowledgedForTheIdAsked) {
    for (const char* lrn : {"1", "2", "3"})
        customs.answer(movement(lrn), acceptance());
    const QString asked = customs.inbox[0].docUuid, other = customs.inbox[1].docUuid;
    const struct {
        const char* name;
        QString carried;
    } cases[] = {{"the other answer's id", other},
                 {"an id that the service lists nowhere", getGuidString().mid(1, 36)}};
    expectLoggedError("vratio dokument");
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        const Sql all = "1 = 1";
        deleteRows(db(), g2bmsg, all);
        deleteRows(db(), g2blisted, all);
        for (auto& item : customs.inbox)
            item.acknowledged = false;
        const QString document = QString(customs.inbox[1].document).replace(other, given.carried);
        customs.spoilNext("getDocument", {sandbox::soapEnvelope([&](XmlWriter& xml) {
                              xml.group("types:getDocumentResponse", [&] { xml.addRaw(document); });
                          })});

        script().expectMessage("nisu mogli biti učitani (1 od 3 poruka)");
        EXPECT_FALSE(refresh());
        EXPECT_FALSE(select(g2blisted).where(equals(g2blisted.docuuid, asked)).exists(db()));
        EXPECT_EQ(storedKinds().size(), 2);

        EXPECT_TRUE(refresh());
        EXPECT_TRUE(refresh());
        EXPECT_EQ(customs.unacknowledged(), 0);
        for (const auto& item : customs.inbox)
            EXPECT_EQ(select(g2bmsg).where(equals(g2bmsg.docuuid, item.docUuid)).count(db()), 1)
                << qPrintable(item.docUuid);
    }
}

struct Card : testing::Test {
    static SendOutcome send() {
        static int lrn = 0;
        SendOutcome outcome{};
        withDialogs([&] { outcome = sendG2b(declaration(QString::number(++lrn))); });
        return outcome;
    }

    Office office;
    Customs customs{office, Customs::Pin::ToBeAsked};
};

TEST_F(Card, ThePinIsAskedUntilItIsRightAndThenOnlyAfterTheConnectionFailed) {
    expectLoggedError("PIN");
    office.onDialog([](Screen dialog) { dialog.fill("pin", "1234").press("Odustani"); });
    EXPECT_EQ(send(), SendOutcome::NotSigned);
    Customs::enterPin("97531");
    EXPECT_EQ(send(), SendOutcome::NotSigned);
    EXPECT_EQ(script().notices.last(), "Potpisivanje dokumenta nije uspjelo \nKartica nije prihvatila PIN.");
    EXPECT_THAT(customs.calls, IsEmpty());
    EXPECT_THAT(storedKinds(), IsEmpty());

    Customs::enterPin(" 1234 ");
    EXPECT_EQ(send(), SendOutcome::Accepted);
    EXPECT_EQ(send(), SendOutcome::Accepted);

    expectLoggedError("127.0.0.1");
    script().expectMessage("nisu mogli");
    customs.spoilNext("listMsgBox", {.manner = Reply::Manner::Drop});
    fetchG2bMessages(transitApplication);
    Customs::enterPin();
    EXPECT_EQ(send(), SendOutcome::Accepted);
}

// Esc on the PIN is the operator's own no, which is no fault of the program: the press tells that nothing was signed,
// and the error log has no entry of it.
TEST_F(Card, APinDeclinedWithEscIsToldAndNotLogged) {
    office.onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.caption(), "Unesite PIN");
        dialog.fill("pin", "1234").key("Esc");
    });
    EXPECT_EQ(send(), SendOutcome::NotSigned);
    EXPECT_EQ(script().notices.last(), "Potpisivanje dokumenta nije uspjelo \nPIN nije unesen.");
    EXPECT_THAT(customs.calls, IsEmpty());
    EXPECT_THAT(storedKinds(), IsEmpty());
}

TEST_F(Card, WithoutOneTheFoldersAreStillReadAndNothingIsSent) {
    app().config.setValue("g2b.service.PKCS11Dll", "");
    writeFile("G2B documents/sent/a.g2b", declaration().document.toUtf8());
    expectLoggedError("Ne mogu otvoriti PKCS11Storage");

    EXPECT_EQ(send(), SendOutcome::NotSigned);
    EXPECT_FALSE(fetchG2bMessages(transitApplication));
    EXPECT_EQ(script().notices.last(), "Ne mogu otvoriti PKCS11Storage");
    EXPECT_THAT(storedKinds(), ElementsAre("CC015"));
    EXPECT_THAT(customs.calls, IsEmpty());
}

TEST(Readers, TheOperatorChoosesOnlyWhenItIsNotClear) {
    const CardSlot empty{"Prazan"}, full{"Pun", true};
    EXPECT_EQ(chooseSlot({empty, full, empty}, CardRole::Client), 1);
    EXPECT_EQ(errorOf([] { chooseSlot({}, CardRole::Client); }), "Umetnite čitač");
    EXPECT_THAT(errorOf([&] { chooseSlot({empty}, CardRole::Signer); }), Holds("Umetnite karticu"));

    onDialog([](Screen dialog) { dialog.choose("reader", "Treći (token present)").press("Odaberi"); });
    withDialogs([&] { EXPECT_EQ(chooseSlot({full, empty, {"Treći", true}}, CardRole::Client), 2); });
    onDialog([](Screen dialog) { dialog.press("Odustani"); });
    withDialogs([&] {
        EXPECT_THAT(errorOf([&] { chooseSlot({full, full}, CardRole::Client); }), Holds("nije moguće odabrati"));
    });
}

} // namespace
} // namespace vestar
