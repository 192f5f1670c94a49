/*
 * Checks how transit messages are stored and how they move the status of a declaration. A test
 * sends or receives messages by kind, then reads back the stored g2bmsg row and the declaration. A
 * message finds its declaration by LRN, by an MRN that an acceptance has supplied, or through an
 * earlier message it answers, so the order of calls inside a test matters. The Stored result tells
 * a new message from a repeat and from one that was not stored.
 */
#include "processing.h"
#include "transit/declaration/tables.h"

namespace vestar::processing {
namespace {

// The movement of the sample messages.
const QString lrn = "4718205936326ZG0000901";
const QString mrn = "26HR07017310009015";

// Members are built in the order they stand, so the office exists before the declarations and the
// message. The LRN of other differs from lrn only in its last digit, which exposes a match that is
// too loose.
struct TransitProcessor : testing::Test {
    Office office{{.module = installLeastModules}};
    Declaration other{gdhead, {{"locrefnum", "4718205936326ZG0000900"}}};
    Declaration declaration{gdhead, {{"locrefnum", lrn}}};
    Outgoing cc015{"NTA.HR", "CC015B", references(lrn)};
};

TEST_F(TransitProcessor, SentDeclarationIsStoredWithTheServicesReceipt) {
    EXPECT_EQ(cc015.send(declaration), Stored::Now);

    const Record row = lastStored();
    EXPECT_EQ(row[g2bmsg.doctype], "CC015");
    EXPECT_EQ(row[g2bmsg.locrefnum], lrn);
    EXPECT_EQ(row[g2bmsg.corid], declaration["cguid"]);
    EXPECT_EQ(row[g2bmsg.docuuid], "uuid-CC015B");
    EXPECT_EQ(row[g2bmsg.rcvtstmp], QDateTime({2026, 3, 2}, {10, 13, 12}));
    // The sender equals the first eleven digits of the LRN, without the HR prefix that the
    // recipient of a CC028A carries.
    EXPECT_EQ(row[g2bmsg.msgsend], "47182059363");
    EXPECT_EQ(row[g2bmsg.msgrcp], "NTA.HR");
    EXPECT_EQ(row[g2bmsg.respcode], "ZAPRIMLJEN");
    EXPECT_EQ(row[g2bmsg.g2bdata], cc015.document());
    EXPECT_EQ(row[g2bmsg.respdata], cc015.receipt());
    // A receipt alone gives no status, even when it says ZAPRIMLJEN.
    EXPECT_EQ(declaration.status(), "");
}

TEST_F(TransitProcessor, AcceptanceGivesTheMrnAndIsStoredOnce) {
    EXPECT_EQ(receive("CC028A"), Stored::Now);
    EXPECT_EQ(declaration["movrefnum"], mrn);
    EXPECT_EQ(declaration.status(), "028");
    // The joined text is empty only if both parts are, so the neighbouring declaration got neither
    // an MRN nor a status.
    EXPECT_EQ(other["movrefnum"] + other.status(), "");

    EXPECT_EQ(receive("CC028A", {}, "uuid-CC015B"), Stored::Before);
    const Record row = lastStored();
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(row[g2bmsg.corid], "uuid-CC015B");
    EXPECT_THAT(row[g2bmsg.msgname], Holds("MRN"));
    EXPECT_EQ(row[g2bmsg.msgtype], "CC028A");
    EXPECT_EQ(row[g2bmsg.dateofprep], QDate(2026, 3, 2));
    EXPECT_EQ(row[g2bmsg.msgrcp], "HR47182059363");
    EXPECT_TRUE(row[g2bmsg.signed_] && row[g2bmsg.sent] && row[g2bmsg.accepted]);
}

TEST_F(TransitProcessor, RepliesMoveTheStatusByPrecedence) {
    // The steps build on each other: each status is what holds after all messages so far. CC016A
    // gives 016 at first but cannot replace 028 later. Precedence does not follow the numbers,
    // since 055 replaces 060 and 029 replaces 055.
    const std::pair<const char*, const char*> steps[] = {
        {"CC016A", "016"}, {"CC028A", "028"}, {"CC016A", "028"}, {"CC060A", "060"}, {"CC055A", "055"},
        {"CC029B", "029"}, {"CC004A", "029"}, {"DM101A", "029"}, {"CC140A", "140"}, {"CC035A", "035"},
        {"CC019A", "035"}, {"CC045A", "045"}, {"CC029B", "045"}};
    for (const auto& [kind, status] : steps) {
        receive(kind);
        EXPECT_EQ(declaration.status(), status) << "after " << kind;
    }
    // The write-off names only the MRN, and follows an accompanying document that has no LRN either.
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], lrn);
}

TEST_F(TransitProcessor, OnlyAGrantedCancellationChangesTheStatus) {
    receive("CC028A");
    receive("CC045A");
    // The separate DocUuid keeps this refusal from being taken for the same message as the next
    // CC009A.
    EXPECT_EQ(receive("CC009A", {{"CancellationDecision", "0"}, {"DocUuid", "refused"}}), Stored::Now);
    EXPECT_EQ(declaration.status(), "045");

    // The decision is 0 here as well, but a cancellation started by customs counts regardless, so
    // 045 becomes 009.
    receive("CC009A", {{"CancellationDecision", "0"}, {"CancellationInitiatedByCustoms", "1"}});
    EXPECT_EQ(declaration.status(), "009");
}

TEST_F(TransitProcessor, OnlyAnAcceptedRequestChangesTheStatus) {
    receive("CC028A");
    Outgoing{"NTA.HR", "CC014A", references({}, mrn), "first"}.send(declaration, false);
    EXPECT_EQ(lastStored()[g2bmsg.respcode], "ODBIJEN");
    EXPECT_EQ(lastStored()[g2bmsg.respdata], "<Fault/>");
    // The request quotes only the MRN; the LRN can be filled in because the CC028A before it tied
    // the two together.
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], lrn);
    EXPECT_EQ(declaration.status(), "028");

    Outgoing{"NTA.HR", "CC014A", references({}, mrn), "second"}.send(declaration);
    EXPECT_EQ(declaration.status(), "014");

    // The arrival is a separate document with the same MRN. The message row points to the arrival,
    // while the status moves on the transit declaration.
    const Declaration arrival(arrivals, {{"movrefnum", mrn}});
    Outgoing{"NTA.HR", "CC007A", references({}, mrn)}.send(arrival);
    EXPECT_EQ(lastStored()[g2bmsg.corid], arrival["cguid"]);
    EXPECT_EQ(declaration.status(), "007");
}

TEST_F(TransitProcessor, ErrorsFindTheDeclarationThroughWhatTheyAnswer) {
    const Replacements rejected{{"TraderMsgId", "CC015B"}};
    // Queries afresh on each call, because the row changes during the test and is not always the
    // last one stored. A CC917 must be stored before the first call.
    const auto rejection = [] { return select(g2bmsg).where(equals(g2bmsg.doctype, "CC917")).first(db()).value(); };
    EXPECT_EQ(receive("CC917A", rejected), Stored::Now);
    EXPECT_EQ(rejection()[g2bmsg.g2bstatus], "BEZ DOKUMENTA");
    EXPECT_EQ(receive("CC906A", {{"DocUuid", "stray"}}), Stored::Now);
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], "");
    EXPECT_EQ(lastStored()[g2bmsg.g2bstatus], "BEZ DOKUMENTA");

    cc015.send(declaration);
    receive("CC906A", {{"DocUuid", "quoting"}, {"OriginalMessageIdentification", "msg-CC015B"}});
    EXPECT_EQ(declaration.status(), "906");

    // Read again once its document is there, it is placed after all.
    EXPECT_EQ(receive("CC917A", rejected), Stored::Before);
    EXPECT_EQ(rejection()[g2bmsg.docuuid], "b4f08d3e-61c7-4a59-9e12-7d83c5a2f640");
    // Equals the LRN alone only when the BEZ DOKUMENTA mark has been cleared.
    EXPECT_EQ(rejection()[g2bmsg.locrefnum] + rejection()[g2bmsg.g2bstatus], lrn);
    // A message reported as Before can still move the status, here from 906 to 917.
    EXPECT_EQ(declaration.status(), "917");

    // With the quoted identification empty, the link comes from the uuid passed as the last
    // argument. 906 replaces 917 again, so neither error outranks the other.
    receive("CC906A", {{"OriginalMessageIdentification", ""}}, "uuid-CC015B");
    EXPECT_EQ(lastStored()[g2bmsg.locrefnum], lrn);
    EXPECT_EQ(declaration.status(), "906");
}

TEST_F(TransitProcessor, WhatIsNotOursIsKeptAsideAndChangesNothing) {
    const auto processor = makeMsgProcessor("nta.hr");
    for (const char* text : {"", "<b2g:B2GDocument", "<Envelope><Fault/></Envelope>"}) {
        EXPECT_EQ(processor->procG2bRecvMsg(text, {}), Stored::No);
        EXPECT_EQ(processor->procG2bSentMsg(text), Stored::No);
        EXPECT_EQ(processor->procG2bRespMsg(text), Stored::No);
    }
    EXPECT_EQ(storedCount(), 0);

    // The office is 47182059363: no trader, another one, or ours only in part.
    for (const char* trader : {"", "HR99999999999", "4718205936", "HR471820593639", "DE47182059363", "x47182059363"}) {
        SCOPED_TRACE(trader);
        // Trader and kind together make each DocUuid unique; otherwise later rounds could count as
        // repeats and not return Now.
        for (const char* kind : {"CC028A", "CC029B"})
            EXPECT_EQ(receive(kind, {{"TraderId", trader}, {"DocUuid", trader + QString(kind)}}), Stored::Now);
        EXPECT_EQ(lastStored()[g2bmsg.g2bstatus], "DRUGI TRGOVAC");
        EXPECT_EQ(lastStored()[g2bmsg.locrefnum] + lastStored()[g2bmsg.movrefnum], "");
        EXPECT_EQ(declaration["movrefnum"] + declaration.status(), "");
    }
    // A stranger's receipt is stored at once, whereas our own returns No until its sent file is
    // there.
    const QString strangersReceipt = cc015.receipt().replace("47182059363", "99999999999");
    EXPECT_EQ(processor->procG2bRespMsg(strangersReceipt), Stored::Now);
    EXPECT_EQ(lastStored()[g2bmsg.g2bstatus], "DRUGI TRGOVAC");

    // Someone else's movement that happens to quote our LRN.
    receive("CC029B");
    EXPECT_EQ(declaration["movrefnum"] + declaration.status(), "");

    for (const char* ours : {"HR47182059363", " 47182059363 "}) {
        receive("CC028A", {{"TraderId", ours}, {"DocUuid", ours}});
        EXPECT_EQ(declaration["movrefnum"], mrn) << ours;
        // On the second pass the MRN is already set, so this empty mark is what shows that the
        // number with spaces was accepted.
        EXPECT_EQ(lastStored()[g2bmsg.g2bstatus], "") << ours;
    }
}

TEST_F(TransitProcessor, ResponseFileWaitsForItsSentFile) {
    const auto processor = makeMsgProcessor("NTA.HR");
    EXPECT_EQ(processor->procG2bRespMsg(cc015.receipt()), Stored::No);
    EXPECT_EQ(cc015.readAsFile(), Stored::Now);
    EXPECT_EQ(processor->procG2bRespMsg(cc015.receipt()), Stored::Now);
    // The same receipt is recognised as a repeat even when it comes in through the call for
    // received messages.
    EXPECT_EQ(processor->procG2bRecvMsg(cc015.receipt(), {}), Stored::Before);
    EXPECT_EQ(cc015.readAsFile(), Stored::Before);

    // One row holds both the sent document and the receipt's data, and reading the sent file again
    // did not wipe the latter.
    const Record row = lastStored();
    EXPECT_EQ(row[g2bmsg.g2bstatus], "ZAPRIMLJEN");
    EXPECT_EQ(row[g2bmsg.docuuid], "uuid-CC015B");
    EXPECT_EQ(row[g2bmsg.g2bdata], cc015.document());
    EXPECT_EQ(declaration.status(), "");
}

TEST_F(TransitProcessor, StatusIsRebuiltFromTheStoredMessages) {
    const auto rebuilt = [&](const QString& knownMrn) {
        // Plants 051 first, so that a status returned afterwards must come from setG2bStat and not
        // from what was there before.
        writeTransitStatus({{"locrefnum", lrn}, {"movrefnum", ""}, {"custstatcode", "051"}});
        EXPECT_EQ(declaration.status(), "051");
        setG2bStat(lrn, knownMrn);
        return declaration.status();
    };
    EXPECT_EQ(rebuilt({}), "");
    cc015.send(declaration);
    // Rebuilding counts the sent CC015 and gives 015, though sending it leaves the status empty.
    EXPECT_EQ(rebuilt({}), "015");
    receive("CC028A");
    receive("CC029B");
    receive("CC009A", {{"CancellationDecision", "0"}, {"DocUuid", "refused"}});
    // The refused cancellation is stored too, but the rebuild passes over it and stays at 029.
    EXPECT_EQ(rebuilt(mrn), "029");
    receive("CC009A");
    EXPECT_EQ(rebuilt(mrn), "009");

    // CC028 stands for status 028, which ranks below 009 and is ignored until resetstatus lifts
    // the precedence rule.
    Record status{{"locrefnum", lrn}, {"movrefnum", mrn}, {"doctype", "CC028"}};
    writeTransitStatus(status);
    EXPECT_EQ(declaration.status(), "009");
    writeTransitStatus(status.set("resetstatus", true));
    EXPECT_EQ(declaration.status(), "028");
}

} // namespace
} // namespace vestar::processing
