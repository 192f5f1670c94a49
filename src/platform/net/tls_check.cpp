/*
 * Asks a helper process whether TLS works and accepts only a normal exit with code 0 and exactly
 * "tls" and a line end within ten seconds; otherwise the plugin decides in this process.
 */
#include "platform/net/tls_check.h"

#include "platform/environment/plugins.h"
#include "platform/net/network_plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace vestar {

bool tlsAvailable(const QString& feature, const QString& checkProgram) {
    QProcess check;
    check.start(QDir(QCoreApplication::applicationDirPath()).filePath(checkProgram), {});
    if (check.waitForFinished(10'000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0 &&
        check.readAllStandardOutput() == "tls\n")
        return true;
    check.kill();
    check.waitForFinished();
    return pluginFunction<HasTls>(networkPlugin, hasTlsFunction, feature)();
}

} // namespace vestar
