#pragma once

#include "platform/crypto/identity.h"
#include "platform/values/record.h"

namespace vestar {

/// The service's reply to a document that was sent or asked for.
struct ServiceReply {
    enum class Kind { Document, Fault, Other };

    Kind kind = Kind::Other;
    /// The B2G document or the SOAP envelope, cut out and with an XML declaration; else the reply as it came.
    QString text;

    static ServiceReply classify(const QString& raw);
    /// What the service says in a fault; else "".
    QString faultText() const;
};

struct InboxEntry {
    QString docUuid;
    QString corId; ///< the service's id of the sent document that it answers
};

enum class Listing { NotAcknowledged, All };

/// The customs G2B service: SOAP over TLS, with the card's certificate and a verified server. Each call throws Error
/// when no reply comes, and none is repeated.
class ServiceClient {
public:
    /// An empty `appId` stands for every application. Throws Error when no host is set.
    ServiceClient(Identity identity, QString appId);

    /// The reply as it came.
    QString sendDocument(const QString& signedDocument) const;
    /// An empty `corId` lists the replies to everything. Also throws for a reply that is no list.
    QList<InboxEntry> listMsgBox(const QString& corId, Listing listing) const;
    /// The B2G document. Also throws when the service gives anything else, or a document that carries another id.
    QString getDocument(const QString& docUuid) const;
    void acknowledge(const QString& docUuid) const;

private:
    QString call(const QString& operation, const Record& arguments) const;

    Identity m_identity;
    QString m_appId;
};

} // namespace vestar
