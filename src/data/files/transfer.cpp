#include "data/files/transfer.h"

#include "data/files/folder_tree.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/plugins.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/net/network_plugin.h"

#include <QDir>

namespace vestar {

int downloadFile(const QString& address, const QString& target) {
    constexpr int silenceAllowedMs = 30'000;
    const QUrl url(address);
    const QString job = "Download datoteke sa " + url.toDisplayString() + " -> " + target;
    notify(job);

    Download download;
    const bool stored = attempt([&] {
        const auto fetch = pluginFunction<FetchFile>(networkPlugin, fetchFileFunction, "preuzimanje datoteka");
        fetch(url, silenceAllowedMs, download);
        if (download.error != 0)
            throw Error(job + ": " + download.errorString);
        writeFile(target, download.body);
    });
    if (stored) {
        prompts().clearNotice();
        return 0;
    }
    const int result = download.error == 0 ? -1 : download.error;
    notify("GREŠKA download :" + QString::number(result) + u' ' + job + " download nije moguće izvršiti ! ");
    return result;
}

bool copyFile(const QString& source, const QString& target) {
    return attemptAnnounced("Kopiranje datoteka ", source, target, [&] { writeFile(target, readFile(source)); });
}

bool copyDirectory(const QString& source, const QString& target) {
    return attemptAnnounced("Kopiranje foldera  ", source, target, [&] {
        const QStringList entries = folderTree(source);
        makeFolder(target);
        for (const QString& entry : entries) {
            if (QFileInfo(QDir(source), entry).isDir())
                makeFolder(QDir(target).filePath(entry));
            else
                writeFile(QDir(target).filePath(entry), readFile(QDir(source).filePath(entry)));
        }
    });
}

} // namespace vestar
