#pragma once

#include "g2b/exchange/message_store.h"

#include <memory>
#include <vector>

namespace vestar {

struct RowOf;

/// A document that this program handed to the service, and what came of it.
struct SentDocument {
    QString reqMsg;  ///< as signed
    QString respMsg; ///< a B2G document, a SOAP fault, any other text, or "" when no reply came
    QString corId;   ///< the `cguid` of the office's document
    Record docObjId; ///< its key
    Value version;   ///< the `docversion` of the document that it was made of; null where it keeps none
    QString appId;
    bool isSigned = false;
    bool sent = false; ///< it may have reached the service
    bool accepted = false;
    /// The `uq_id` of the row that the office stored of this very message before, which this one replaces in its
    /// place; 0 for none.
    qint64 place = 0;
};

/// Stores the documents of one customs application in `g2bmsg` and keeps the declarations that they concern.
///
/// The exchange runs each call in one transaction. A processor throws when something fails: all that it did is then
/// rolled back and the document is offered again later. Documents are decoded text; see XmlDocument::fromText().
class MessageProcessor {
public:
    virtual ~MessageProcessor() = default;

    /// A document that the desktop client has sent.
    virtual Stored procG2bSentMsg(const QString& document) = 0;
    /// The service's response to one of those.
    virtual Stored procG2bRespMsg(const QString& document) = 0;
    /// A document from customs. `corId` is the one that the service lists with it; "" for a file.
    virtual Stored procG2bRecvMsg(const QString& document, const QString& corId) = 0;
    /// Called before the document leaves, as not sent, and again with the outcome in place of that first row
    /// (`SentDocument::place`). So it must change nothing but `g2bmsg` unless the document was accepted.
    virtual Stored procG2bSentDocument(const SentDocument& sent) = 0;
    /// The headers of the documents that procG2bSentDocument() holds for `sent` before it stores it, so that a caller
    /// that holds others with them takes them all in one step, in the one order of every holder (lockRowsInOrder()).
    virtual std::vector<RowOf> documentsOfSent(const SentDocument& sent) = 0;
};

/// Null for an application that has no processor. Ignores case.
std::unique_ptr<MessageProcessor> makeMsgProcessor(const QString& appId);

/// Task SETG2BSTAT: works out a transit declaration's status anew from its own stored messages, under its lock. The
/// declaration is the one of `guid`, else of its MRN or, without one, of its LRN; its messages are those of the numbers
/// that it has then.
void setG2bStat(const QString& lrn, const QString& mrn, const QString& guid = {});
/// Task SETSTATUS: `locrefnum`, `movrefnum`, and either `custstatcode` or `doctype` with an optional `resetstatus`.
void writeTransitStatus(const Record& status);

} // namespace vestar
