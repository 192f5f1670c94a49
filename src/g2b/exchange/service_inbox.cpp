#include "g2b/exchange/service_inbox.h"

#include "data/database/db.h"
#include "g2b/exchange/card_setup.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/service_client.h"
#include "g2b/exchange/work_files.h"
#include "platform/environment/prompts.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

using ListingCall = std::function<QList<InboxEntry>(const ServiceClient&)>;
/// Leaves of a listing what is to be fetched; it reads the office's own store.
using Unheld = std::function<void(QList<InboxEntry>&)>;

/// Reads listings of the service's inbox. A call that fails is logged and does not stop the next one, so that one bad
/// message or one lost connection does not keep the others waiting.
class InboxPass {
public:
    explicit InboxPass(const QString& appId) {
        tryTo([&] { m_service.emplace(cardIdentity(CardRole::Client), appId); });
    }

    /// Fetches and stores what one listing gives, less what `unheld` takes out, and acknowledges what was stored
    /// before. False when the listing, the look-up or any of its messages failed.
    bool read(const ListingCall& list, const QString& progressText, int digits, const Unheld& unheld = {}) {
        if (!m_service)
            return false;
        QList<InboxEntry> entries;
        if (!tryTo([&] { entries = list(*m_service); })) {
            m_lostConnection = true;
            return false;
        }
        // A store that cannot be read says nothing of the connection.
        if (unheld && !tryTo([&] { unheld(entries); }))
            return false;
        int failed = 0;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            showProgress(progressText + counted(i, entries.size(), digits));
            const std::optional<Stored> stored = store(entries[i]);
            bool read = stored.has_value();
            if (stored == Stored::Before && !tryTo([&] { m_service->acknowledge(entries[i].docUuid); })) {
                m_lostConnection = true;
                read = false;
            }
            failed += read ? 0 : 1;
        }
        m_listed += int(entries.size());
        m_failed += failed;
        return failed == 0;
    }

    int listed() const { return m_listed; }
    int failed() const { return m_failed; }

    /// Tells the operator once, with `shortfall` after the first words, when anything failed. True when nothing did.
    bool finish(const QString& shortfall) {
        if (m_lostConnection)
            dropCard();
        if (!m_service) {
            notify(m_firstFailure, 5s);
            return false;
        }
        prompts().clearNotice();
        if (!m_firstFailure.isEmpty())
            tell(QString("Odgovori carine nisu mogli biti učitani%1. Ponovite učitavanje.\n").arg(shortfall) +
                     m_firstFailure,
                 Question::Icon::Stop, "G2B");
        return m_firstFailure.isEmpty();
    }

private:
    std::optional<Stored> store(const InboxEntry& entry) {
        std::optional<Stored> stored;
        tryTo([&] {
            const QString document = m_service->getDocument(entry.docUuid);
            stored = handOver(getAppId(document, entry.docUuid), [&](MessageProcessor& to) {
                const Stored stored = to.procG2bRecvMsg(document, entry.corId);
                if (stored != Stored::No)
                    keepListedId(entry.docUuid);
                return stored;
            });
        });
        return stored;
    }

    /// With the message, so that the office never knows the id of a message that it does not hold.
    static void keepListedId(const QString& docUuid) {
        const QString id = g2blisted.docuuid.fit(docUuid).text();
        if (!select(g2blisted).columns({g2blisted.uq_id}).where(equals(g2blisted.docuuid, id)).first(db()))
            insertRow(db(), g2blisted, {{g2blisted.docuuid, id}});
    }

    bool tryTo(const std::function<void()>& step) {
        const QString failure = failureOf(step);
        if (m_firstFailure.isEmpty())
            m_firstFailure = failure;
        return failure.isEmpty();
    }

    std::optional<ServiceClient> m_service;
    QString m_firstFailure;
    bool m_lostConnection = false;
    int m_listed = 0;
    int m_failed = 0;
};

void keepList(const QList<InboxEntry>& entries) {
    QString text;
    for (const InboxEntry& entry : entries)
        text += QString("DocUuid: %1\n\rCorId: %2\n\r\n\r").arg(entry.docUuid, entry.corId);
    keepWorkFile("g2bmsglist.txt", text);
}

/// Those of the entries that the office holds as they are listed, of every kind: one that it fetched and stored under
/// that id, and one that came to it otherwise (the desktop client fetched it first) under the id that its row keeps,
/// knowing the id that it came under or under none.
QSet<QString> heldOf(const QList<InboxEntry>& entries) {
    const auto inChunks = [](const QList<QString>& ids, const Text& column, const auto& take) {
        for (qsizetype first = 0; first < ids.size(); first += 500) {
            QList<Value> values;
            for (const QString& id : ids.mid(first, 500))
                values << column.fit(id);
            take(isIn(column, values));
        }
    };
    QList<QString> ids;
    for (const InboxEntry& entry : entries)
        ids << entry.docUuid.trimmed();
    QSet<QString> held;
    inChunks(ids, g2blisted.docuuid, [&](const Sql& listed) {
        for (const Record& row : select(g2blisted).columns({g2blisted.docuuid}).where(listed).rows(db()))
            held << row[g2blisted.docuuid].trimmed();
    });
    QList<QString> others;
    std::ranges::copy_if(ids, std::back_inserter(others), [&](const QString& id) { return !held.contains(id); });
    QHash<QString, bool> knowsItsCorId;
    inChunks(others, g2bmsg.docuuid, [&](const Sql& stored) {
        for (const Record& row : select(g2bmsg).columns({g2bmsg.docuuid, g2bmsg.corid}).where(stored).rows(db()))
            knowsItsCorId[row[g2bmsg.docuuid].trimmed()] |= !row[g2bmsg.corid].trimmed().isEmpty();
    });
    for (const InboxEntry& entry : entries) {
        if (const auto row = knowsItsCorId.constFind(entry.docUuid.trimmed());
            row != knowsItsCorId.cend() && (*row || entry.corId.trimmed().isEmpty()))
            held << entry.docUuid.trimmed();
    }
    return held;
}

/// Every reply to each of these sent documents in turn, acknowledged or not, less what `unheld` takes out of each
/// listing. A blank id lists whatever the service holds for the application. Gives how many could not be read whole.
int readRepliesTo(InboxPass& pass, const QStringList& docUuids, const Unheld& unheld = {}) {
    int failed = 0;
    for (const QString& docUuid : docUuids) {
        showProgress(docUuid.isEmpty() ? QString("Učitavam listu primljenih poruka ")
                                       : "Učitavam poruke za " + docUuid);
        const bool read =
            pass.read([&](const ServiceClient& service) { return service.listMsgBox(docUuid, Listing::All); },
                      "Učitavam primljene poruke ", 3, unheld);
        failed += read ? 0 : 1;
    }
    return failed;
}

} // namespace

bool readServiceInbox(const QString& appId) {
    InboxPass pass(appId);
    bool listed = false;
    pass.read(
        [&](const ServiceClient& service) {
            showProgress("Učitavam listu primljenih poruka ");
            const QList<InboxEntry> entries = service.listMsgBox({}, Listing::NotAcknowledged);
            showProgress("Učitavanje liste primljenih poruka završeno");
            keepList(entries);
            listed = true;
            return entries;
        },
        "Učitavam poruku ", 4);
    return pass.finish(listed ? QString(" (%1 od %2 poruka)").arg(pass.failed()).arg(pass.listed()) : QString());
}

bool readServiceReplies(const QString& appId, const QStringList& docUuids) {
    InboxPass pass(appId);
    const int failed = readRepliesTo(pass, docUuids);
    return pass.finish(QString(" za %1 od %2 poslanih poruka").arg(failed).arg(docUuids.size()));
}

bool readServiceAnswers(const QString& appId, const QStringList& docUuids) {
    QStringList ids;
    for (const QString& docUuid : docUuids) {
        // Whatever the service holds for the application holds the replies to the others too.
        if (docUuid.trimmed().isEmpty()) {
            ids = {QString()};
            break;
        }
        if (!ids.contains(docUuid.trimmed()))
            ids << docUuid.trimmed();
    }
    if (ids.isEmpty())
        return true;
    InboxPass pass(appId);
    qsizetype listed = 0;
    readRepliesTo(pass, ids, [&](QList<InboxEntry>& entries) {
        const QSet<QString> held = heldOf(entries);
        entries.removeIf([&](const InboxEntry& entry) { return held.contains(entry.docUuid.trimmed()); });
        ++listed;
    });
    return pass.finish(listed == ids.size() ? QString(" (%1 od %2 poruka)").arg(pass.failed()).arg(pass.listed())
                                            : QString());
}

} // namespace vestar
