/*
 * Sends declarations from the office's screens to a customs service run by the test, then checks
 * the messages it received and what its answers stored. The stored MRN decides what is sent: a
 * declaration as long as there is none, afterwards an amendment or a cancellation. Answers reach
 * the record only when they are fetched, so the order of sending, fetching, editing and saving
 * matters in these tests. The last tests cover the amount from which a guarantee needs an
 * authorisation code, when a code is accepted and who may keep the codes.
 */
#include "framework/context/app.h"
#include "g2b/tables.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "transit/authorisation/authorisation.h"
#include "transit/authorisation/tables.h"
#include "transit/declaration/declarations.h"

#include <QTest>

namespace vestar {
namespace {

// Writes straight to the database, past the editor, so that a test can set an MRN or an amount
// without an exchange with customs. The row is found by uq_id, so a record read earlier will do as
// head.
void change(const Record& head, const Record& values) {
    updateRows(db(), gdhead, values, equals(gdhead.uq_id, head[gdhead.uq_id]));
}

using MainRoad = BothEngines;
ON_BOTH_ENGINES(MainRoad);

TEST_P(MainRoad, ACopyIsChangedSavedSignedSentAndGetsItsMrn) {
    // This suite's fixture is not Declarations, so its static functions are reached by name.
    const auto newest = Declarations::newest;
    Office office{{.rows = Rows::Sample, .location = location()}};
    Customs customs{office, Customs::Pin::ToBeAsked};
    const Screen list = office.open("NCTS");
    script().expectMessage("Prijava ima 3 imenovanja");
    list.press("cmdclone").fill("idtrmdep", "ČK123-ŠŽ").press("cmdsave").close();
    const QString lrn = newest()[gdhead.locrefnum];
    // The copy must have its own LRN. The list then stands on the copy, not on UZ-5, and the
    // presses that follow act on it.
    ASSERT_NE(lrn, Declarations::sample("UZ-5")[gdhead.locrefnum]);
    ASSERT_EQ(list.cell("LRN"), lrn);

    // A wrong PIN must stop the message before anything reaches customs, so the list of calls, and
    // not just that of accepted messages, stays empty. The error is announced before the press
    // that logs it.
    Customs::enterPin("0000");
    expectLoggedError("PIN");
    list.press("cmdexpg2b_cc015");
    EXPECT_EQ(customs.calls, QStringList{});

    Customs::enterPin();
    list.press("cmdexpg2b_cc015");
    const sandbox::Submission sent = customs.lastMessage();
    EXPECT_EQ(sent.message.name(), "ns4:CC015B");
    EXPECT_EQ(sent.lrn, lrn);
    // The closing '<' makes the LRN the end of the element's text, so nothing may follow it.
    EXPECT_THAT(sent.document, Holds("<b2g:Description>c0015b_" + lrn.toUtf8() + '<'));
    EXPECT_EQ(sent.message.text("BusinessHeader/IdentityOfMeansOfTransportAtDepartureExpTrans"), "ČK123-ŠŽ");
    const QList<XmlElement> items = sent.message.children("GoodsItem");
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].text("GoodsDescription"), Declarations::itemsOf(newest()).first()[gditem.goodsdesc]);
    EXPECT_EQ(items[1].text("Packages/NumberOfPackages"), "200");
    EXPECT_EQ(sent.message.text("BusinessHeader/TotalGrossMass"), "19720");
    EXPECT_EQ(sent.message.text("BusinessHeader/ContainerisedIndicator"), "0");
    // Before the reload the message sent is the only one; the MRN, the status and the two answers
    // come with cmdreloadg2b.
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), QStringList{"CC015"});

    list.press("cmdreloadg2b");
    EXPECT_EQ(list.cell("MRN"), sent.mrn);
    EXPECT_EQ(list.cell("Status"), "029");
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), QStringList({"CC015", "CC028", "CC029"}));
    // Rows count from 0, so this is CC029, the last of the three.
    list.within("gridg2bmsg").select(2);
    const Screen viewer = list.press("cmdg2bmsgview");
    EXPECT_THAT(viewer.entries("tree").join(' '), Holds("CC029B"));
    viewer.close();
    const auto release = select(g2bmsg).where(equals(g2bmsg.movrefnum, sent.mrn) && equals(g2bmsg.doctype, "CC029"));
    const QString releaseText = release.first(db()).value()[g2bmsg.g2bdata];
    // Three items hold four Packages elements between them, so this also proves that an item with
    // several packages keeps them all.
    EXPECT_EQ(XmlDocument::fromText(releaseText).findAll("GoodsItem/Packages").size(), 4);

    // Answering Da is not enough here: the delete is refused with a message, and the newest
    // declaration is still the copy.
    script().answer("obrisati", "Da");
    script().expectMessage("može samo poništiti");
    list.press("cmddelete");
    EXPECT_EQ(newest()[gdhead.locrefnum], lrn);
}

// The members are initialised in this order, and each needs what stands before it: customs takes
// the office of the base class, and list finds its row by the LRN in unsent. That record is a
// snapshot taken before any send, so the tests can compare later states with it.
struct Sending : Declarations {
    Customs customs{office};
    const Record unsent = sample("UZ-5");
    const Screen list = office.open("NCTS").select("LRN", unsent[gdhead.locrefnum]);

    // The right button writes a draft where the left one sends. The click goes to the control
    // itself and runs inside withDialogs, since it can bring up a dialog.
    void rightClick(const char* button) const {
        withDialogs([&] { QTest::mouseClick(&list.control(button), Qt::RightButton); });
    }
};

TEST_F(Sending, TheStoredMrnDecidesBetweenDeclarationAmendmentAndCancellation) {
    // Without an MRN there is nothing to cancel, so customs gets no message.
    list.press("cmdexpg2b_ie014");
    EXPECT_TRUE(customs.accepted.isEmpty());

    list.press("cmdexpg2b_cc015").key("Ctrl+R");
    const QString mrn = customs.lastMessage().mrn;
    // The list does not show the MRN yet, but the next press is already refused because nothing
    // has changed since the send. The count of accepted messages therefore stays at 1.
    ASSERT_EQ(list.cell("MRN"), "");
    // Customs has it as it is: an amendment goes only once it is changed and saved.
    script().expectMessage("Od tada se u deklaraciji nije promijenilo ništa");
    list.press("cmdexpg2b_cc015");
    EXPECT_EQ(customs.accepted.size(), 1);
    // Once a change is saved, the same button sends an amendment that refers to the MRN customs
    // gave to the first message.
    list.press("cmdedit").fill("declplace", "Sesvete").press("cmdsave").close();
    list.press("cmdexpg2b_cc015");
    EXPECT_EQ(customs.lastMessage().kind, "CC013B");
    EXPECT_EQ(customs.lastMessage().message.text("BusinessHeader/DocumentReferenceNumber"), mrn);
    EXPECT_EQ(customs.lastMessage().message.text("CtlControl/AmendmentTypeFlag"), "0");

    // The close box and Esc leave the reason's window and send nothing, whatever was typed: a cancellation cannot be
    // taken back.
    const std::pair<const char*, std::function<void(const Screen&)>> leavings[] = {
        {"closed untouched", [](const Screen& reason) { reason.close(); }},
        {"closed once typed", [](const Screen& reason) { reason.fill("edreason", "Roba ostaje").close(); }},
        {"typed, erased and left by Esc",
         [](const Screen& reason) { reason.focus("edreason").type("x").key("Backspace, Esc"); }},
    };
    // Two messages have been accepted so far, the declaration and its amendment. After each way of
    // leaving the window the count must still be 2.
    for (const auto& [how, leave] : leavings) {
        SCOPED_TRACE(how);
        office.onDialog([&](Screen reason) {
            leave(reason);
            EXPECT_FALSE(reason.isOpen());
        });
        list.press("cmdexpg2b_ie014");
        EXPECT_EQ(customs.accepted.size(), 2);
    }
    // The ampersand checks that the reason is escaped on its way into the XML: read back from the
    // message, it equals the typed text.
    office.onDialog([](Screen reason) { reason.fill("edreason", "Roba ostaje & čeka").press("Snimi"); });
    list.press("cmdexpg2b_ie014").press("cmdreloadg2b");
    EXPECT_EQ(customs.accepted.size(), 3);
    EXPECT_EQ(customs.lastMessage().message.text("BusinessHeader/CancellationReason"), "Roba ostaje & čeka");
    EXPECT_EQ(list.cell("Status"), "009");
}

// One workstation sends while another edits the declaration: what customs answered refuses the other's save in its
// own words, until the declaration is read again; read again, the change goes as an amendment.
TEST_F(Sending, AnEditorReadBeforeTheSendSavesOnlyOnceItHasReadWhatCustomsAnswered) {
    // The editor is opened and changed before the send, so it still holds the record as it was
    // without an MRN. The send goes from the list and takes the stored place, not the typed one.
    const Screen editor = list.press("cmdedit").fill("declplace", "Zagreb B");
    list.press("cmdexpg2b_cc015").press("cmdreloadg2b");
    // sample reads the record again from the database, whereas unsent still has the values from
    // before the send.
    const QString mrn = sample("UZ-5")[gdhead.movrefnum];
    ASSERT_EQ(sample("UZ-5")[gdhead.custstatcode], "029");
    // Ne refuses the save: the database keeps the old place and the editor keeps the typed one.
    script().answer("Carina je u međuvremenu upisala MRN " + mrn + ".", "Ne");
    editor.press("cmdsave");
    EXPECT_EQ(sample("UZ-5")[gdhead.declplace], unsent[gdhead.declplace]);
    EXPECT_EQ(editor.text("declplace"), "Zagreb B") << "the refused edits stay";

    // Da reads the record again, which brings in the MRN and drops the typed place. The place
    // therefore has to be typed once more before the save that succeeds.
    script().answer("Carina je u međuvremenu upisala MRN " + mrn + ".", "Da");
    editor.press("cmdsave");
    EXPECT_EQ(editor.text("movrefnum"), mrn) << "read again, as chosen";
    EXPECT_EQ(editor.text("declplace"), unsent[gdhead.declplace]);
    editor.fill("declplace", "Zagreb B").press("cmdsave");
    EXPECT_EQ(sample("UZ-5")[gdhead.declplace], "Zagreb B");
    list.press("cmdexpg2b_cc015");
    EXPECT_EQ(customs.lastMessage().kind, "CC013B");
    EXPECT_EQ(customs.lastMessage().message.text("BusinessHeader/AmendmentPlace"), "Zagreb B");
}

// What the editor's own send stored, with the answers that it fetched first, is what the editor has read.
TEST_F(Sending, TheEditorsOwnSendShowsWhatItsAnswersStoredAndItsNextSaveGoes) {
    // Nothing is reloaded by hand here. The second send fetches the answer to the first, stores
    // the MRN and so goes as an amendment.
    const Screen editor = list.press("cmdedit").press("cmdexpg2b").fill("declplace", "Sesvete").press("cmdsave");
    editor.press("cmdexpg2b");
    const QString mrn = sample("UZ-5")[gdhead.movrefnum];
    ASSERT_FALSE(mrn.isEmpty());
    EXPECT_EQ(customs.lastMessage().kind, "CC013B");
    EXPECT_EQ(editor.text("movrefnum"), mrn);
    // This save would be refused if the editor did not take over the MRN that its own send had
    // stored.
    editor.fill("declplace", "Velika Gorica").press("cmdsave");
    EXPECT_EQ(sample("UZ-5")[gdhead.declplace], "Velika Gorica");
}

TEST_F(Sending, ARightClickLeavesADraftAndADeletedDeclarationNothing) {
    const QDir drafts("G2B documents/drafts");
    makeFolder(drafts.path());
    rightClick("cmdexpg2b_cc015");
    // With an MRN in the row the same right click drafts an amendment instead of a declaration.
    change(unsent, {{gdhead.movrefnum, "26HR/1"}});
    rightClick("cmdexpg2b_cc015");

    // Sorted by name, the amendment comes first although it was written second. The slash of its
    // MRN has become an underscore, as it cannot stand in a file name.
    const QStringList names = drafts.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 2);
    EXPECT_THAT(names[0], Holds("c0013b_26HR_1__"));
    EXPECT_THAT(names[1], Holds("c0015b_" + unsent[gdhead.locrefnum] + "__"));
    EXPECT_THAT(readFile(drafts.filePath(names[0])), Holds("<AmendmentTypeFlag>1<"));

    // The row vanishes beneath the list, which still has it selected. The send must notice this,
    // report it and pass nothing to customs.
    deleteRows(db(), gdhead, equals(gdhead.uq_id, unsent[gdhead.uq_id]));
    expectLoggedError("nije pronađen");
    script().expectMessage("nije pronađen");
    list.press("cmdexpg2b_cc015");
    EXPECT_TRUE(customs.accepted.isEmpty());
}

TEST_F(Sending, AtTheLimitACodeIsAskedForOnceInTheListAndInTheEditor) {
    // The amount is exactly the limit, which already calls for a code.
    change(unsent, {{gdhead.gua1.amtconc, 750000}});
    const Screen editor = list.press("cmdedit");
    // The list cancels the dialog and the editor confirms it without a code. Both end with the
    // same message and send nothing.
    for (const auto& [screen, send, answer] :
         {std::tuple{list, "cmdexpg2b_cc015", "ODUSTANI"}, std::tuple{editor, "cmdexpg2b", "RADI"}}) {
        office.onDialog([button = answer](Screen dialog) { dialog.press(button); });
        script().expectMessage("Neuspješna autorizacija !");
        screen.press(send);
    }
    EXPECT_TRUE(customs.accepted.isEmpty());

    // One handler serves both sends below: the code given in the editor also covers the amendment
    // sent from the list, although the declaration was changed and saved in between.
    office.onDialog([](Screen dialog) { dialog.fill("fldauthcode", "JS-4417-KD").press("RADI"); });
    editor.press("cmdexpg2b").fill("declplace", "Sesvete").press("cmdsave").close();
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), QStringList{"CC015"});
    list.press("cmdexpg2b_cc015");
    EXPECT_EQ(customs.accepted.size(), 2);
}

TEST_F(Declarations, LimitsAndCodesAreExactAtTheirEdges) {
    const QDate day = today();
    const auto with = [](Record row, const Record& values) { return row.merge(values); };
    // The amounts add up to 752000. The limit looks at each guarantee by itself: with 749999.99 on
    // the first the sum is still above 750000, yet no code is needed.
    const Record head = with(sample("UZ-5"), {{gdhead.gua1.amtconc, 750000}, {gdhead.gua2.amtconc, 2000}});
    EXPECT_TRUE(needsAuthorisation(head));
    EXPECT_FALSE(needsAuthorisation(with(head, {{gdhead.gua1.amtconc, 749999.99_d}})));
    EXPECT_FALSE(needsAuthorisation(with(head, {{gdhead.gua1.type, tirCarnet}})));
    EXPECT_FALSE(needsAuthorisation(with(head, {{gdhead.gua1.refnum, "UNKNOWN"}})));
    // The second guarantee reaches the limit on its own, with nothing on the first.
    EXPECT_TRUE(needsAuthorisation(
        with(head, {{gdhead.gua1.amtconc, 0}, {gdhead.gua2.refnum, regularGrn}, {gdhead.gua2.amtconc, 750000}})));

    // A code must be for more than both amounts together: 752000 is refused and 752000.01
    // accepted. The first and last day of its validity both count, and the case of its letters
    // matters.
    const std::pair<Record, bool> codes[] = {
        {{{authcode.authamount, 752000}}, false},       {{{authcode.startdate, day.addDays(1)}}, false},
        {{{authcode.enddate, day.addDays(-1)}}, false}, {{{authcode.authcode, "kod"}}, false},
        {{{authcode.authamount, 752000.01_d}}, true},   {{{authcode.startdate, day}, {authcode.enddate, day}}, true}};
    for (const auto& [code, valid] : codes) {
        // The table is emptied each time, so the code under test is the only one. The last case
        // leaves a valid code behind, which the lines after the loop need.
        deleteRows(db(), authcode, "1 = 1");
        insertRow(db(), authcode, with({{authcode.authcode, "KOD"}}, code));
        EXPECT_EQ(redeemCode("KOD", head), valid) << testing::PrintToString(code);
        EXPECT_EQ(needsAuthorisation(head), !valid);
    }
    // Redeeming the code for another declaration takes it away from the first one, which then
    // needs authorisation again.
    EXPECT_TRUE(redeemCode("KOD", with(head, {{gdhead.cguid, "ANOTHER"}})));
    EXPECT_TRUE(needsAuthorisation(head));

    // With both switches off authorise lets the declaration through, although needsAuthorisation
    // has just said that it needs a code.
    app().testMode = app().company.guaauthcheck = false;
    EXPECT_TRUE(authorise(head));
}

TEST_F(Declarations, OnlyAnAdministratorKeepsTheCodes) {
    // Only the code itself is filled in; what a new row brings along is enough to make it
    // redeemable for the sample.
    office.open("Autorizacijski kodovi").press("cmdnew").fill("authcode", "NOVI").press("cmdsave").close();
    EXPECT_TRUE(redeemCode("NOVI", sample("UZ-5")));

    // The office is restarted so that the other operator takes effect. The list is then refused
    // with a message and no window stays open.
    office.options.operatorId = "2";
    office.restart();
    script().expectMessage("samo administrator");
    office.open("Autorizacijski kodovi");
    EXPECT_EQ(office.captions(), QStringList{});
}

} // namespace
} // namespace vestar
