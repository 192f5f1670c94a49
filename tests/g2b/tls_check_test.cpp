#include "platform/environment/plugins.h"
#include "platform/net/network_plugin.h"
#include "platform/net/tls_check.h"
#include "support/test_support.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vestar {
namespace {

TEST(TlsCheck, AnswersAsTheNetworkPluginDoesWhetherOrNotTheCheckApartCanTell) {
    // A copy of the check with no network plugin beside it cannot tell.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(tlsCheckProgram);
    QTemporaryDir alone;
    const QString lonely = alone.filePath(tlsCheckProgram);
    ASSERT_TRUE(QFile::copy(beside, lonely));
    // Beside the network plugin, the check itself answers, so that the program need not load the plugin.
    for (const auto& [check, said] : {std::pair{beside, QByteArray("tls\n")}, std::pair{lonely, QByteArray()}}) {
        QProcess process;
        process.start(check, {});
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.readAllStandardOutput(), said);
    }

    const bool here = pluginFunction<HasTls>(networkPlugin, hasTlsFunction, "G2B klijent")();
    EXPECT_TRUE(here);
    for (const QString& check : {QString(tlsCheckProgram), lonely, QString("vestar-nepostoji")}) {
        SCOPED_TRACE(check.toStdString());
        EXPECT_EQ(tlsAvailable("G2B klijent", check), here);
    }
}

} // namespace
} // namespace vestar
