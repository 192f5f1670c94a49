/*
 * Checks the two lists of customs requests, for shipments that did not arrive and for exits that
 * were not confirmed. A request is a stored message; the list joins it to a declaration by MRN,
 * and the grid below shows the messages of that movement. The tests write messages and
 * declarations straight into the tables, open the list, and then select, reload, refresh or
 * answer. Rows are found by position, so the order in which a test stores its messages matters.
 */
#include "follow_ups.h"
#include "framework/controller/controller.h"
#include "outside/customs/tables.h"
#include "support/sample_messages.h"
#include "transit/declaration/tables.h"
#include "transit/non_arrival/tables.h"

#include <QTableView>

namespace vestar {
namespace {

using testing::ElementsAre;

const QString lrn = "4718205936326ZG0000901";
// Must equal the MRN inside the CC140A sample, because one test receives that sample unchanged and
// then looks for its declaration under this number.
const QString mrn = "26HR07017310009015";

struct Requests : FollowUps {
    Screen openList() { return office.open("Zahtjevi za informacijama o nepristiglim pošiljkama"); }

    // CC140 gets a real document as its body, the other types an empty one. The reception time is
    // the same for each row, so when a test expects the newest first, the order has to follow from
    // the order of insertion.
    static void storeMessage(const QString& doctype, const QString& itsLrn, const QString& itsMrn) {
        const QString document = doctype == "CC140" ? sampleMessage("CC140A") : QString();
        insertRow(db(), g2bmsg,
                  {{g2bmsg.doctype, doctype},
                   {g2bmsg.locrefnum, itsLrn},
                   {g2bmsg.movrefnum, itsMrn},
                   {g2bmsg.g2bdata, document},
                   {g2bmsg.rcvtstmp, QDateTime({2026, 4, 7}, {10, 11, 12})}});
    }
    static void storeDeclaration(const QString& status) {
        insertRow(db(), gdhead,
                  {{gdhead.locrefnum, lrn},
                   {gdhead.movrefnum, mrn},
                   {gdhead.custstatcode, status},
                   {gdhead.decldate, QDate(2026, 3, 2)},
                   {gdhead.consignee.name, "Moravka"}});
    }
    // Reads the current row of the grid, so a test has to select the row it means beforehand.
    static QVariant lookOf(const Screen& list, Qt::ItemDataRole role) {
        return list.control<QTableView>("grid1").currentIndex().data(role);
    }
};

// The requests are stored as mrn, OTHER, blank and must be listed as blank, OTHER, mrn.
TEST_F(Requests, StandNewestFirstAboveTheMessagesOfTheirMovement) {
    storeDeclaration("140");
    // A declaration with an LRN but no MRN, together with the messages below that lack one or both
    // numbers, is here to catch blank matching blank. The request without any number must not find
    // this declaration or any message.
    insertRow(db(), gdhead, {{gdhead.locrefnum, "UNSENT"}});
    storeMessage("CC015", lrn, "");
    storeMessage("CC015", "UNSENT", "");
    storeMessage("CC906", "", "");
    storeMessage("CC140", "", mrn);
    storeMessage("CC140", "", "26HR000000000OTHER");
    storeMessage("CC140", "", "");

    const Screen list = openList().within("grid1");
    const Screen messages = office.front().within("gridg2bmsg");
    EXPECT_THAT(list.column("MRN"), ElementsAre("", "26HR000000000OTHER", mrn));
    EXPECT_THAT(list.column("LRN"), ElementsAre("", "", lrn));
    EXPECT_THAT(list.column("Datum prijave"), ElementsAre("", "", "02.03.2026"));
    EXPECT_EQ(list.cell("Zaprimljeno"), "07.04.2026 10:11:12");
    // The first row is current as soon as the list opens. It is the request without numbers, so
    // the lower grid is empty.
    EXPECT_EQ(messages.rows(), 0);
    list.select(1);
    EXPECT_THAT(messages.column("Vrsta"), ElementsAre("CC140"));
    // The CC015 carries only the LRN and the CC140 only the MRN. They meet in one grid because the
    // declaration knows both numbers.
    list.select(2);
    EXPECT_THAT(messages.column("Vrsta"), ElementsAre("CC015", "CC140"));

    storeMessage("CC045", lrn, mrn);
    office.front().press("cmdreloadg2b");
    EXPECT_EQ(list.cell("Primatelj"), "Moravka");
    // The CC045 carries both numbers and could match twice; two messages and this one must make
    // three rows, not four.
    EXPECT_EQ(messages.rows(), 3);
    EXPECT_THAT(messages.select(1).key("Ctrl+I").describe(), Holds("05.05.2026"));
}

TEST_F(Requests, AnsweredRequestChangesItsColoursAndReopensItsAnswer) {
    storeDeclaration("029");
    customs.post(sampleMessage("CC140A"));
    ASSERT_TRUE(doCompFactory("data", "factory", "g2bmsg")->execTask("G2BTODB_MANUAL"));
    // Stored last, this request takes row 0 and pushes the one under test to row 1, so the checks
    // also show that the refresh keeps the selection.
    storeMessage("CC140", "", "26HR000000000OTHER");
    const Screen list = openList();
    const Screen requests = list.within("grid1");
    requests.select(1);
    EXPECT_NE(requests.cell("Zaprimljeno"), "");
    EXPECT_EQ(lookOf(list, Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));
    EXPECT_TRUE(lookOf(list, Qt::FontRole).value<QFont>().bold());

    Screen editor = list.press("IE141");
    EXPECT_EQ(editor.text(gdmrp.movrefnum), mrn);
    editor.press("cmdsave").press("cmdexpg2b_ie141").close();
    list.press("cmdreloadg2b");
    // Blanking the status gives Ctrl+R something to restore: afterwards it must read 141 again.
    // The recorded calls are cleared next, so the check below sees those of the refresh alone.
    updateRows(db(), gdhead, {{gdhead.custstatcode, ""}}, equals(gdhead.movrefnum, mrn));
    customs.calls.clear();
    list.key("Ctrl+R");

    // One look into the message box and nothing else, so refreshing a request does not send its
    // answer again.
    EXPECT_THAT(customs.calls, ElementsAre("listMsgBox"));
    EXPECT_EQ(requests.currentRow(), 1);
    EXPECT_EQ(requests.cell("Status"), "141");
    EXPECT_NE(requests.cell("Datum odgovora"), "");
    EXPECT_EQ(lookOf(list, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 128));
    EXPECT_EQ(lookOf(list, Qt::ForegroundRole).value<QColor>(), QColor(128, 64, 0));

    // On an answered request the button opens the stored answer, recognised by its number 0000001,
    // and adds no second row.
    editor = list.press("IE141");
    EXPECT_EQ(editor.text(gdmrp.docrefnum), "0000001");
    EXPECT_EQ(stored(gdmrp).size(), 1);
}

TEST_F(Requests, EmptyListAnswersNothingAndMessageListAnswersItsFirstRequest) {
    const Screen list = openList();
    // With no request to answer, the button and the refresh leave the same list in front, which
    // the unchanged caption shows.
    EXPECT_EQ(list.press("IE141").key("Ctrl+R").caption(), list.caption());

    storeMessage("CC140", lrn, mrn);
    storeMessage("CC045", lrn, mrn);
    // The task names no request, just the type of the answer. The CC045 stored last is not a
    // request, so the editor must come from the CC140.
    EXPECT_TRUE(doCompFactory("viewer", "factory", "g2bmsg")->execTask("NEWDOC", {{"doctype", "CC141"}}));
    EXPECT_EQ(office.front().text(gdmrp.movrefnum), mrn);
}

// The exporter is joined from the export declaration by MRN. The CC140 under the same MRN belongs
// to the other list and must not add a row here. Answering needs the module, so that step ends in
// a message.
TEST_F(Requests, ExportRequestsAreListedWithoutTheExportModule) {
    insertRow(db(), aesgdhead, {{aesgdhead.movrefnum, mrn}, {aesgdhead.exportername, "Drvoplast"}});
    storeMessage("CC582", "", mrn);
    storeMessage("CC140", "", mrn);
    const Screen list = office.open("Zahtjevi za informacijama o nepotvrđenim izlazima");
    EXPECT_THAT(list.column("Izvoznik"), ElementsAre("Drvoplast"));
    script().expectMessage("nije instaliran");
    list.press("IE583");
}

} // namespace
} // namespace vestar
