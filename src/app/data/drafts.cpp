/*
 * Checks the file name and the configured folder before touching the disk, then writes the message
 * into "drafts" below that folder, text as UTF-8 and bytes as they are.
 */
#include "app/data/drafts.h"

#include "framework/context/app.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <QDir>

namespace vestar {

QString writeG2bDraft(const QString& fileName, const Value& message) {
    if (!isPlainFileName(fileName))
        throw Error(QString("Naziv poruke \"%1\" nije ispravan naziv datoteke.").arg(fileName));
    const QString documents = app().config.text("g2b.datapath").trimmed();
    if (documents.isEmpty())
        throw Error("Mapa Carinskog G2B klijenta nije zadana.");

    const QDir drafts(QDir(documents).filePath("drafts"));
    // Comes before the write, so that the first draft finds its folder.
    makeFolder(drafts.path());
    const QString path = drafts.filePath(fileName);
    writeFile(path, message.isText() ? message.text().toUtf8() : message.bytes());
    return path;
}

} // namespace vestar
