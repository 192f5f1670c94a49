#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "support/test_support.h"

#include <QApplication>
#include <QProcess>
#include <QTcpSocket>

namespace vestar {
namespace {

/// The stand-in services with the program that they serve, here a shell that runs until its file "NAME.done" is there.
struct SampleWorkstation {
    explicit SampleWorkstation(const QString& name) : done(name + ".done") {
        sandbox.setProcessChannelMode(QProcess::MergedChannels);
        sandbox.start(QApplication::applicationDirPath() + "/vestar-sandbox",
                      {"sh", "-c", QString("until [ -e %1 ]; do sleep 0.1; done").arg(done)});
    }
    ~SampleWorkstation() { end(); }

    /// What it has said by the time it has started its program.
    QString started() {
        while (!told.contains("PIN") && sandbox.waitForReadyRead(60'000))
            told += QString::fromUtf8(sandbox.readAll());
        return told;
    }
    void end() {
        writeFile(done, {});
        sandbox.waitForFinished(10'000);
    }

    QString done;
    QProcess sandbox;
    QString told;
};

bool listens(int port) {
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", quint16(port));
    return socket.waitForConnected(5'000);
}

TEST(StandIns, ASecondWorkstationUsesTheServicesOfTheFirstAndLeavesTheirSettings) {
    SampleWorkstation first("first");
    ASSERT_THAT(first.started(), Holds("services are running"));
    const QByteArray settings = readFile("vestar.ini");
    const int port = settingNumber("fiscal.port", 0);
    ASSERT_TRUE(listens(port));

    {
        SampleWorkstation second("second");
        EXPECT_THAT(second.started(), Holds("running for another workstation"));
        EXPECT_EQ(readFile("vestar.ini"), settings);
    }
    EXPECT_EQ(readFile("vestar.ini"), settings);
    EXPECT_TRUE(listens(port));

    // Once the first has ended, the next one starts services of its own.
    first.end();
    SampleWorkstation next("next");
    EXPECT_THAT(next.started(), Holds("services are running"));
    EXPECT_TRUE(listens(settingNumber("fiscal.port", 0)));
}

} // namespace
} // namespace vestar
