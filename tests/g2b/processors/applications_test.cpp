/*
 * Runs messages of each customs application through its processor and checks what they leave
 * behind: the row in `g2bmsg`, and the number and status of the document concerned. A test puts a
 * Declaration straight into its table, then sends, reads or receives messages, and reads the
 * columns back from the database. lastStored() means the newest row, so its checks must directly
 * follow the call that they are about. Several tests are one long story in which a status builds
 * on the messages before it.
 */
#include "g2b/exchange/sender.h"
#include "g2b/processors/status.h"
#include "processing.h"

namespace vestar::processing {
namespace {

struct Processors : testing::Test {
    Office office{{.module = installLeastModules}};
};

/// The LRN of the sample messages that ends in this digit.
QString lrn(int digit) {
    // Takes a single digit: lrn(2) is "4718205936326ZG0000902", while a number of two digits would
    // make it one character too long.
    return "4718205936326ZG000090" + QString::number(digit);
}

// Agrees field by field with the defaults of intrastatOf(): HR and 58310274961 make up
// `psipartytin`, and 2026-02 is split into `refperyear` and `refpermonth`.
const QString reportingData =
    "<Envelope><Header><FlowOfGoods>1</FlowOfGoods><PSI><ct:PSIId><ct:PSICountryCode>HR</ct:PSICountryCode>"
    "<ct:PSININumber>58310274961</ct:PSININumber></ct:PSIId></PSI><ReferencePeriod>2026-02</ReferencePeriod>"
    "<ReportType>I</ReportType></Header></Envelope>";

// Each call inserts a row. `differences` replace the defaults, so a test can make a form that
// fails to match in one field.
Declaration intrastatOf(const QString& number, const Record& differences = {}) {
    Record values{{"declrefnum", number}, {"goodsflowdir", "1"}, {"psipartytin", "HR58310274961"},
                  {"refperyear", "2026"}, {"refpermonth", "02"}, {"typeofdecl", "I"}};
    return {intrastats, values.merge(differences)};
}

TEST_F(Processors, EachApplicationWritesItsNumberIntoItsOwnModule) {
    // All five documents are inserted here, before the first message arrives. The last one expects
    // an empty status: CC348A brings its document an MRN but no status.
    const struct {
        const char* kind;
        Declaration document;
        const char* mrn;
        const char* status;
    } cases[] = {{"CC428A", {imports, {{"locrefnum", lrn(2)}}}, "26HR07017340009026", "428"},
                 {"CC528A", {aesgdhead, {{"locrefnum", lrn(3)}}}, "26HR07017320009032", "528"},
                 {"CC628A", {ecsgdhead, {{"locrefnum", lrn(4)}}}, "26HR04003760009041", "628"},
                 {"CC328A", {icsgdhead, {{"locrefnum", lrn(5)}}}, "26HR04003770009050", "328"},
                 {"CC348A", {icsgdarr, {{"locrefnum", "4718205936326PZG000906"}}}, "26HR04003780009060", ""}};
    for (const auto& [kind, document, mrn, status] : cases) {
        SCOPED_TRACE(kind);
        // The same message for another trader is stored but must not touch the document. It has a
        // DocUuid of its own, so the sample received after it is still new.
        EXPECT_EQ(receive(kind, {{"TraderId", "99999999999"}, {"DocUuid", "stranger"}}), Stored::Now);
        EXPECT_EQ(lastStored()[g2bmsg.g2bstatus], "DRUGI TRGOVAC");
        EXPECT_EQ(document["movrefnum"], "");
        EXPECT_EQ(receive(kind), Stored::Now);
        EXPECT_EQ(document["movrefnum"], mrn);
        EXPECT_EQ(document.status(), status);
    }
}

TEST_F(Processors, EverySampleIsStoredThoughNoDeclarationIsFound) {
    for (const QString& kind : sampleMessageKinds()) {
        SCOPED_TRACE(kind.toStdString());
        ASSERT_EQ(receive(kind), Stored::Now);
        EXPECT_EQ(lastStored()[g2bmsg.doctype], kind.left(5));
        EXPECT_NE(lastStored()[g2bmsg.msgname], "");
        EXPECT_EQ(lastStored()[g2bmsg.g2bstatus], "BEZ DOKUMENTA");
    }
}

TEST_F(Processors, DeclarationThatCannotBeSavedFailsTheMessageWithoutADialog) {
    const Declaration declaration(aesgdhead, {{"locrefnum", lrn(3)}});
    // Lets the declaration be found and refuses only the writing of its MRN. The error must reach
    // the caller with its text; no message is scripted, since no dialog may open.
    db().execute(
        Sql("CREATE TRIGGER refuse BEFORE UPDATE OF movrefnum ON aesgdhead BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    expectLoggedError("disk");
    EXPECT_THAT(errorOf([] { receive("CC528A"); }), Holds("disk"));
}

// A kind is named with its version or without it, as "CC015B" or "CC015", wherever messages are picked by their kind.
TEST(MessageKinds, ALongOrAShortNamePicksTheStoredKind) {
    Cursor messages(g2bmsg);
    // The first element names std::pair so that the type of the braced list can be deduced; the
    // others are converted to it.
    for (const auto& [kind, id] : {std::pair{"CC015", "prijava"}, {"CC013", "izmjena"}, {"CC014", "poništenje"}})
        messages.append({{g2bmsg.doctype.name, kind}, {g2bmsg.docuuid.name, id}});
    EXPECT_THAT(docUuidsOf(messages, {"CC015B", "CC013"}), testing::ElementsAre("prijava", "izmjena"));
    EXPECT_THAT(docUuidsOf(messages, {"CC014A"}), testing::ElementsAre("poništenje"));
}

TEST(Precedence, DiffersByApplication) {
    // Each row holds the application, the current status, the arriving one and the result. With
    // NTA.HR, 013 replaces 028 but not 029, and an empty arrival leaves 015 as it is.
    const std::array<const char*, 4> cases[] = {
        {"NTA.HR", "028", "013", "013"},  {"NTA.HR", "029", "013", "029"},  {"NTA.HR", "917", "015", "015"},
        {"NTA.HR", "015", "", "015"},     {"NAIA.HR", "429", "409", "409"}, {"NAIA.HR", "428", "401", "428"},
        {"NAIA.HR", "451", "429", "451"}, {"NECA.HR", "529", "599", "599"}, {"NECA.HR", "528", "055", "528"},
        {"NECA.HR", "560", "055", "055"}, {"NECA.HR", "583", "582", "583"}, {"NICA.HR", "328", "906", "328"},
        {"NICA.HR", "351", "304", "351"}, {"ISA.HR", "906", "001", "001"}};
    for (const auto& [appId, current, arriving, result] : cases)
        EXPECT_EQ(calcStat(findApplication(appId)->precedence, current, arriving), result)
            << current << '+' << arriving;
}

TEST_F(Processors, ImportSendsLeaveTheStatusExceptTheFulfilment) {
    const Declaration declaration(imports, {{"locrefnum", lrn(2)}});
    Outgoing{"NAIA.HR", "CC415A"}.send(declaration);
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], lrn(2));
    EXPECT_EQ(declaration.status(), "");

    // "msg-CC415A" is the identification that document() wrote into the message sent above, whose
    // id defaults to its kind.
    receive("CC406A", {{"OriginalMessageIdentification", "msg-CC415A"}});
    EXPECT_EQ(declaration.status(), "406");

    receive("CC428A");
    receive("CC404A");
    receive("DM401A");
    EXPECT_EQ(lastStored()[g2bmsg.msgsend] + ' ' + lastStored()[g2bmsg.msgrcp], "NAIA.HR VESTAR");

    // Must come after CC428A, which gave the declaration the MRN copied here. `pcguid` ties the
    // fulfilment to its declaration, and it is the declaration that the sent message is stored
    // under and whose status moves to 423.
    const Declaration fulfilment(fulfilments,
                                 {{"movrefnum", declaration["movrefnum"]}, {"pcguid", declaration["cguid"]}});
    Outgoing{"NAIA.HR", "CC423A"}.send(fulfilment);
    EXPECT_EQ(lastStored()[g2bmsg.corid], declaration["cguid"]);
    EXPECT_EQ(declaration.status(), "423");
}

TEST_F(Processors, SentFileMovesTheStatusAtItsSecondReading) {
    // A file comes without the key of its declaration, so its content has to name the LRN.
    const std::pair<Outgoing, Declaration> cases[] = {
        {{"NAIA.HR", "CC415A", references(lrn(2))}, {imports, {{"locrefnum", lrn(2)}}}},
        {{"NECA.HR", "CC615A", references(lrn(4))}, {ecsgdhead, {{"locrefnum", lrn(4)}}}}};
    for (const auto& [file, declaration] : cases) {
        EXPECT_EQ(file.readAsFile(), Stored::Now);
        EXPECT_EQ(declaration.status(), "");
        // Reading the same file again stores nothing new, yet this is when the status moves:
        // mid(2, 3) of "CC415A" is "415".
        EXPECT_EQ(file.readAsFile(), Stored::Before);
        EXPECT_EQ(declaration.status(), file.kind.mid(2, 3));
    }
}

TEST_F(Processors, GrantedCancellationReplacesAFinalStatus) {
    const std::pair<QString, Declaration> cases[] = {
        {"CC409A", {imports, {{"movrefnum", "26HR07017340009026"}, {"custstatcode", "451"}}}},
        {"CC509A", {aesgdhead, {{"movrefnum", "26HR07017320009032"}, {"custstatcode", "599"}}}}};
    for (const auto& [kind, declaration] : cases) {
        const QString before = declaration.status();
        // The refusal has its own DocUuid, so the unchanged sample that follows is a different
        // message and can still grant the cancellation.
        receive(kind, {{"CancellationDecision", "0"}, {"DocUuid", "refused"}});
        EXPECT_EQ(declaration.status(), before);
        receive(kind);
        EXPECT_EQ(declaration.status(), kind.mid(2, 3));
    }
}

TEST_F(Processors, IntrastatIsMatchedByItsReportingData) {
    const Declaration declaration = intrastatOf("2026-0007");
    // Each of these differs from the declaration in one field of the reporting data, so a match
    // that overlooked that field could pick the wrong form.
    const Declaration others[] = {intrastatOf("a", {{"goodsflowdir", "2"}}),
                                  intrastatOf("b", {{"psipartytin", "HR47182059363"}}),
                                  intrastatOf("c", {{"refperyear", "2025"}}), intrastatOf("d", {{"refpermonth", "03"}}),
                                  intrastatOf("e", {{"typeofdecl", "N"}})};

    Outgoing{"ISA.HR", "IR001A", reportingData, "file"}.readAsFile();
    EXPECT_EQ(lastStored()[g2bmsg.corid], declaration["cguid"]);
    EXPECT_EQ(declaration.status(), "001");

    receive("IR906A");
    EXPECT_EQ(declaration.status(), "906");
    Outgoing{"ISA.HR", "IR001A", reportingData, "corrected"}.send(declaration);
    EXPECT_EQ(declaration.status(), "001");

    receive("IR905A");
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], "2026-0007");
    EXPECT_EQ(declaration["regrefnum"], "26HR0000418273");
    // Names the first message by its TraderMsgId. The declaration is found through it, but its
    // status stays at the later 905.
    receive("CC917A", {{"AppId", "ISA.HR"}, {"TraderMsgId", "file"}});
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], "2026-0007");
    EXPECT_EQ(declaration.status(), "905");
    for (const Declaration& other : others)
        EXPECT_EQ(other.status() + other["regrefnum"], "");
}

TEST_F(Processors, AnExportSendMovesTheStatusOnlyWhenItNamesTheMrn) {
    const QString mrn = "26HR07017320009032";
    const Declaration declaration(aesgdhead, {{"locrefnum", lrn(3)}, {"movrefnum", mrn}});
    // The ids "first" and "second" keep the two CC515A messages apart, as the default id would be
    // the same for both. This one names another LRN and no MRN: the row takes its LRN from the
    // declaration passed to send(), and the status stays empty.
    Outgoing{"NECA.HR", "CC515A", references("other"), "first"}.send(declaration);
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], lrn(3));
    EXPECT_EQ(lastStored()[g2bmsg.corid], declaration["cguid"]);
    EXPECT_EQ(declaration.status(), "");

    const Declaration arrival(ecsgdarr, {{"locrefnum", lrn(3)}});
    // Names the declaration's LRN and MRN but is sent for the arrival, so it belongs to the
    // arrival and leaves the declaration alone.
    Outgoing{"NECA.HR", "CC507A", references(lrn(3), mrn)}.send(arrival);
    EXPECT_EQ(lastStored()[g2bmsg.corid], arrival["cguid"]);
    EXPECT_EQ(declaration.status(), "");

    Outgoing{"NECA.HR", "CC515A", references(lrn(3), mrn), "second"}.send(declaration);
    EXPECT_EQ(declaration.status(), "515");
}

TEST_F(Processors, ExportAnswerAndXmlError) {
    const Declaration declaration(aesgdhead, {{"movrefnum", "26HR07017320009032"}, {"custstatcode", "582"}});
    const Declaration answer(aesgdmrp, {{"movrefnum", "26HR07017320009032"}, {"pcguid", declaration["cguid"]}});
    Outgoing{"NECA.HR", "CC583A"}.send(answer);
    EXPECT_EQ(lastStored()[g2bmsg.movrefnum], "26HR07017320009032");
    EXPECT_EQ(lastStored()[g2bmsg.corid], declaration["cguid"]);
    // Unlike the import fulfilment, this answer is stored under its declaration without moving the
    // status.
    EXPECT_EQ(declaration.status(), "582");

    const auto processor = makeMsgProcessor("NECA.HR");
    // Replaces the trader's number wherever it occurs in the text. The processor is called
    // directly because receive() would choose one by the AppId in the sample.
    const QString stranger =
        sampleMessage("CC917A", {{"TraderMsgId", "stranger"}}).replace("47182059363", "99999999999");
    EXPECT_EQ(processor->procG2bRecvMsg(stranger, {}), Stored::Now);
    EXPECT_EQ(lastStored()[g2bmsg.g2bstatus], "DRUGI TRGOVAC");
    EXPECT_EQ(processor->procG2bRecvMsg(sampleMessage("CC917A"), {}), Stored::Now);
    EXPECT_EQ(lastStored()[g2bmsg.g2bstatus], "BEZ DOKUMENTA");
}

TEST_F(Processors, EntrySummaryRepliesHaveTheirOwnForms) {
    const Declaration declaration(icsgdhead, {{"locrefnum", lrn(5)}});
    receive("CC328A");
    EXPECT_EQ(lastStored()[g2bmsg.dateofprep], QDate(2026, 3, 16));
    EXPECT_EQ(lastStored()[g2bmsg.timeofprep], "22:40");
    EXPECT_EQ(lastStored()[g2bmsg.msgtype], "CC328A");

    receive("CC304A");
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], lrn(5));
    EXPECT_EQ(declaration.status(), "304");

    receive("CC906B");
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], lrn(5));
    EXPECT_EQ(lastStored()[g2bmsg.movrefnum], "26HR04003770009050");

    const Declaration arrival(icsgdarr, {{"locrefnum", "4718205936326PZG000906"}});
    Outgoing{"NICA.HR", "CC347A"}.send(arrival);
    EXPECT_EQ(lastStored()[g2bmsg.corid], arrival["cguid"]);
    // CC349A gives the arrival no MRN, whereas CC348A does.
    receive("CC349A");
    EXPECT_EQ(arrival["movrefnum"], "");
}

} // namespace
} // namespace vestar::processing
