#include "g2b/exchange/client_folders.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/work_files.h"
#include "g2b/processors/application.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/xml/xml_document.h"

namespace vestar {
namespace {

using FileCall = std::function<Stored(MessageProcessor&, const QString& document, const QFileInfo& file)>;

/// In the order in which they came, which is the order in which they moved the status.
QFileInfoList filesOf(const QString& folder, const QString& pattern) {
    QFileInfoList files = clientFolder(folder).entryInfoList({pattern}, QDir::Files, QDir::Name);
    std::ranges::stable_sort(files, {}, &QFileInfo::lastModified);
    return files;
}

/// The source goes only once this very copy is whole. The copy keeps the date, by which it is retired.
void moveFile(const QFileInfo& file, const QDir& folder) {
    const QString target = folder.filePath(file.fileName());
    writeFile(target, readFile(file.filePath()));
    if (QFile copy(target); copy.open(QFile::ReadWrite))
        copy.setFileTime(file.lastModified(), QFile::FileModificationTime);
    if (!QFile::remove(file.filePath()))
        throw Error(QString("Datoteka '%1' ne može se obrisati.").arg(file.filePath()));
}

void archive(const QFileInfo& file) {
    moveFile(file, clientFolder("archive"));
    if (const QFileInfo marker(file.filePath() + ".marker"); marker.exists())
        moveFile(marker, clientFolder("archive"));
}

void readFiles(const QFileInfoList& files, int digits, const FileCall& call) {
    for (qsizetype i = 0; i < files.size(); ++i) {
        showProgress("Učitavam g2b datoteke " + counted(i, files.size(), digits));
        attempt([&] {
            const QString document = decodeXml(readFile(files[i].filePath()));
            const QString appId = getAppId(document, files[i].filePath());
            if (handOver(appId, [&](MessageProcessor& to) { return call(to, document, files[i]); }) == Stored::Before)
                archive(files[i]);
        });
    }
}

/// The desktop client wrote the file as it sent the document, which the office learns only now: the message is
/// stamped with that time, not with the time of this read.
Stored storeSent(MessageProcessor& to, const QString& document, const QFileInfo& file) {
    const Stored stored = to.procG2bSentMsg(document);
    if (stored == Stored::Now) {
        const XmlElement envelope = XmlDocument::fromText(document, file.filePath()).root();
        if (const QString id = envelope.text("RequestHeader/TraderMsgId"); !id.isEmpty())
            updateRows(db(), g2bmsg, {{g2bmsg.crtstamp, file.lastModified()}},
                       equals(g2bmsg.tradermsgid, id) &&
                           equals(g2bmsg.doctype, g2bmsg.doctype.fit(envelope.text("Content/DocType"))) &&
                           equals(g2bmsg.g2bstatus, sentByTheClient));
    }
    return stored;
}

/// Written in this clock hour or one of the two before it.
bool isRecent(const QFileInfo& file) {
    const auto hourOf = [](const QDateTime& moment) { return moment.date().toJulianDay() * 24 + moment.time().hour(); };
    return hourOf(now()) - hourOf(file.lastModified()) < 3;
}

} // namespace

QDir clientFolder(const QString& name) {
    return QDir(app().config.text("g2b.datapath").trimmed()).filePath(name);
}

void readSentFiles(SentFiles which) {
    QFileInfoList sent = filesOf("sent", "*.g2b");
    if (which == SentFiles::Recent)
        sent.removeIf(std::not_fn(isRecent));
    readFiles(sent, 3, storeSent);
    readFiles(filesOf("inbox", "RESP_*.g2b"), 3, [](MessageProcessor& to, const QString& document, const QFileInfo&) {
        return to.procG2bRespMsg(document);
    });
}

void readReceivedFiles() {
    readFiles(filesOf("inbox", "*.b2g"), 4, [](MessageProcessor& to, const QString& document, const QFileInfo&) {
        return to.procG2bRecvMsg(document, {});
    });
}

void retireMsg() {
    static const QStringList retiredKinds{"g2b", "b2g", "marker", "soapfault"};
    const QFileInfoList files = filesOf("archive", "*");
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QDate written = files[i].lastModified().date();
        if (!retiredKinds.contains(files[i].suffix()) || written.daysTo(today()) <= 1)
            continue;
        notify(QString("Razvrstavam arhivirane g2b datoteke. Datoteka %1/%2").arg(i + 1, 5).arg(files.size()));
        attempt([&] {
            const QString month = clientFolder("retired").filePath(written.toString("yyyy_MM"));
            makeFolder(month);
            moveFile(files[i], month);
        });
    }
    prompts().clearNotice();
}

} // namespace vestar
