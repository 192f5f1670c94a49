// Each road by which an operator sends a document to customs or to the inspectorate, pressed again and again with no
// fetch between; and documents whose messages share their references, with replies that come late.

#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/context/app.h"
#include "g2b/tables.h"
#include "import/declaration/tables.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "intrastat_form.h"
#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"
#include "platform/environment/clock.h"
#include "platform/settings/settings.h"
#include "support/customs.h"
#include "support/inspectorate.h"
#include "transit/arrival/tables.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

using sandbox::SanitaryService;

QString when(const QDateTime& moment) {
    return moment.toString("dd.MM.yyyy. 'u' HH:mm");
}

/// The services of one press.
struct Services {
    Customs& customs;
    SanitaryService& inspectorate;
};

struct Road {
    const char* name;
    OfficeOptions options;
    /// Stores the document and gives the screen that sends it.
    std::function<Screen(Office&, Services)> open;
    const char* button;
    const char* kind; ///< what reaches the service
    /// The amendment that goes once customs answered and the document was changed and saved: "" for none. Null for a
    /// kind that customs never answers.
    const char* next;
    /// Changes and saves the document so that it may go again; null where it may not.
    std::function<void(const Screen&)> change = {};
    /// Opens another screen that sends the same document, as a second workstation would; null where none does.
    std::function<Screen(Office&)> another = {};

    bool toInspectorate() const { return QString(kind) == "SAN"; }
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

Screen sampleTransitDeclaration(Office& office) {
    const QString lrn = select(gdhead).where(equals(gdhead.commrefnum, "UZ-5")).first(db()).value()[gdhead.locrefnum];
    return office.open("NCTS").select("LRN", lrn);
}

Screen transitDeclaration(Office& office, Services) {
    return sampleTransitDeclaration(office);
}

Screen arrival(Office& office, Services) {
    const Screen arrivals = office.open("Obavijesti o dolasku");
    arrivals.press("cmdnew").fill(gdarr.movrefnum, "26RS02109110008412").press("cmdsave").close();
    return arrivals;
}

/// Its arrival is sent and permitted first.
Screen unloadingRemarks(Office& office, Services services) {
    services.customs.answersByItself = true;
    const Screen editor = arrival(office, services).press("cmdexpg2b_ie007").press("cmdreloadg2b").press("cmdnew044");
    editor.press("cmdsave");
    services.customs.answersByItself = false;
    services.customs.accepted.clear();
    return editor;
}

Screen sampleImportDeclaration(Office& office) {
    const QString lrn =
        select(aisgdhead).where(equals(aisgdhead.comrefnum, "UV-2")).first(db()).value()[aisgdhead.locrefnum];
    return office.open("AIS - pregled").select("LRN", lrn);
}

Screen importDeclaration(Office& office, Services) {
    return sampleImportDeclaration(office);
}

Screen fulfilment(Office& office, Services) {
    insertRow(db(), carine, {{carine.offcode, "HR030007"}, {carine.tekst, "Zagreb - Jankomir"}});
    insertRow(db(), aisgdhead,
              {{aisgdhead.locrefnum, "26HRAIS0000000012"},
               {aisgdhead.decldate, QDate(2026, 12, 14)},
               {aisgdhead.movrefnum, "26HR030007I0001234"},
               {aisgdhead.impcustoffrefnum, "HR030007"},
               {aisgdhead.taxmethpay, "E"}});
    return office.open("AIS - pregled")
        .select("MRN", "26HR030007I0001234")
        .press("cmdnew423")
        .fill("ctlmrppaydefauthref", "OP-17")
        .press("cmdsave");
}

Screen intrastatForm(Office& office, Services) {
    storeIntrastatForm(10400_d);
    return office.open("Intrastat obrasci").select("Broj", "0000001");
}

/// The sample food request, made complete for the inspectorate.
Screen sanitaryRequest(Office& office, Services services) {
    prepareSanitarySubmission(services.inspectorate);
    return office.open("Sanitarni zahtjevi").select("Broj", "0000001");
}

/// Changes a field of the list's current document in its editor and saves it.
std::function<void(const Screen&)> edited(const char* field, const char* value) {
    return [=](const Screen& list) { list.press("cmdedit").fill(field, value).press("cmdsave").close(); };
}

const Road roads[] = {
    {"TransitDeclaration",
     {.rows = Rows::Sample},
     transitDeclaration,
     "cmdexpg2b_cc015",
     "CC015B",
     "CC013B",
     edited("declplace", "Sesvete"),
     sampleTransitDeclaration},
    {"Arrival",
     {},
     arrival,
     "cmdexpg2b_ie007",
     "CC007A",
     "",
     {},
     [](Office& office) { return office.open("Obavijesti o dolasku").select("MRN", "26RS02109110008412"); }},
    {"UnloadingRemarks",
     {},
     unloadingRemarks,
     "Ctrl+G",
     "CC044A",
     "",
     {},
     [](Office& office) { return office.open("Bilješke o istovaru").press("cmdedit"); }},
    {"ImportDeclaration",
     {.rows = Rows::Sample},
     importDeclaration,
     "cmdexpg2b_cc415",
     "CC415A",
     "CC413A",
     edited("ctlcomrefnum", "UV-9"),
     sampleImportDeclaration},
    {"Fulfilment",
     {},
     fulfilment,
     "cmdexpg2b_cc423",
     "CC423A",
     nullptr,
     [](const Screen& editor) { editor.fill("ctlmrppaydefauthref", "OP-18").press("cmdsave"); },
     [](Office& office) { return office.open("Ispunjenje uvjeta").press("cmdedit"); }},
    {"IntrastatForm",
     {.edition = "MIRDAN"},
     intrastatForm,
     "cmdexpg2b_ir001",
     "IR001A",
     "",
     [](const Screen&) {
         updateRows(db(), insthead, {{insthead.psiparty.city, "Varaždin"}}, equals(insthead.declrefnum, "0000001"));
     },
     [](Office& office) { return office.open("Intrastat obrasci").select("Broj", "0000001"); }},
    {"SanitaryRequest",
     {.rows = Rows::Sample},
     sanitaryRequest,
     "cmdexpg2bsan",
     "SAN",
     "",
     {},
     [](Office& office) { return office.open("Sanitarni zahtjevi").select("Broj", "0000001"); }},
};

struct Presses : testing::TestWithParam<Road> {
    const Road& road = GetParam();
    Office office{road.options};
    Customs customs{office};
    sandbox::Credentials credentials{"credentials"};
    SanitaryService inspectorate{credentials};
    Screen screen = road.open(office, {customs, inspectorate});

    Presses() { customs.answersByItself = false; }

    void press() const { pressOn(screen); }
    void pressOn(const Screen& sending) const {
        if (QString(road.button).startsWith("Ctrl+"))
            sending.key(road.button);
        else
            sending.press(road.button);
    }
    int received() const {
        return road.toInspectorate() ? int(inspectorate.received.size())
                                     : int(std::ranges::count(customs.accepted, road.kind, &sandbox::Submission::kind));
    }
    /// Customs answers the last message as it answers every one of its kind.
    void answer() {
        const sandbox::Submission last = customs.lastMessage();
        for (const sandbox::Answer& next : sandbox::answersTo(last))
            customs.answer(last, next);
    }
};

TEST_P(Presses, EachPressSendsOneMessageAndTellsItAndTheNextGoesOnFromTheAnswer) {
    const QDateTime before = now();
    press();
    // The message is told with the minute it went, which may have turned while it went.
    const QStringList went{when(before), when(now())};
    const auto toldAsGone = [&](const QString& prefix) {
        return testing::AnyOf(Holds(prefix + went[0]), Holds(prefix + went[1]));
    };
    ASSERT_EQ(received(), 1);
    // Still standing once the screen has read the document again.
    EXPECT_THAT(script().standing, toldAsGone(road.toInspectorate() ? "Zahtjev je poslan sanitarnoj inspekciji "
                                                                    : QString("poruka %1 poslana je ").arg(road.kind)));
    if (road.toInspectorate()) {
        EXPECT_EQ(screen.cell("GSI broj:"), "GSI-000001");
    } else {
        const QList<Record> sent =
            select(g2bmsg).where(equals(g2bmsg.tradermsgid, customs.lastMessage().traderMsgId)).rows(db());
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(sent.first()[g2bmsg.accepted]);
    }

    // Pressed again before any fetch: the answers are fetched first, and whatever came, the same message stays.
    customs.calls.clear();
    script().expectMessage(road.toInspectorate() ? "registriran pod brojem GSI-000001"
                           : road.next           ? "odgovor još se čeka"
                                                 : "Na poruke te vrste carina ne odgovara, pa se odgovor ne čeka.");
    press();
    EXPECT_EQ(received(), 1);
    ASSERT_FALSE(script().asked.isEmpty());
    EXPECT_THAT(script().asked.last().text,
                toldAsGone(road.toInspectorate() ? "poslan je sanitarnoj inspekciji " : "poslana je "));
    if (!road.toInspectorate()) {
        EXPECT_EQ(customs.calls.value(0), "listMsgBox");
        EXPECT_FALSE(customs.calls.contains("sendDocument"));
    }

    const qsizetype accepted = customs.accepted.size();
    if (road.next && !road.toInspectorate()) {
        // Answered, and unchanged since customs took it: nothing goes, not even an amendment now that it has an MRN.
        answer();
        script().expectMessage(*road.next ? QString("Carina je zaprimila poruku %1 poslanu").arg(road.kind)
                               : QString(road.kind) == "IR001A" ? QString("i registrirala obrazac pod brojem ")
                                                                : QString("na nju je stigao odgovor"));
        press();
        EXPECT_EQ(customs.accepted.size(), accepted);
        if (QString(road.kind) == "IR001A") {
            const QString number = select(insthead).first(db()).value()[insthead.regrefnum];
            EXPECT_THAT(script().asked.last().text, Holds("pod brojem " + number + ". Od tada se u obrascu"));
        }
    }
    if (road.change) {
        // Changed and saved since, it goes: as its amendment, or as a message of its own.
        road.change(screen);
        press();
        ASSERT_EQ(customs.accepted.size(), accepted + 1);
        EXPECT_EQ(customs.lastMessage().kind, road.next && *road.next ? road.next : road.kind);
    }
}

// A second press of the same document comes while the first one decided and signs or prepares its message: what may
// leave is stored under the document's lock only as the first press decided, so it finds the second one's message
// there, sends nothing, and tells what that message stands at.
TEST_P(Presses, TwoPressesAtOnceSendTheMessageOnce) {
    if (!road.another)
        GTEST_SKIP() << "no second screen sends it";
    const QString window = road.toInspectorate() ? "Zahtjev se šalje" : "Potpisujem dokument";
    bool secondPressed = false;
    script().whenNoticed = [&](const QString& notice) {
        if (notice.startsWith(window) && !std::exchange(secondPressed, true))
            pressOn(road.another(office));
    };
    script().expectMessage(road.toInspectorate() ? "registriran pod brojem GSI-000001"
                           : road.next           ? "odgovor još se čeka"
                                                 : "Na poruke te vrste carina ne odgovara, pa se odgovor ne čeka.");
    press();
    script().whenNoticed = {};
    EXPECT_TRUE(secondPressed);
    EXPECT_EQ(received(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Presses, testing::ValuesIn(roads),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

/// Documents that share their references, and replies that come late: what is told of a message is what answers it.
struct Answers : testing::Test {
    std::optional<Office> office;
    std::optional<Customs> customs;
    sandbox::Credentials credentials{"credentials"};
    std::optional<SanitaryService> inspectorate;

    Screen open(const OfficeOptions& options, const std::function<Screen(Office&, Services)>& document) {
        office.emplace(options);
        customs.emplace(*office);
        inspectorate.emplace(credentials);
        customs->answersByItself = false;
        return document(*office, {*customs, *inspectorate});
    }
    /// The last message of the kind that customs took.
    sandbox::Submission taken(const QString& kind) const {
        const auto newestFirst = customs->accepted | std::views::reverse;
        const auto found = std::ranges::find(newestFirst, kind, &sandbox::Submission::kind);
        if (found == newestFirst.end())
            throw Error("Carina nije zaprimila poruku " + kind);
        return *found;
    }
    /// Customs answers it with the message of this kind, as it answers every one of its kind.
    void answer(const sandbox::Submission& to, const QString& kind) {
        customs->answer(to, *std::ranges::find(sandbox::conversation().at(to.kind), kind, &sandbox::Answer::kind));
    }
    qsizetype sent() const { return customs->accepted.size(); }
};

TEST_F(Answers, TheReleaseOfTheDeclarationIsNoAnswerToItsAmendment) {
    const Screen list = open({.rows = Rows::Sample}, transitDeclaration);
    const auto change = [&](const char* place) { edited("declplace", place)(list); };
    list.press("cmdexpg2b_cc015");
    answer(taken("CC015B"), "CC028A");
    list.press("cmdreloadg2b");
    change("Sesvete");
    list.press("cmdexpg2b_cc015");
    ASSERT_EQ(customs->lastMessage().kind, "CC013B");

    // Unanswered, the amendment is awaited: no other amendment is asked for.
    script().expectMessage("odgovor još se čeka");
    list.press("cmdexpg2b_cc015");
    EXPECT_THAT(script().asked.last().text, Holds("Poruka CC013B poslana je"));

    // The release that comes now answers the declaration: changed again, the document still waits for the CC004A.
    answer(taken("CC015B"), "CC029B");
    change("Dugo Selo");
    script().expectMessage("Poruka CC013B poslana je");
    list.press("cmdexpg2b_cc015");
    EXPECT_EQ(sent(), 2);

    answer(taken("CC013B"), "CC004A");
    list.press("cmdexpg2b_cc015");
    ASSERT_EQ(sent(), 3);
    EXPECT_EQ(customs->lastMessage().message.text("BusinessHeader/AmendmentPlace"), "Dugo Selo");
}

TEST_F(Answers, TheDeclarationAndItsFulfilmentAreEachToldTheirOwn) {
    const Screen list = open({.rows = Rows::Sample}, importDeclaration);
    const auto change = [&](const char* reference) { edited("ctlcomrefnum", reference)(list); };
    list.press("cmdexpg2b_cc415");
    answer(taken("CC415A"), "CC428A");
    list.press("cmdreloadg2b");
    change("P-2026/0899");
    list.press("cmdexpg2b_cc415");
    ASSERT_EQ(customs->lastMessage().kind, "CC413A");
    const Screen fulfilment = list.press("cmdnew423").fill("ctlmrppaydefauthref", "OP-17").press("cmdsave");
    fulfilment.press("cmdexpg2b_cc423");
    ASSERT_EQ(customs->lastMessage().kind, "CC423A");

    // The fulfilment that went after it is no newer message of the declaration.
    script().expectMessage("Poruka CC413A poslana je");
    list.press("cmdexpg2b_cc415");
    EXPECT_EQ(sent(), 3);

    // The amendment's answer is not the fulfilment's, nor does the fulfilment make the answered amendment go again.
    answer(taken("CC413A"), "CC404A");
    script().expectMessage("Poruka CC423A poslana je");
    fulfilment.press("cmdexpg2b_cc423");
    EXPECT_THAT(script().asked.last().text, testing::Not(Holds("CC404A")));
    script().expectMessage(
        "Izmjena nije poslana jer carina već ima sve što bi izmjena nosila: to je poslano porukom CC413A");
    list.press("cmdexpg2b_cc415");
    EXPECT_EQ(sent(), 3);

    // A second amendment, a fulfilment after it, and a third amendment that waits for the second's answer.
    change("P-2026/0900");
    list.press("cmdexpg2b_cc415");
    fulfilment.fill("ctlmrppaydefauthref", "OP-18").press("cmdsave").press("cmdexpg2b_cc423");
    ASSERT_EQ(sent(), 5);
    change("P-2026/0901");
    script().expectMessage("Poruka CC413A poslana je");
    list.press("cmdexpg2b_cc415");
    EXPECT_EQ(sent(), 5);
}

TEST_F(Answers, TheArrivalIsNotToldTheAnswerToItsUnloadingRemarks) {
    const Screen remarks = open({}, unloadingRemarks);
    remarks.key("Ctrl+G");
    answer(taken("CC044A"), "CC025A");
    remarks.close();
    const Screen arrivals = office->open("Obavijesti o dolasku").press("cmdreloadg2b");
    script().expectMessage("na nju je stigao odgovor: CC043A.\n");
    arrivals.press("cmdexpg2b_ie007");
    EXPECT_EQ(sent(), 1); // the unloading remarks alone since the arrival went
}

// Customs holds one arrival notification and one set of unloading remarks for each movement: once they are answered,
// a second document of the same movement goes only when the operator says so, and by default nothing goes.
TEST_F(Answers, ASecondArrivalOrSetOfUnloadingRemarksOfTheMovementIsAskedFirst) {
    Screen remarks = open({}, unloadingRemarks);
    remarks.key("Ctrl+G");
    answer(taken("CC044A"), "CC025A");
    remarks.close();
    const auto askedFirst = [&](const QString& held, const std::function<void()>& press) {
        const qsizetype before = sent();
        script().expectMessage(QString("Poruka %1 drugog dokumenta s istim MRN-om 26RS02109110008412").arg(held));
        press();
        EXPECT_EQ(sent(), before);
        ASSERT_FALSE(script().asked.isEmpty());
        const Question& asked = script().asked.last();
        EXPECT_THAT(asked.text, Holds("na nju je stigao odgovor"));
        EXPECT_EQ(asked.buttons.value(asked.defaultButton), " Ne ");
    };

    remarks = office->open("Obavijesti o dolasku").press("cmdreloadg2b").press("cmdnew044").press("cmdsave");
    askedFirst("CC044A", [&] { remarks.key("Ctrl+G"); });
    EXPECT_THAT(script().asked.last().text, Holds("imati napomene o istovaru tog prijevoza dvaput"));
    script().answer("Poslati ga ipak?", "Da");
    remarks.key("Ctrl+G");
    EXPECT_EQ(sent(), 2);
    remarks.close();

    const Screen second = arrival(*office, {*customs, *inspectorate});
    askedFirst("CC007A", [&] { second.press("cmdexpg2b_ie007"); });
    EXPECT_THAT(script().asked.last().text, Holds("imati obavijest o dolasku tog prijevoza dvaput"));
}

TEST_F(Answers, AFormSentAgainIsNotToldTheAnswerToTheFirst) {
    const Screen list = open({.edition = "MIRDAN"}, intrastatForm);
    list.press("cmdexpg2b_ir001");
    const sandbox::Submission first = customs->lastMessage();
    updateRows(db(), insthead, {{insthead.psiparty.city, "Varaždin"}}, equals(insthead.declrefnum, "0000001"));
    list.press("cmdexpg2b_ir001");
    ASSERT_EQ(sent(), 2);

    answer(first, "IR905A");
    script().expectMessage("odgovor još se čeka");
    list.press("cmdexpg2b_ir001");
    // Named as the notice of its sending named it.
    EXPECT_THAT(script().asked.last().text, Holds("Poruka IR001A poslana je"));
    EXPECT_TRUE(script().noticed("završeno: poruka IR001A poslana je"));
    EXPECT_EQ(sent(), 2);
}

} // namespace
} // namespace vestar
