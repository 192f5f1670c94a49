#include "data/files/transfer.h"

#include "data/files/folder_tree.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vestar {

int downloadFile(const QString& address, const QString& target) {
    constexpr int silenceAllowedMs = 30'000;
    const QUrl url(address);
    const QString job = "Download datoteke sa " + url.toDisplayString() + " -> " + target;
    notify(job);

    QNetworkAccessManager network;
    network.setTransferTimeout(silenceAllowedMs);
    QNetworkReply* reply = network.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const bool stored = attempt([&] {
        if (reply->error() != QNetworkReply::NoError)
            throw Error(job + ": " + reply->errorString());
        writeFile(target, reply->readAll());
    });
    if (stored) {
        prompts().clearNotice();
        return 0;
    }
    const int result = reply->error() == QNetworkReply::NoError ? -1 : int(reply->error());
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
