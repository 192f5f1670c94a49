#include "g2b/exchange/work_files.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace vestar {
namespace {

constexpr int folderSlots = 256;
constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

/// A folder that only its owner can enter, made anew or found so: never a link that someone else put under its name.
bool isOwnFolder(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QDir().mkdir(path, ownerOnly);
    return info.isDir() && !info.isSymLink() && QFile::setPermissions(path, ownerOnly);
}

/// The folder of this running program's copies, and the hold on it.
struct CopyFolder {
    QString heldIn;
    QString held;
    std::unique_ptr<QLockFile> hold;
};

CopyFolder& copies() {
    static CopyFolder folder;
    return folder;
}

/// The folder of this running program's copies, in the folder that the setting names: the first of "g2b-1",
/// "g2b-2" ... that no other running program holds, so that two workstations on one machine, as on a terminal server,
/// keep their copies apart, and a workstation that runs alone finds its own in the first. It is held until
/// dropCopyFolder(); the hold of a program that ended without letting go lapses. Empty when none can be had.
QString copyFolder() {
    CopyFolder& own = copies();
    const QString base = setting("g2b.tempfolder", QDir::tempPath());
    if (own.hold && base == own.heldIn)
        return own.held;
    dropCopyFolder();
    own.heldIn = base;
    for (int slot = 1; slot <= folderSlots; ++slot) {
        const QString folder = QDir(base).filePath(QString("g2b-%1").arg(slot));
        auto candidate = std::make_unique<QLockFile>(folder + ".lock");
        // Held for as long as its program runs, however long that is.
        candidate->setStaleLockTime(0);
        if (candidate->tryLock(0) && isOwnFolder(folder)) {
            own.hold = std::move(candidate);
            return own.held = folder;
        }
        // Another program holds it, or it is someone else's; where no hold can be written, none of the others can.
        if (candidate->error() != QLockFile::NoError && candidate->error() != QLockFile::LockFailedError)
            break;
    }
    return {};
}

} // namespace

void keepTemporaryCopy(const QString& name, const QString& content) {
    // Told once while copies cannot be written, and again after one could.
    static bool told = false;
    const QString folder = copyFolder();
    QFile file(QDir(folder).filePath(name));
    const bool written = [&] {
        if (folder.isEmpty())
            return false;
        // Made anew, so that a link which someone else put under this name is never followed.
        file.remove();
        return file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
               file.write(content.toUtf8()) >= 0;
    }();
    if (written) {
        told = false;
        return;
    }
    const QString failure =
        folder.isEmpty()
            ? QString("Radna datoteka '%1' ne može se zapisati: mapa radnih datoteka u '%2' ne može se zauzeti")
                  .arg(name, setting("g2b.tempfolder", QDir::tempPath()))
            : QString("Radna datoteka '%1' ne može se zapisati: %2").arg(file.fileName(), file.errorString());
    logError(failure);
    if (!std::exchange(told, true))
        tell(failure + ".\nRad se nastavlja bez te kopije, ali bez nje se kasniji kvar ne može provjeriti. Provjerite "
                       "mapu koju zadaje postavka g2b.tempfolder.",
             Question::Icon::Warning, "G2B");
}

void dropCopyFolder() {
    CopyFolder& own = copies();
    own.hold.reset();
    own.heldIn.clear();
    own.held.clear();
}

void keepWorkFile(const QString& name, const QString& content) {
    attempt([&] { writeFile(name, content.toUtf8()); });
}

void showProgress(const QString& text) {
    notify(text);
    if (QFile trace("g2bcoverage.log"); trace.open(QFile::Append | QFile::ExistingOnly))
        trace.write((now().toString(Qt::ISODate) + ' ' + text + '\n').toUtf8());
}

QString counted(qsizetype index, qsizetype total, int digits) {
    return QString("%1/%2").arg(index + 1, digits, 10, QChar('0')).arg(total, digits, 10, QChar('0'));
}

} // namespace vestar
