#include "g2b/exchange/service_inbox.h"

#include "g2b/exchange/card_setup.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/service_client.h"
#include "g2b/exchange/work_files.h"
#include "platform/environment/prompts.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

/// One pass over the service's inbox.
class InboxPass {
public:
    InboxPass(const QString& appId, QString progressText, int digits)
        : m_progressText(std::move(progressText)), m_digits(digits) {
        tryTo([&] { m_service.emplace(cardIdentity(CardRole::Client), appId); });
    }

    bool run(const std::function<QList<InboxEntry>(const ServiceClient&)>& list) {
        if (!m_service) {
            notify(m_firstFailure, 5s);
            return false;
        }
        QList<InboxEntry> entries;
        bool connected = tryTo([&] { entries = list(*m_service); });
        for (qsizetype i = 0; connected && i < entries.size(); ++i) {
            showProgress(m_progressText + counted(i, entries.size(), m_digits));
            if (store(entries[i]) == Stored::Before)
                connected = tryTo([&] { m_service->acknowledge(entries[i].docUuid); });
        }
        if (!connected)
            dropCard();

        prompts().clearNotice();
        if (!m_firstFailure.isEmpty())
            tell("Odgovori carine nisu mogli biti učitani. Ponovite učitavanje.\n" + m_firstFailure,
                 Question::Icon::Stop, "G2B");
        return m_firstFailure.isEmpty();
    }

private:
    Stored store(const InboxEntry& entry) {
        Stored stored = Stored::No;
        tryTo([&] {
            const QString document = m_service->getDocument(entry.docUuid);
            stored = handOver(getAppId(document, entry.docUuid),
                              [&](MessageProcessor& to) { return to.procG2bRecvMsg(document, entry.corId); });
        });
        return stored;
    }

    bool tryTo(const std::function<void()>& step) {
        const QString failure = failureOf(step);
        if (m_firstFailure.isEmpty())
            m_firstFailure = failure;
        return failure.isEmpty();
    }

    QString m_progressText;
    int m_digits;
    std::optional<ServiceClient> m_service;
    QString m_firstFailure;
};

void keepList(const QList<InboxEntry>& entries) {
    QString text;
    for (const InboxEntry& entry : entries)
        text += QString("DocUuid: %1\n\rCorId: %2\n\r\n\r").arg(entry.docUuid, entry.corId);
    keepWorkFile("g2bmsglist.txt", text);
}

} // namespace

bool readServiceInbox(const QString& appId) {
    return InboxPass(appId, "Učitavam poruku ", 4).run([](const ServiceClient& service) {
        showProgress("Učitavam listu primljenih poruka ");
        const QList<InboxEntry> entries = service.listMsgBox({}, Listing::NotAcknowledged);
        showProgress("Učitavanje liste primljenih poruka završeno");
        keepList(entries);
        return entries;
    });
}

bool readServiceReplies(const QString& appId, const QString& docUuid) {
    showProgress("Učitavam poruke za " + docUuid);
    return InboxPass(appId, "Učitavam primljene poruke ", 3).run([&](const ServiceClient& service) {
        return service.listMsgBox(docUuid, Listing::All);
    });
}

} // namespace vestar
