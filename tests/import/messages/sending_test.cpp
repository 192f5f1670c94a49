/*
 * Sends a stored import declaration to simulated customs and checks both ends: what customs
 * received, and what the tables hold afterwards. The fixture stores a declaration of two items
 * through the editor's model and keeps only its key. Sending, drafting and the reading helpers all
 * start from that key, so each sees the row as it is in the database at that moment. A reply
 * changes the stored declaration once the messages are fetched, so the tests fetch before they
 * look for an MRN or a status.
 */
#include "import/messages/sending.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "g2b/exchange/sender.h"
#include "g2b/tables.h"
#include "import/declaration/declarations.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "platform/files/files.h"
#include "support/customs.h"

namespace vestar {
namespace {

/// The component through which customs' replies reach a declaration, for as long as the module has none of its own.
struct ImportDataFactory : StandardFactory {
    ImportDataFactory() : StandardFactory(aisgdhead, "AIS") {
        // The data reader serves here, while the fixture below stores and edits through the
        // editor's reader.
        setDocument<ImportDeclarationModel>(importDeclarationSources(DeclarationReader::Data));
    }
};

void installImportData(Registry& registry) {
    // A factory already registered as "ais" is kept, so this one fills the name only while it is
    // free.
    if (!registry.hasFactory("ais"))
        registry.addFactory<ImportDataFactory>("ais");
}

/// A stored declaration of two items, and customs that answer it.
struct ImportSending : testing::Test {
    // The order of these three members matters, since they are initialised as declared: customs
    // are built on the office, and store() opens a data session, which needs the office to be up.
    Office office{{.module = installImportData}};
    Customs customs{office};
    Record key = store();

    /// A row of the samples without the keys, which the declaration gives its own.
    static Record contentOf(Record row) {
        // The row came by value, so the caller's sample keeps its keys. Left in, they would be
        // assigned over those of the newly added row.
        for (const char* key : {"uq_id", "cguid", "pcguid", "puq_id"})
            row.remove(key);
        return row;
    }

    // Adding the declaration already brings its first item, which is why item 1 is assigned
    // without a dataAdd of its own and only item 2 needs one. A dataAdd before the first would
    // leave an empty item in front.
    static Record store(const Record& changes = {}) {
        DataSession session;
        ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Editor));
        declaration.dataAdd();
        // The sample's LRN is blanked so that the declaration gets its own. The changes are merged
        // last and therefore win over both the sample and the blank.
        declaration.cursor().assign(
            contentOf(ImportDeclarations::soundHead().set(aisgdhead.locrefnum, "").merge(changes)));
        declaration.cursor(aisgditem).assign(contentOf(ImportDeclarations::soundItem(1)));
        declaration.dataAdd(aisgditem);
        declaration.cursor(aisgditem).assign(contentOf(ImportDeclarations::soundItem(2)));
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(declaration.dataSave()) << declaration.lastError().toStdString();
        return declaration.getObjId();
    }

    /// Changes the stored declaration as its editor would, and saves it.
    void edit(const Record& values) const {
        DataSession session;
        ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Editor));
        // A failed ASSERT leaves only this helper: the test that called edit() goes on with the
        // declaration unchanged.
        ASSERT_TRUE(declaration.dataRead(aisgdhead, key));
        declaration.cursor().assign(values);
        ASSERT_TRUE(declaration.dataSave()) << declaration.lastError().toStdString();
    }

    static Record stored(const Record& key) {
        return select(aisgdhead).where(equals(aisgdhead.uq_id, key.value("uq_id"))).first(db()).value();
    }
    QString lrn() const { return stored(key)[aisgdhead.locrefnum]; }

    /// The kinds of the messages stored for the declaration, in order.
    QStringList messages() const {
        QStringList kinds;
        // The head is read anew on each call, because the MRN that helps to find the messages is
        // written to it only by a fetch.
        const Record head = stored(key);
        for (const Record& row : select(g2bmsg)
                                     .where(messagesOfDocument(importApplication.appId, head[aisgdhead.locrefnum],
                                                               head[aisgdhead.movrefnum], head[aisgdhead.cguid]))
                                     .orderBy(g2bmsg.uq_id)
                                     .rows(db()))
            kinds << row[g2bmsg.doctype];
        return kinds;
    }

    // The result comes out through the captured variable, as the sending itself runs inside the
    // function handed to withDialogs. It stays false unless the sending reports success.
    bool send(const QString& scheme) const {
        bool sent = false;
        withDialogs([&] { sent = sendImportDeclaration(key, {{"scheme", scheme}, {"dataformat", "G2B"}}); });
        return sent;
    }
};

TEST_F(ImportSending, ADeclarationIsAcceptedReleasedAmendedPresentedAndCancelled) {
    ASSERT_TRUE(send("CC415A"));
    // A copy, since later sends change what lastMessage() returns while this MRN is still compared
    // with the amendment's.
    const sandbox::Submission sent = customs.lastMessage();
    EXPECT_EQ(sent.kind, "CC415A");
    EXPECT_EQ(sent.lrn, lrn());
    EXPECT_EQ(lrn().size(), 22);
    // The description is named after the LRN while there is no MRN; the amendment below carries
    // the MRN instead. The closing '<' proves that nothing follows the reference.
    EXPECT_THAT(sent.document, Holds("<b2g:Description>c0415a_" + lrn().toUtf8() + '<'));
    EXPECT_EQ(sent.message.children("GoodsItem").size(), 2);

    ASSERT_TRUE(fetchG2bMessages(importApplication));
    EXPECT_EQ(stored(key)[aisgdhead.movrefnum], sent.mrn);
    EXPECT_EQ(stored(key)[aisgdhead.custstatcode], "429");
    EXPECT_EQ(messages(), QStringList({"CC415", "CC428", "CC429"}));

    // Customs has it as it is: there is nothing to amend until it is changed and saved.
    script().expectMessage("Od tada se u deklaraciji nije promijenilo ništa");
    // The count of accepted messages stays at 1, so this attempt ends before anything reaches
    // customs.
    EXPECT_FALSE(send("CC415A"));
    EXPECT_EQ(customs.accepted.size(), 1);
    edit({{aisgdhead.comrefnum, "UV-9"}});
    // The same scheme is asked for as the first time, but the stored declaration now has an MRN
    // and a saved change, so CC415A goes out as CC413A.
    ASSERT_TRUE(send("CC415A"));
    EXPECT_EQ(customs.lastMessage().kind, "CC413A");
    EXPECT_EQ(customs.lastMessage().message.text("AmendmentData/DocumentReferenceNumber"), sent.mrn);
    EXPECT_THAT(customs.lastMessage().document, Holds("<b2g:Description>c0413a_" + sent.mrn.toUtf8() + '<'));
    ASSERT_TRUE(send("CC407A"));
    EXPECT_EQ(customs.lastMessage().kind, "CC407A");
    EXPECT_EQ(customs.lastMessage().message.text("BusinessHeader/ReferenceNumber"), lrn());

    // The answer to the dialog has to be in place before send() opens it. The reason is expected
    // without its outer spaces, and with the ampersand intact after its way through XML.
    office.onDialog([](Screen reason) { reason.fill("edreason", "  Roba se vraća & čeka  ").press("Snimi"); });
    ASSERT_TRUE(send("CC414A"));
    EXPECT_EQ(customs.lastMessage().message.text("BusinessHeader/CancellationReason"), "Roba se vraća & čeka");
    ASSERT_TRUE(fetchG2bMessages(importApplication));
    EXPECT_EQ(stored(key)[aisgdhead.custstatcode], "409");
    // The presentation fetched the answer to the amendment before it went.
    EXPECT_EQ(messages(), QStringList({"CC415", "CC428", "CC429", "CC413", "CC404", "CC407", "CC414", "CC409"}));
}

TEST_F(ImportSending, TheStoredDeclarationDecidesTheMessage) {
    // No MRN: a cancellation is nothing, and asks for no reason.
    EXPECT_FALSE(send("CC414A"));
    EXPECT_TRUE(customs.accepted.isEmpty());

    // Fetched by another workstation since the list was read.
    updateRows(db(), aisgdhead, {{aisgdhead.movrefnum, "26HR030007000001A1"}},
               equals(aisgdhead.uq_id, key.value("uq_id")));
    // With an MRN stored, the same request now asks for a reason. Closing that dialog gives the
    // cancellation up: send() returns false and customs get nothing.
    office.onDialog([](Screen reason) { reason.close(); });
    EXPECT_FALSE(send("CC414A"));
    EXPECT_TRUE(customs.accepted.isEmpty());
    // An empty scheme leaves the choice to the stored declaration, whose MRN makes it an
    // amendment.
    ASSERT_TRUE(send(""));
    EXPECT_EQ(customs.lastMessage().kind, "CC413A");

    expectLoggedError("nije pronađena");
    script().expectMessage("nije pronađena");
    EXPECT_FALSE(sendImportDeclaration({{"uq_id", 99999}}, {}));
}

TEST_F(ImportSending, AMessageThatTheServiceRefusesIsNoSuccess) {
    customs.spoilNext("sendDocument", Customs::fault("Nepoznat trgovac"));
    script().expectMessage("Nepoznat trgovac");
    EXPECT_FALSE(send("CC415A"));
    // The message is stored although the service refused it, so a row in the table is no proof of
    // a successful send.
    EXPECT_EQ(messages(), QStringList{"CC415"});
}

TEST_F(ImportSending, CustomsRefuseADeclarationWithoutAnOfficeOfImport) {
    // The helpers read key, so from here on they work on this second declaration; the one stored
    // by the fixture stays in the table untouched.
    key = store({{aisgdhead.impcustoffrefnum, ""}});
    // Sending succeeds because the service took the message. The refusal is a reply of its own,
    // CC406, which comes with the fetch and leaves the MRN empty.
    ASSERT_TRUE(send("CC415A"));
    ASSERT_TRUE(fetchG2bMessages(importApplication));
    EXPECT_EQ(messages(), QStringList({"CC415", "CC406"}));
    EXPECT_EQ(stored(key)[aisgdhead.movrefnum], "");
}

// Stands outside the fixture because customs must be set up here with a PIN still to be asked;
// store() is static so that it can be used all the same.
TEST(ImportSigning, WhatIsNotSignedIsNotSent) {
    Office office{{.module = installImportData}};
    Customs customs{office, Customs::Pin::ToBeAsked};
    const Record key = ImportSending::store();
    Customs::enterPin("0000");
    expectLoggedError("PIN");
    EXPECT_FALSE(sendImportDeclaration(key, {{"scheme", "CC415A"}}));
    // Checks the calls and not just the accepted messages: without a signature the service is not
    // even contacted.
    EXPECT_TRUE(customs.calls.isEmpty());
}

TEST_F(ImportSending, ADraftReplacesOnlyTheEarlierDraftOfItsOwnMessage) {
    const QDir drafts("G2B documents/drafts");
    const Record other = store();
    // An MRN with characters that a file name cannot carry as they are, written straight to the
    // table.
    updateRows(db(), aisgdhead, {{aisgdhead.movrefnum, "26HR/../1"}}, equals(aisgdhead.uq_id, other.value("uq_id")));

    // Without the folder nothing is written, and the operator hears of it.
    QDir(drafts.path()).removeRecursively();
    expectLoggedError("drafts");
    script().expectMessage("Nacrt poruke nije zapisan.");
    EXPECT_FALSE(draftImportDeclaration(key, {{"scheme", "CC415A"}}));
    script().finish();

    makeFolder(drafts.path());
    EXPECT_TRUE(draftImportDeclaration(other, {{"scheme", "CC415A"}, {"AmendmentTypeFlag", "1"}}));
    EXPECT_TRUE(draftImportDeclaration(key, {{"scheme", "CC415A"}}));
    EXPECT_TRUE(draftImportDeclaration(key, {{"scheme", "CC407A"}})); // no draft of goods presented
    const QStringList names = drafts.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 2);
    // Each of the four characters in "/../" becomes an underscore, so 26HR/../1 gives 26HR____1.
    // Sorting by name puts c0413a before c0415a, which the indexes rely on.
    EXPECT_THAT(names[0], Holds("c0413a_26HR____1__"));
    EXPECT_THAT(names[1], Holds("c0415a_" + lrn() + "__"));
    // Only the file name is altered; the document inside keeps the MRN as stored.
    EXPECT_THAT(readFile(drafts.filePath(names[0])), Holds("<AmendmentData><DocumentReferenceNumber>26HR/../1<"));
    // Drafting leaves no trace beyond the file: nothing goes to customs and no message is stored.
    EXPECT_TRUE(customs.accepted.isEmpty());
    EXPECT_EQ(messages(), QStringList{});
}

} // namespace
} // namespace vestar
