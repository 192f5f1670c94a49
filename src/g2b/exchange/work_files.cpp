#include "g2b/exchange/work_files.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"

namespace vestar {

void keepTemporaryCopy(const QString& name, const QString& content) {
    // Made anew, so that a link which someone else put under this name is never followed.
    QFile file(QDir(setting("g2b.tempfolder", QDir::tempPath())).filePath(name));
    file.remove();
    if (!file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(content.toUtf8()) < 0)
        logError(QString("Radna datoteka '%1' ne može se zapisati: %2").arg(file.fileName(), file.errorString()));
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
