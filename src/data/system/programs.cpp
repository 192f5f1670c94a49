#include "data/system/programs.h"

#include "platform/environment/prompts.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace vestar {

namespace {

QStringList wordsOf(const QString& command) {
    return QFileInfo(command).isFile() ? QStringList{QFileInfo(command).absoluteFilePath()}
                                       : QProcess::splitCommand(command);
}

} // namespace

bool runModal(const QString& command, bool checkPath) {
    const QStringList words = wordsOf(command);
    if (checkPath && !QFileInfo(words.value(0)).isFile()) {
        tell("Datoteka " + command + " ne postoji !", Question::Icon::Stop);
        return false;
    }
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(words.value(0), words.mid(1));
    if (!process.waitForStarted()) {
        tell("Program " + command + " nije moguće pokrenuti !", Question::Icon::Stop);
        return false;
    }
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool winExecCmd(const QString& command) {
    notify(command);
    const QStringList words = wordsOf(command);
    const bool started = QProcess::startDetached(words.value(0), words.mid(1));
    if (!started)
        tell("Greška kod izvođenjanj komande WinExec :" + command, Question::Icon::Stop);
    return started;
}

} // namespace vestar
