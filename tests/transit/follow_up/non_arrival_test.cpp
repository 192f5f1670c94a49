#include "data/database/counters.h"
#include "follow_ups.h"
#include "framework/controller/form_controller.h"
#include "g2b/lists/linked_documents.h"
#include "support/sample_messages.h"
#include "support/test_printers.h"
#include "transit/declaration/tables.h"
#include "transit/non_arrival/tables.h"

namespace vestar {
namespace {

// Must equal the MRN inside the CC140A sample message, since the tests look for this number after
// handing that sample over unchanged.
const QString mrn = "26HR07017310009015";
// The editor and the list both have a control of this name, so the same constant serves for either
// screen.
const char* const sendButton = "cmdexpg2b_ie141";

struct NonArrival : FollowUps {
    Screen openList() { return office.open("Informacije o nepristiglim pošiljkama"); }

    // The type is passed apart from the message text so that a test can make the two disagree. The
    // result is whatever screen stands in front after the hand-over, which is the editor just
    // opened.
    Screen answer(const QString& received, const QString& type = "CC140") {
        handOverTo(doCompFactory("editor", "gdmrpfactory", "ncts"), type, {{g2bmsg.g2bdata, received}});
        return office.front();
    }
};

TEST_F(NonArrival, AnswersAnEnquiry) {
    // A declaration without the MRN, stored first. If the consignee were taken from the first row
    // instead of the row with the enquiry's MRN, "Netko drugi" would turn up here in place of
    // "Moravka" with the Tin RS7.
    insertRow(db(), gdhead, {{gdhead.consignee.name, "Netko drugi"}});
    insertRow(db(), gdhead,
              {{gdhead.movrefnum, mrn}, {gdhead.consignee.name, "Moravka"}, {gdhead.consignee.tin, "RS7"}});
    const Screen editor = answer(sampleMessage("CC140A", {{"Name", "Alpen GmbH"}, {"CountryCode", "AT"}}));
    EXPECT_THAT(editor.text(gdmrp.prescustoffname), Holds("Žitnjak"));
    EXPECT_FALSE(editor.enabled(sendButton));

    // The competent office is not in the register, which must not hold the answer back.
    editor.press("cmdsave");
    EXPECT_EQ(editor.text(gdmrp.docrefnum), "0000001");
    // The message gives just the code AT; the country name is added on the way into the table.
    // Upper-casing keeps the check independent of how the register spells it.
    EXPECT_EQ(stored(gdmrp).at(0)[gdmrp.principal.ctyname].toUpper(), "AUSTRIJA");
    // The office's own type and partner code do not stay beside a principal that customs named.
    EXPECT_EQ(stored(gdmrp).at(0)[gdmrp.principal.type], "");
    EXPECT_EQ(stored(gdmrp).at(0)[gdmrp.principal.id], "");

    // Changing a saved answer switches sending off until it is saved again, so what customs gets
    // is what the table holds. The second save keeps the number 0000001 and does not draw a new
    // one.
    editor.fill(gdmrp.infotxt, "CMR 17");
    EXPECT_FALSE(editor.enabled(sendButton));
    editor.press("cmdsave").press(sendButton);
    EXPECT_EQ(editor.text(gdmrp.docrefnum), "0000001");
    const XmlElement sent = customs.lastMessage().message;
    EXPECT_EQ(sent.name(), "ns4:CC141A");
    EXPECT_EQ(customs.lastMessage().mrn, mrn);
    EXPECT_EQ(sent.text("PrincipalTrader/Name"), "Alpen GmbH");
    EXPECT_EQ(sent.text("CompetentAuthorityOfDepartureCustomsOffice/ReferenceNumber"), "HR070009");
    EXPECT_EQ(sent.text("ActualConsigneeTrader/Tin"), "RS7");
    // The paper flag is 1 although the test sets nothing for it, while a row made from blankRow()
    // gives 0 in the message tests.
    EXPECT_EQ(outline(sent.child("Enquiry")),
              "Enquiry(Tc11DeliveredByCustoms=0 InformationText=CMR 17 InformationOnPaperAvailable=1)");
}

// Three ways of not being an enquiry: another message under the type CC140, text that is not XML,
// and a real CC140A under the type CC582.
TEST_F(NonArrival, TakesNothingFromWhatIsNoEnquiry) {
    expectLoggedError("CC140A");
    const std::pair<QString, QString> handOvers[]{
        {sampleMessage("CC043A"), "CC140"}, {"<nije", "CC140"}, {sampleMessage("CC140A"), "CC582"}};
    for (const auto& [received, type] : handOvers) {
        const Screen editor = answer(received, type);
        // The editor still opens, but as a new answer: no MRN, and the office's own Tin as
        // principal. It can be neither saved nor sent in that state.
        EXPECT_EQ(editor.text(gdmrp.movrefnum), "");
        EXPECT_EQ(editor.text(gdmrp.principal.tin), "HR47182059363");
        EXPECT_FALSE(editor.enabled("cmdsave"));
        EXPECT_FALSE(editor.enabled(sendButton));
        // answer() returns the front screen, so the editor of this round is closed before the next
        // one opens.
        editor.close();
    }
}

TEST_F(NonArrival, GoesOutFromAReopenedEditorAndFromTheList) {
    TestPrinters printers;
    answer(sampleMessage("CC140A")).press("cmdsave").close();
    const Screen list = openList();
    const Screen editor = list.press("cmdedit");
    // A right click on the send button writes the message as a draft file and does not send it.
    // The checks below confirm this: after the later press customs has accepted one message, not
    // two.
    rightClick(editor, sendButton);
    EXPECT_EQ(drafts().entryList(QDir::Files), QStringList{"c0141a_" + mrn + ".g2b"});

    editor.press(sendButton).close();
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), QStringList{"CC141"});
    // Customs answers no information: unchanged, it does not go again, from the list or the editor, and a changed one
    // goes.
    const char* const taken = "i carina ju je zaprimila. Na poruke te vrste carina ne odgovara, pa se odgovor ne čeka.";
    for (int press = 0; press < 2; ++press) {
        script().expectMessage(taken);
        list.press(sendButton);
    }
    // The third attempt goes through the editor. Together with the two from the list it must leave
    // one row in the message grid and one message at customs.
    script().expectMessage(taken);
    list.press("cmdedit").press(sendButton).close();
    EXPECT_EQ(list.within("gridg2bmsg").rows(), 1);
    EXPECT_EQ(customs.accepted.size(), 1);
    // Once the text is changed and saved, the answer counts as new and is sent a second time.
    list.press("cmdedit").fill(gdmrp.infotxt, "CMR 18").press("cmdsave").press(sendButton).close();
    ASSERT_EQ(customs.accepted.size(), 2);
    EXPECT_EQ(customs.lastMessage().message.text("Enquiry/InformationText"), "CMR 18");

    list.key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_THAT(printers.jobs[0].text(), testing::AllOf(Holds(mrn), Holds("0000001"), Holds("HR070009")));
}

TEST_F(NonArrival, IsNotSavedWithoutANumber) {
    // The editor is opened before the counter table is dropped, so the failure hits the numbering
    // during the save and not the opening.
    const Screen editor = openList().press("cmdnew").fill(gdmrp.movrefnum, mrn);
    db().execute(Sql("DROP TABLE dbcounters"));
    expectLoggedError("dbcounters");
    expectLoggedError("brojač nije dostupan");
    script().expectMessage("brojač nije dostupan");
    editor.press("cmdsave");
    // No row may be left without a number. The save button stays on, so the operator keeps the
    // entry and can try again.
    EXPECT_TRUE(stored(gdmrp).isEmpty());
    EXPECT_TRUE(editor.enabled("cmdsave"));
}

} // namespace
} // namespace vestar
