/*
 * Exercises packing, unpacking, copying, downloading and program launching against real files, a
 * loopback HTTP server and real processes. The fixture lays out a small tree under relative paths;
 * the file tests pack, copy or download over it and then read the result back from disk. A failure
 * that should be logged is announced with expectLoggedError before the call that causes it.
 */
#include "data/files/archive.h"
#include "data/files/folder_tree.h"
#include "data/files/transfer.h"
#include "data/system/programs.h"
#include "platform/files/files.h"
#include "support/test_support.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace vestar {
namespace {

struct FileTransfer : testing::Test {
    FileTransfer() {
        makeFolder("from/sub");
        writeFile("from/a.txt", "a");
        // The non-ASCII name has to survive the archive, and its upper-case extension has to match
        // the mask "*.xml".
        writeFile("from/sub/č.XML", "<b/>");
    }
};

TEST_F(FileTransfer, PacksAndUnpacksByMask) {
    EXPECT_TRUE(tzArc("from", "all.zip"));
    EXPECT_THAT(runTool("/usr/bin/python3", {"-X", "utf8", "-m", "zipfile", "-l", "all.zip"}), Holds("sub/č.XML"));
    expectLoggedError("missing");
    EXPECT_FALSE(tzArc("missing", "all.zip"));
    EXPECT_TRUE(tzUnarc("all.zip", "to", "*.xml"));
    EXPECT_EQ(folderTree("to"), (QStringList{"sub", "sub/č.XML"}));
    EXPECT_EQ(readFile("to/sub/č.XML"), "<b/>");
    // A mask that matches nothing still makes a valid archive: both calls succeed, and a.txt is
    // not in it.
    EXPECT_TRUE(tzArc("from", "all.zip", "*.none") && tzUnarc("all.zip", "none"));
    EXPECT_FALSE(QFile::exists("none/a.txt"));
}

TEST_F(FileTransfer, RefusesEntriesThatLeaveTheFolder) {
    expectLoggedError("izvan odredišne mape");
    makeFolder("to");
    // The link leads out of `to`, so "link/evil" would land in `from` although its name holds no
    // "..".
    QFile::link(QFileInfo("from").absoluteFilePath(), "to/link");
    const QString program = "import sys, zipfile\nwith zipfile.ZipFile('bad.zip', 'w') as z:\n"
                            " z.writestr('good', 'x'); z.writestr(sys.argv[1], 'x')";
    for (const QString& name : QStringList{"../evil", "a/../../evil", "..\\evil", "/evil", "c:/evil", "link/evil"}) {
        runTool("/usr/bin/python3", {"-c", program, name});
        EXPECT_FALSE(tzUnarc("bad.zip", "to")) << name.toStdString();
    }
    // Each archive starts with the harmless entry "good". Its absence shows that one bad entry
    // keeps the whole archive from being unpacked.
    EXPECT_EQ(folderTree("to"), QStringList{"link"});
}

TEST_F(FileTransfer, CopiesOverWhatIsThere) {
    makeFolder("to");
    writeFile("to/a.txt", "old");
    EXPECT_TRUE(copyDirectory("from", "to"));
    EXPECT_EQ(readFile("to/a.txt") + readFile("to/sub/č.XML"), "a<b/>");
    expectLoggedError("missing");
    EXPECT_FALSE(copyFile("missing", "to/a.txt"));
    EXPECT_EQ(readFile("to/a.txt"), "a");
}

TEST_F(FileTransfer, BrokenDownloadLeavesTheTarget) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray body = "cut";
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = server.nextPendingConnection();
        client->waitForReadyRead();
        // The header promises 5 bytes: "cut" brings 3 and breaks the download, "whole" brings all
        // 5. The lambda holds `body` by reference, so assigning it below changes the next answer.
        client->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n" + body);
        client->disconnectFromHost();
    });
    const QString address = QString("http://127.0.0.1:%1/file").arg(server.serverPort());
    expectLoggedError("Download datoteke sa");
    EXPECT_NE(downloadFile(address, "from/a.txt"), 0);
    EXPECT_TRUE(script().noticed("GREŠKA download :"));
    EXPECT_EQ(readFile("from/a.txt"), "a");
    body = "whole";
    EXPECT_EQ(downloadFile(address, "from/a.txt"), 0);
    EXPECT_EQ(readFile("from/a.txt"), "whole");
}

TEST(Programs, RunToTheirEndOrSayWhyNot) {
    // The pause makes an early return visible: `out` would not exist yet when the next line reads
    // it.
    EXPECT_TRUE(runModal("/bin/sh -c \"sleep 0.1; echo done > out\""));
    EXPECT_EQ(readFile("out"), "done\n");
    script().expectMessage("Datoteka nowhere ne postoji !");
    EXPECT_FALSE(runModal("nowhere"));
    script().expectMessage("WinExec :nowhere");
    EXPECT_FALSE(winExecCmd("nowhere"));
}

} // namespace
} // namespace vestar
