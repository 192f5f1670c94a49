#include "g2b/exchange/g2b_data.h"

#include "framework/component/factory.h"
#include "g2b/exchange/client_folders.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/message_store.h"
#include "g2b/exchange/service_inbox.h"
#include "g2b/exchange/submission.h"
#include "g2b/exchange/work_files.h"
#include "g2b/processors/answered.h"
#include "g2b/processors/processor.h"
#include "platform/environment/prompts.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

G2bSend& sendOf(const Task& task) {
    if (G2bSend* const* send = task.detailAs<G2bSend*>())
        return **send;
    throw Error("Nije zadan dokument za slanje.");
}

void refreshStatus(const Task& task) {
    const Record& declaration = task.parameter;
    if (declaration.has(g2bmsg.locrefnum) && declaration.has(g2bmsg.movrefnum))
        setG2bStat(declaration[g2bmsg.locrefnum].trimmed(), declaration[g2bmsg.movrefnum].trimmed(),
                   declaration.value("cguid").text().trimmed());
}

QString describe(const Record& message) {
    QString line = message[g2bmsg.msgtype].isEmpty() ? message[g2bmsg.doctype] : message[g2bmsg.msgtype];
    for (const auto& [caption, column] : {std::pair{" LRN ", &g2bmsg.locrefnum}, {" MRN ", &g2bmsg.movrefnum}}) {
        if (const QString reference = message[*column]; !reference.isEmpty())
            line += caption + reference;
    }
    const QString& status = message[g2bmsg.g2bstatus];
    if (status == otherTrader)
        return line + QString(": poruka drugog trgovca (%1)").arg(message[g2bmsg.traderid]);
    if (status == deletedDocument)
        return line + ": dokument je obrisan";
    // Kept since it may answer any of the documents under its LRN: what settles it is named.
    if (const DocumentUnderLrn underLrn = documentUnderLrnOf(message); underLrn.documents > 1)
        return line + QString(": može biti odgovor na poruku bilo kojeg od dokumenata s tim LRN-om (njih %1), pa je "
                              "zadržan; upisat će se u dokument kad carina odbije poruku svih osim jednoga ili se "
                              "ostali obrišu")
                          .arg(underLrn.documents);
    return line + ": dokument nije pronađen";
}

/// The operator hears once of each message that a read stored without placing it: at the next read it is found
/// stored, and so acknowledged or archived.
bool tellingUnplaced(const std::function<bool()>& read) {
    // What a workstation killed on its way left freed.
    placeFreedReplies();
    const qint64 before = newestMessage();
    const bool done = read();
    if (const QList<Record> unplaced = unplacedSince(before); !unplaced.isEmpty()) {
        QStringList lines;
        std::ranges::transform(unplaced, std::back_inserter(lines), describe);
        // Until the operator's next key or click, and it stops no work in progress.
        notify("Ove poruke carine spremljene su u G2B poruke, ali nisu upisane ni u jedan dokument:\n" +
               lines.join('\n'));
    }
    return done;
}

} // namespace

G2bData::G2bData() {
    setProperty("chkallsent", true);
    onTask("G2BTODB", [this] { return readMessages(false); });
    onTask("G2BTODB_MANUAL", [this] { return readMessages(true); });
    onTask("G2BANSWERS", [this](const Task& task) {
        const QStringList* const* docUuids = task.detailAs<const QStringList*>();
        if (!docUuids)
            throw Error("Nisu zadane poruke čiji se odgovori učitavaju.");
        return tellingUnplaced([&] { return readServiceAnswers(m_appScope, **docUuids); });
    });
    onTask("G2BTREE", [this](const Task& task) {
        if (const QStringList* const* docUuids = task.detailAs<const QStringList*>())
            return fetchTree(**docUuids);
        const QString docUuid = task.parameter[g2bmsg.docuuid].trimmed();
        return fetchTree(docUuid.isEmpty() ? QStringList() : QStringList{docUuid});
    });
    onTask("SETG2BSTAT", refreshStatus);
    onTask("RETIREMSG", retireMsg);
    onTask("SIGNDOCUMENT", [](const Task& task) { return g2bSignDocument(sendOf(task)); });
    onTask("SENDDOCUMENT", [this](const Task& task) {
        const bool accepted = g2bSendDocument(sendOf(task));
        m_lastDocUuid = sendOf(task).docUuid;
        return accepted;
    });
}

bool G2bData::setStatus(const Record& status) {
    writeTransitStatus(status);
    return true;
}

bool G2bData::readMessages(bool withService) {
    return tellingUnplaced([&] {
        showProgress("Učitavam poruke ");
        readSentFolder();
        readReceivedFiles();
        if (withService && !readServiceInbox(m_appScope))
            return false;
        notify("Učitavanje poruka završeno", 1s);
        return true;
    });
}

bool G2bData::fetchTree(const QStringList& docUuids) {
    return tellingUnplaced([&] {
        readSentFolder();
        // To the service, a blank id means every message that it has ever held.
        QStringList ids;
        for (const QString& docUuid : docUuids) {
            if (!docUuid.trimmed().isEmpty())
                ids << docUuid.trimmed();
        }
        return ids.isEmpty() || readServiceReplies(m_appScope, ids);
    });
}

void G2bData::readSentFolder() const {
    readSentFiles(property("chkallsent").as<bool>() ? SentFiles::All : SentFiles::Recent);
}

void addG2bDataComponent(Factory& factory) {
    factory.addComponent("data").controlledBy<G2bData>().sources = {
        tableSource(g2bmsg).orderBy({descending(g2bmsg.uq_id)})};
}

} // namespace vestar
