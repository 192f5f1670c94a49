#include "g2b/exchange/g2b_data.h"

#include "framework/component/factory.h"
#include "g2b/exchange/client_folders.h"
#include "g2b/exchange/service_inbox.h"
#include "g2b/exchange/submission.h"
#include "g2b/exchange/work_files.h"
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
        setG2bStat(declaration[g2bmsg.locrefnum].trimmed(), declaration[g2bmsg.movrefnum].trimmed());
}

} // namespace

G2bData::G2bData() {
    setProperty("chkallsent", true);
    onTask("G2BTODB", [this] { return readMessages(false); });
    onTask("G2BTODB_MANUAL", [this] { return readMessages(true); });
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
    showProgress("Učitavam poruke ");
    readSentFolder();
    readReceivedFiles();
    if (withService && !readServiceInbox(m_appScope))
        return false;
    notify("Učitavanje poruka završeno", 1s);
    return true;
}

bool G2bData::fetchTree(const QStringList& docUuids) {
    readSentFolder();
    // To the service, a blank id means every message that it has ever held.
    QStringList ids;
    for (const QString& docUuid : docUuids) {
        if (!docUuid.trimmed().isEmpty())
            ids << docUuid.trimmed();
    }
    return ids.isEmpty() || readServiceReplies(m_appScope, ids);
}

void G2bData::readSentFolder() const {
    readSentFiles(property("chkallsent").as<bool>() ? SentFiles::All : SentFiles::Recent);
}

void addG2bDataComponent(Factory& factory) {
    factory.addComponent("data").controlledBy<G2bData>().sources = {
        tableSource(g2bmsg).orderBy({descending(g2bmsg.uq_id)})};
}

} // namespace vestar
