/*
 * Runs the office against the folders of the G2B desktop client and checks which messages it
 * stores and where the files end up. The fixture lays out the folders under client/. Tests put
 * files there with chosen names and times, then trigger a read by restart, menu command or
 * function. Results come from the stored messages and the folder listings, since a file is stored
 * in one step and moved in another.
 */
#include "framework/controller/controller.h"
#include "messages.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Folders : testing::Test {
    Folders() {
        setSetting("g2b.datapath", "client");
        app().config.setValue("g2b.datapath", "client/");
        for (const QString folder : {"sent", "inbox", "archive"})
            makeFolder("client/" + folder);
    }

    // Without a valid `written` the file keeps the time of its writing, so it counts as new
    // against the clock.
    static void put(const QString& path, const QString& text, const QDateTime& written = {}) {
        writeFile("client/" + path, text.toUtf8());
        if (QFile file("client/" + path); written.isValid() && file.open(QFile::ReadWrite))
            file.setFileTime(written, QFile::FileModificationTime);
    }
    // QDir sorts by name ignoring case, which is why RESP_a.g2b is expected after b.b2g.
    // Subfolders are left out.
    static QStringList files(const QString& folder) { return QDir("client/" + folder).entryList(QDir::Files); }

    Office office;
};

TEST_F(Folders, OneReadStoresAndTheNextArchivesWhileABadFileStopsNothing) {
    sandbox::Submission sent = movement();
    sent.document = declaration().document.toUtf8();
    sent.docUuid = "u-1";
    // Cut off inside its first tag, and sorted before a.G2B, so the rest being stored shows that
    // the read went on.
    put("sent/0.g2b", "<b2g:B2GDoc");
    put("sent/a.G2B", QChar(QChar::ByteOrderMark) + QString::fromUtf8(sent.document));
    put("sent/a.G2B.marker", "");
    put("inbox/RESP_a.g2b", sandbox::receiptDocument(sent));
    put("inbox/b.b2g", sandbox::answerDocument(acceptance(), sent, "u-2"));
    put("archive/b.b2g", "older");
    expectLoggedError("0.g2b");

    office.restart();
    ASSERT_THAT(storedKinds(), ElementsAre("CC015", "CC028"));
    EXPECT_EQ(storedMessages().first()[g2bmsg.docuuid], "u-1");
    EXPECT_THAT(files("archive"), ElementsAre("b.b2g"));

    office.open("Učitaj poruke G2B klijenta");
    EXPECT_EQ(storedKinds().size(), 2);
    EXPECT_THAT(files("sent"), ElementsAre("0.g2b"));
    EXPECT_THAT(files("archive"), ElementsAre("a.G2B", "a.G2B.marker", "b.b2g", "RESP_a.g2b"));
    // The archived answer has replaced the older file of the same name.
    EXPECT_THAT(readFile("client/archive/b.b2g"), Holds("CC028A"));
}

TEST_F(Folders, AFileThatCannotBeArchivedStaysWithItsMarker) {
    put("sent/a.g2b", declaration().document);
    put("sent/a.g2b.marker", "");
    // A folder under the file's own name blocks its move into the archive.
    makeFolder("client/archive/a.g2b");
    expectLoggedError("a.g2b");
    office.run("f_chkg2bmsg()");
    office.run("f_chkg2bmsg()");
    EXPECT_THAT(files("sent"), ElementsAre("a.g2b", "a.g2b.marker"));
}

// The window counts clock hours, not minutes: at 00:30 it covers hours 22, 23 and 0, so 22:00 is
// read though 150 minutes old, and 21:59 is not.
TEST_F(Folders, ThePollReadsTheSentFilesOfThreeClockHoursAcrossMidnight) {
    setNow({QDate(2026, 5, 2), QTime(0, 30)});
    put("sent/late.g2b", declaration("LATE").document, {QDate(2026, 5, 1), QTime(22, 0)});
    put("sent/early.g2b", declaration("EARLY").document, {QDate(2026, 5, 1), QTime(21, 59)});
    office.run("f_addg2bchecker()");
    qApp->findChild<QTimer*>("g2bchecker")->start(0);
    office.waitUntil([] { return !storedKinds().isEmpty(); });

    ASSERT_EQ(storedKinds().size(), 1);
    EXPECT_EQ(storedMessages().first()[g2bmsg.locrefnum], "LATE");
}

TEST_F(Folders, FilesFromBeforeYesterdayRetireIntoTheirMonth) {
    setNow({QDate(2026, 5, 2), QTime(9, 0)});
    const QDateTime april(QDate(2026, 4, 30), QTime(23, 59));
    put("sent/old.g2b", declaration().document, april);
    put("archive/old.txt", "", april);
    // 23:59 plus 60 seconds is midnight of 1 May, the first moment of yesterday, so this file
    // stays.
    put("archive/yesterday.b2g", "", april.addSecs(60));
    office.run("f_chkg2bmsg()");
    office.open("Učitaj i arhiviraj poruke");

    EXPECT_THAT(files("archive"), ElementsAre("old.txt", "yesterday.b2g"));
    EXPECT_THAT(files("retired/2026_04"), ElementsAre("old.g2b"));
}

TEST_F(Folders, ADraftReplacesOnlyThoseOfItsDocumentAndKind) {
    // Fails because the fixture makes no drafts folder.
    EXPECT_THROW(writeG2bDraft(declaration(), DraftName::Stamped), Error);
    makeFolder("client/drafts");
    put("drafts/c0013b_other.g2b", "");

    writeG2bDraft(declaration("FIRST"), DraftName::Stamped);
    writeG2bDraft(declaration("SECOND"), DraftName::Stamped);
    const OutgoingMessage second = declaration("SECOND");
    EXPECT_EQ(readFile(writeG2bDraft(second, DraftName::Stamped)), second.document.toUtf8());
    EXPECT_THAT(files("drafts").join(' ').toStdString(),
                testing::MatchesRegex("c0013b_other.g2b c0015b_FIRST__[0-9]{8}.g2b c0015b_SECOND__[0-9]{8}.g2b"));

    writeG2bDraft(declaration("/../x "), DraftName::Plain);
    EXPECT_EQ(files("drafts").size(), 4);
    // The slashes and dots of "/../x " each become an underscore after the prefix's own, and the
    // trailing space goes. Ignoring case, "_" sorts before the "f" of FIRST, hence index 1.
    EXPECT_EQ(files("drafts").value(1), "c0015b_____x.g2b");
    EXPECT_THAT(storedKinds(), IsEmpty());
}

} // namespace
} // namespace vestar
