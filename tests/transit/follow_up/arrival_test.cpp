/*
 * Takes arrival notifications through their list: entering, sending, receiving answers, deleting,
 * drafting, exporting and printing. A notification and its messages are tied together when it is
 * sent or when answers are fetched, and the list shows the messages of the selected notification.
 * The fixture keeps customs from answering by itself, so a test posts the answers it needs and
 * then reloads. The last test does without the fixture because it needs a customs that asks for
 * the PIN.
 */
#include "follow_ups.h"
#include "framework/context/app.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "support/sample_messages.h"
#include "support/test_printers.h"
#include "transit/arrival/tables.h"

namespace vestar {
namespace {

// The posted sample messages are placed under the notification with this MRN, so it has to agree
// with them.
const QString mrn = "26BA01010110003776";

struct Arrival : FollowUps {
    Screen list = office.open("Obavijesti o dolasku");

    // The new notification is the selected row afterwards, and the tests rely on that when they
    // press a button straight after adding.
    void add(const QString& movement) { list.press("cmdnew").fill(gdarr.movrefnum, movement).press("cmdsave").close(); }
    QStringList messages() const { return list.within("gridg2bmsg").column("Vrsta"); }
};

TEST_F(Arrival, StartsWithTheOfficeAndKeepsWhatIsEntered) {
    // These values are there before anything is typed: a new notification takes them from the
    // office.
    const Screen editor = list.press("cmdnew");
    EXPECT_EQ(editor.text(gdarr.desttrader.tin), "HR47182059363");
    EXPECT_EQ(editor.text(gdarr.prescustoffrefnum), "HR070173");
    EXPECT_THAT(editor.text(gdarr.prescustoffname), Holds("Žitnjak"));
    EXPECT_EQ(editor.text(gdarr.arrnotplace), "Zagreb");
    EXPECT_TRUE(editor.checked(gdarr.simprocflg));

    editor.fill({{gdarr.movrefnum, mrn}, {gdarr.incflg, true}, {gdarr.incinfo, "Puknula cerada"}})
        .fill({{gdarr.sealsnum, 2}, {gdarr.sealsid, "P1;P2"}});
    const Screen events = editor.within("ctlere");
    // A row with a place but no country is not kept. After the save the second event stands in row
    // 0, its country in capitals, and the grid again offers ten rows.
    events.select(0).fillCell("Mjesto događaja", "Bez države");
    events.select(1).fillCell("Država", "si").fillCell("Mjesto događaja", "Čatež");
    editor.press("cmdsave").close();

    const Record saved = stored(gdarr).at(0);
    EXPECT_EQ(saved[gdarr.arrnotdate], today());
    EXPECT_EQ(saved[gdarr.crusr], app().user.oper_id);
    EXPECT_EQ(list.headers(), QStringList({"MRN", "Datum dolaska", "Carinarnica podnošenja", "Primatelj"}));

    const Screen again = list.press("cmdedit").page("Događaji na putu");
    EXPECT_EQ(again.text(gdarr.incinfo), "Puknula cerada");
    EXPECT_EQ(again.text(gdarr.sealsid), "P1;P2");
    EXPECT_EQ(again.within("ctlere").column("Mjesto događaja").join(""), "Čatež");
    EXPECT_EQ(again.within("ctlere").cell(0, "Država"), "SI");
    EXPECT_EQ(again.within("ctlere").rows(), 10);
}

// Ctrl+S must not store the notification, not even without the faulty event.
TEST_F(Arrival, RefusesAnEventInAnUnknownCountry) {
    const Screen editor = list.press("cmdnew").fill(gdarr.movrefnum, mrn);
    editor.page("Događaji na putu").within("ctlere").select(0).fillCell("Država", "QQ");
    editor.key("Ctrl+S");
    EXPECT_TRUE(stored(gdarr).isEmpty());
}

TEST_F(Arrival, IsSentAndItsMessagesStandUnderItAlone) {
    // The first notification has no MRN and the CC015 row belongs to neither of the two, so both
    // would show up if the list mixed messages.
    list.press("cmdnew").fill(gdarr.arragrlocgoods, "Skladište").key("Ctrl+S").close();
    add(mrn);
    insertRow(db(), g2bmsg, {{g2bmsg.doctype, "CC015"}});
    list.press("cmdexpg2b_ie007");
    EXPECT_EQ(customs.lastMessage().kind, "CC007A");
    EXPECT_EQ(customs.lastMessage().mrn, mrn);
    // The message points to its notification through corid, which holds the notification's cguid.
    EXPECT_EQ(stored(g2bmsg).last()[g2bmsg.corid], stored(gdarr).last()[gdarr.cguid]);
    EXPECT_EQ(messages(), QStringList{"CC007"});

    customs.post(sampleMessage("CC043A"));
    list.press("cmdreloadg2b");
    EXPECT_EQ(messages(), QStringList({"CC007", "CC043"}));
    list.within("grid1").select("MRN", "");
    EXPECT_EQ(messages(), QStringList());

    list.within("grid1").select("MRN", mrn);
    script().answer("obrisati dokument", "Da");
    list.press("cmddelete");
    // Deleting removes the notification but no messages: CC015, CC007 and CC043 are all still
    // stored.
    EXPECT_EQ(stored(gdarr).size(), 1);
    EXPECT_EQ(stored(g2bmsg).size(), 3);
}

// The list of follow-up documents asks its own question once, also of a document whose message customs took and has
// not answered; " Ne " keeps it.
TEST_F(Arrival, ADeleteAsksTheListsOwnQuestionOnce) {
    add(mrn);
    list.press("cmdexpg2b_ie007");
    ASSERT_EQ(customs.lastMessage().kind, "CC007A");
    // The first round takes the default button, which keeps the document, so the second round
    // still has something to delete.
    for (const char* button : {"", "Da"}) {
        SCOPED_TRACE(*button ? button : "default");
        list.within("grid1").select("MRN", mrn);
        script().answer(" Sigurni ste da želite obrisati dokument ! ", button);
        // The number of questions is compared before and after, so a second question would fail
        // the test even if the document ended up as expected.
        const qsizetype asked = script().asked.size();
        list.press("cmddelete");
        EXPECT_EQ(script().asked.size(), asked + 1);
        EXPECT_EQ(stored(gdarr).size(), *button ? 0 : 1);
    }
}

TEST_F(Arrival, ThePermissionForAMovementDeclaredElsewhereIsPlacedUnderItsNotification) {
    // Customs answers by itself here, against the fixture's setting, so that the permission
    // belongs to the movement just sent.
    customs.answersByItself = true;
    add("26BA01010110004102");
    list.press("cmdexpg2b_ie007").press("cmdreloadg2b");
    EXPECT_EQ(messages(), QStringList({"CC007", "CC043"}));
    EXPECT_FALSE(script().noticed("nisu upisane"));
}

TEST_F(Arrival, CtrlRFetchesTheRepliesToItsMessage) {
    add(mrn);
    list.press("cmdexpg2b_ie007");
    // The answer names the message it replies to, which the other posts of this sample do not.
    customs.post(sampleMessage("CC043A"), customs.lastMessage().docUuid);
    list.key("Ctrl+R");
    EXPECT_EQ(stored(g2bmsg).last()[g2bmsg.doctype], "CC043");
}

TEST_F(Arrival, ShowsAMessageAndOffersAPermissionForPrinting) {
    add(mrn);
    customs.post(sampleMessage("CC025A"));
    customs.post(sampleMessage("CC043A"));
    list.press("cmdreloadg2b").within("gridg2bmsg").select("Vrsta", "CC025");
    const Screen viewer = list.press("cmdg2bmsgview");
    EXPECT_THAT(viewer.describe(), Holds(mrn));
    viewer.close();
    EXPECT_TRUE(list.isOpen());

    list.within("gridg2bmsg").select("Vrsta", "CC043");
    EXPECT_TRUE(list.press("cmdg2bmsgview").shows("Ispis"));
}

TEST_F(Arrival, NothingHappensWithoutADocumentOrAPermission) {
    // Each of these must do nothing while the list is empty, and so must the right click.
    list.press("cmdexpg2b_ie007").press("cmdexpxml").press("cmdg2bmsgview").press("cmdnew044").key("F2");
    rightClick(list, "cmdexpg2b_ie007");
    add(mrn);
    // Now there is a notification but no permission under it, so no new window may open over the
    // list.
    list.press("cmdnew044");
    EXPECT_EQ(office.front().caption(), "NCTS - Obavijest o dolasku - pregled");
    EXPECT_TRUE(stored(g2bmsg).isEmpty());
    EXPECT_TRUE(drafts().isEmpty());
}

TEST_F(Arrival, LeavesADraftAndAnXmlFile) {
    // The MRN holds characters that would lead out of the drafts folder. In the file name each of
    // \"../\" becomes an underscore, while the XML keeps the MRN as typed.
    add("../26HR");
    rightClick(list, "cmdexpg2b_ie007");
    ASSERT_EQ(drafts().entryList(QDir::Files), QStringList{"c0007a____26HR.g2b"});
    const XmlDocument draft = XmlDocument::fromFile(drafts().filePath("c0007a____26HR.g2b"));
    EXPECT_EQ(draft.find("ns4:CC007A/BusinessHeader/DocumentReferenceNumber").text(), "../26HR");
    // A draft is not signed and is not stored among the messages.
    EXPECT_FALSE(draft.find("Signature"));
    EXPECT_TRUE(stored(g2bmsg).isEmpty());

    script().chooseFile("dolazak.xml");
    list.press("cmdexpxml");
    EXPECT_EQ(runTool("xmllint", {"--xpath", "//movrefnum/text()", "dolazak.xml"}).trimmed(), "../26HR");
}

TEST_F(Arrival, DraftThatCannotBeWrittenIsTold) {
    add(mrn);
    // A folder with the name of the draft takes its place, so writing the file must fail. The
    // failure has to be both logged and shown.
    ASSERT_TRUE(drafts().mkpath("c0007a_" + mrn + ".g2b"));
    expectLoggedError("c0007a_" + mrn);
    script().expectMessage("c0007a_" + mrn);
    rightClick(list, "cmdexpg2b_ie007");
}

TEST_F(Arrival, PrintsTheSelectedNotification) {
    TestPrinters printers;
    // This other notification must stay out of the print: one job is expected, with the data of
    // the one added after it.
    add("26RS02109110008412");
    const Screen editor =
        list.press("cmdnew").fill({{gdarr.movrefnum, mrn}, {gdarr.sealsnum, 1}, {gdarr.sealsid, "P17"}});
    editor.within("ctlere").select(0).fillCell("Država", "SI").fillCell("Mjesto događaja", "Čatež");
    editor.press("cmdsave").close();

    list.key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_THAT(printers.jobs[0].text(),
                testing::AllOf(Holds(mrn), Holds("SI Čatež"), Holds("P17"), testing::Not(Holds("Pretovar"))));
}

// The fixture's customs is set up without the PIN question, so this test builds its own office and
// borrows just the static helpers. Cancelling the PIN must leave neither a stored message nor a
// draft.
TEST(ArrivalWithoutACard, IsNeitherSentNorStored) {
    Office office;
    Customs customs{office, Customs::Pin::ToBeAsked};
    const Screen list = office.open("Obavijesti o dolasku");
    list.press("cmdnew").fill(gdarr.movrefnum, mrn).press("cmdsave").close();
    office.onDialog([](Screen pin) { pin.press("Odustani"); });
    list.press("cmdexpg2b_ie007");
    EXPECT_THAT(script().notices.last(), Holds("PIN nije unesen"));
    EXPECT_TRUE(FollowUps::stored(g2bmsg).isEmpty());
    EXPECT_TRUE(FollowUps::drafts().isEmpty());
}

} // namespace
} // namespace vestar
