#pragma once

#include "platform/values/record.h"

namespace vestar {

/// A document on its way to customs. Signing and sending fill it in place.
struct G2bSend {
    QString document; ///< replaced by the signed one
    QString appId;
    QString docGuid; ///< the `cguid` of the office's document
    Record docObjId;
    /// The `docversion` of the document that it was made of; null for a repeat, which keeps what its row says.
    Value version;
    bool isSigned = false;
    bool left = false;     ///< it may have reached the service, even without a reply
    bool sent = false;     ///< the service replied
    bool accepted = false; ///< with a B2G document
    QString docUuid;       ///< the service's id of an accepted document
};

// Both answer whether they succeeded, and tell the operator either way.

/// Signs the request header and the content with the operator's card.
bool g2bSignDocument(G2bSend& send);

/// Sends a signed document once, and stores it with the reply. It is stored as not accepted before it leaves, so
/// that whatever happens next, nothing reaches customs of which the office has no record.
bool g2bSendDocument(G2bSend& send);

} // namespace vestar
