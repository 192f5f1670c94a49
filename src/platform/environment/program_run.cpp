#include "platform/environment/program_run.h"

#include "platform/files/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
#include <QFile>
#endif

namespace vestar {
namespace {

QString userName() {
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

/// Whose run it is: the user, and the data folder in which the run keeps what it holds for its next, by a digest, as
/// a folder's path may be long.
QString owner() {
    const QByteArray folder = QCryptographicHash::hash(userDataFolder().toUtf8(), QCryptographicHash::Sha256);
    return userName() + ' ' + QString::fromLatin1(folder.left(4).toHex());
}

/// Whether no process of this machine has the id `process` any more.
bool hasEnded(qint64 process) {
#ifdef Q_OS_WIN
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, DWORD(process));
    if (!handle)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    CloseHandle(handle);
    return ended;
#else
    if (::kill(pid_t(process), 0) != 0)
        return errno == ESRCH;
#ifdef Q_OS_LINUX
    // A process that has ended and whose parent has not yet collected it still answers.
    QFile status(QString("/proc/%1/stat").arg(process));
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray line = status.readAll();
        const qsizetype named = line.lastIndexOf(')');
        return named >= 0 && line.mid(named + 1).trimmed().startsWith('Z');
    }
#endif
    return false;
#endif
}

} // namespace

QString thisRun() {
    return QSysInfo::machineHostName() + ' ' + QString::number(QCoreApplication::applicationPid()) + ' ' + owner();
}

bool isEndedRunHere(const QString& run) {
    // A host name has no blank, and a user's name may.
    if (run.section(' ', 0, 0) != QSysInfo::machineHostName() || run.section(' ', 2) != owner())
        return false;
    bool number = false;
    const qint64 process = run.section(' ', 1, 1).toLongLong(&number);
    return number && process > 0 && process != QCoreApplication::applicationPid() && hasEnded(process);
}

} // namespace vestar
