#include "data/files/folder_tree.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"

#include <QDir>

namespace vestar {

QStringList folderTree(const QString& folder) {
    const QDir top(folder);
    if (folder.isEmpty() || !top.exists() || !top.isReadable())
        throw Error(QString("Mapu \"%1\" nije moguće pročitati.").arg(folder));
    QStringList paths;
    for (const QFileInfo& entry : top.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        paths << entry.fileName();
        if (entry.isDir() && !entry.isSymLink())
            for (const QString& inner : folderTree(entry.filePath()))
                paths << entry.fileName() + u'/' + inner;
    }
    return paths;
}

bool attemptAnnounced(const QString& what, const QString& from, const QString& to, const std::function<void()>& step) {
    notify(what + from + "->" + to + " ...");
    const bool done = attempt(step);
    prompts().clearNotice();
    return done;
}

} // namespace vestar
