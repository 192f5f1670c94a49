/*
 * Takes a customs fulfilment document from an accepted declaration through editor, save and send,
 * then through its list. The fixture stores the declaration and the code-list rows behind its
 * names; tests work the screens by control name and compare them with the aisgdmrp rows and with
 * what the customs double accepted. Saving has to come before sending, because the send button is
 * disabled until the document is stored.
 */
#include "data/database/db.h"
#include "g2b/tables.h"
#include "import/declaration/tables.h"
#include "import/fulfilment/tables.h"
#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"
#include "platform/files/files.h"
#include "support/customs.h"

#include <QDir>
#include <QTest>

namespace vestar {
namespace {

const QString mrn = "26HR030007I0001234";
// Editor and list use the same control name: a press sends, while a right click on the list writes
// a draft file.
const char* const sendButton = "cmdexpg2b_cc423";

/// An office with one accepted import declaration, and its customs.
struct Fulfilment : testing::Test {
    Office office;
    // Built from office, so it has to be declared after it: members are initialised in declaration
    // order.
    Customs customs{office};
    Record declaration{{aisgdhead.cguid, "0123456789abcdef0123456789abcdef"},
                       {aisgdhead.locrefnum, "26HRAIS0000000012"},
                       {aisgdhead.decldate, QDate(2026, 12, 14)},
                       {aisgdhead.movrefnum, mrn},
                       {aisgdhead.impcustoffrefnum, "HR030007"},
                       {aisgdhead.principal.name, "Vestar špedicija d.o.o."},
                       {aisgdhead.principal.tin, "HR98765432106"},
                       {aisgdhead.principal.ctycode, "DE"},
                       {aisgdhead.taxmethpay, "E"},
                       {aisgdhead.guacode, "J0000"},
                       {aisgdhead.gua1.refnum, "26HR000001"}};

    Fulfilment() {
        customs.answersByItself = false;
        // The declaration holds only the codes HR030007 and DE, so the names expected in the
        // editor have to be looked up in these rows.
        insertRow(db(), carine, {{carine.offcode, "HR030007"}, {carine.tekst, "Zagreb - Jankomir"}});
        insertRow(db(), drzave, {{drzave.isoa2, "DE"}, {drzave.naziv, "NJEMAČKA"}});
        insertRow(db(), aisgdhead, declaration);
    }

    // Ordered by uq_id, so at(0) is the row with the lowest one.
    static QList<Record> stored() { return select(aisgdmrp).orderBy(aisgdmrp.uq_id).rows(db()); }

    /// "Podaci" on the declaration list.
    Screen fromDeclaration() { return office.open("AIS - pregled").select("MRN", mrn).press("cmdnew423"); }
};

TEST_F(Fulfilment, IsTakenOverFromTheDeclarationAndGoesOutOnlyOnceSaved) {
    const Screen editor = fromDeclaration();
    EXPECT_EQ(editor.text("ctlmrpmovrefnum"), mrn);
    EXPECT_EQ(editor.text(aisgdmrp.impcustoffname), "Zagreb - Jankomir");
    EXPECT_EQ(editor.text(aisgdmrp.principal.name), "Vestar špedicija d.o.o.");
    EXPECT_EQ(editor.text(aisgdmrp.principal.ctyname), "NJEMAČKA");
    EXPECT_EQ(editor.text("fldrefnum"), "26HR000001");
    EXPECT_FALSE(editor.enabled(sendButton));

    editor.fill("ctlmrppaydefauthref", "OP-17").press("cmdsave");
    // A fatal check, since at(0) on an empty list would be out of range.
    ASSERT_EQ(stored().size(), 1);
    const Record document = stored().at(0);
    EXPECT_EQ(document[aisgdmrp.docrefnum], "0000001");
    // pcguid links the document to its declaration; the sent message carries that same cguid as
    // its corid.
    EXPECT_EQ(document[aisgdmrp.pcguid], declaration[aisgdhead.cguid]);
    EXPECT_EQ(document[aisgdmrp.taxmethpay], "E");
    EXPECT_EQ(document[aisgdmrp.guacode], "J0000");
    EXPECT_FALSE(document[aisgdmrp.crusr].isEmpty());

    ASSERT_TRUE(editor.enabled(sendButton));
    editor.press(sendButton);
    ASSERT_EQ(customs.accepted.size(), 1);
    const XmlElement sent = customs.lastMessage().message;
    EXPECT_EQ(customs.lastMessage().kind, "CC423A");
    EXPECT_THAT(QString(customs.lastMessage().document), Holds("OP-17"));
    EXPECT_THAT(QString(customs.lastMessage().document), Holds(mrn));
    const Record message = select(g2bmsg).first(db()).value();
    EXPECT_EQ(message[g2bmsg.corid], declaration[aisgdhead.cguid]);
    EXPECT_EQ(message[g2bmsg.movrefnum], mrn);

    // Unchanged, it does not go again, and customs answers none.
    script().expectMessage("Na poruke te vrste carina ne odgovara, pa se odgovor ne čeka.");
    // The expected notice is scripted before the press that raises it, and the accepted count
    // stays at 1.
    editor.press(sendButton);
    ASSERT_EQ(customs.accepted.size(), 1);

    // A second save keeps the number, and a changed document goes as a message of its own.
    editor.fill("ctlmrppaydefauthref", "OP-18").press("cmdsave").press(sendButton);
    EXPECT_EQ(stored().at(0)[aisgdmrp.docrefnum], "0000001");
    ASSERT_EQ(customs.accepted.size(), 2);
    // Differing trader ids show that the second message is not the first one repeated.
    EXPECT_NE(customs.accepted[0].traderMsgId, customs.accepted[1].traderMsgId);
}

TEST_F(Fulfilment, ItsListShowsTheMessagesUnderItsMrnAndWritesTheDraft) {
    fromDeclaration().press("cmdsave").press(sendButton).close();
    // Put straight into the table, this document has neither an MRN nor a message.
    insertRow(db(), aisgdmrp, {{aisgdmrp.docrefnum, "0000002"}});
    const Screen list = office.open("Ispunjenje uvjeta");
    EXPECT_EQ(list.column("Oznaka dokumenta"), (QStringList{"0000002", "0000001"}));
    // The list opens on its top row, 0000002, so the message grid is empty until Down reaches
    // 0000001.
    EXPECT_EQ(list.within("gridg2bmsg").rows(), 0);

    list.key("Down");
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), QStringList{"CC423"});
    QTest::mouseClick(&list.control(sendButton), Qt::RightButton);
    EXPECT_EQ(QDir("G2B documents/drafts").entryList(QDir::Files), QStringList{"c0423a_" + mrn + ".g2b"});

    script().chooseFile("ispunjenje.xml");
    list.press("cmdexpxml");
    EXPECT_THAT(QString(readFile("ispunjenje.xml")), testing::AllOf(Holds(mrn), Holds("0000001")));

    // Ctrl+R reads the list again and stays on the document.
    insertRow(db(), aisgdmrp, {{aisgdmrp.docrefnum, "0000003"}});
    list.key("Ctrl+R");
    EXPECT_EQ(list.column("Oznaka dokumenta").size(), 3);
    // Only 0000001 has a message, so one row here proves that the reload kept the selection.
    EXPECT_EQ(list.within("gridg2bmsg").rows(), 1);
}

TEST_F(Fulfilment, IsNotSavedWithoutANumber) {
    const Screen editor = fromDeclaration();
    // Dropped once the editor is open, so that it is the save that fails, when it needs a number.
    db().execute(Sql("DROP TABLE dbcounters"));
    expectLoggedError("dbcounters");
    expectLoggedError("brojač nije dostupan");
    script().expectMessage("Dokument nije snimljen");
    editor.press("cmdsave");
    // A failed save leaves no row behind and keeps the save button enabled for another try.
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(editor.enabled("cmdsave"));
    EXPECT_FALSE(editor.enabled(sendButton));
}

} // namespace
} // namespace vestar
