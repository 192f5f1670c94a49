#pragma once

#include "platform/sql/select.h"
#include "platform/values/record.h"

#include <functional>
#include <vector>

namespace vestar {

/// What a press decided on, which the store of what may leave reads again (see storeAsDecided()).
struct DecidedOn {
    const Table* head = nullptr; ///< the table of the document's header; null where there is no row to lock
    qint64 id = 0;               ///< the `uq_id` of that row
    /// Whether what the decision read of the document stands as it read it: no message, repeat or answer that it
    /// weighed was stored since, of the document or of the others whose messages it read. Empty: it stands.
    std::function<bool()> unchanged;
    /// The other documents whose messages the decision read, held with the document's own: those under its LRN or
    /// movement, and the declaration under which its messages are filed. Read in the transaction; empty: none.
    std::function<std::vector<RowOf>()> alongside = {};
    /// Marks what `store` stored as what did not leave, where it still stands as stored, under the hold of the
    /// document's row alone: run at the next press where the commit of the store lost its answer and the server could
    /// not be asked whether it stood. Kept by value. Empty where what is stored may have left before (a repeat): it
    /// stays as stored, and the next press asks as of any message that may have left.
    std::function<void()> unsent = {};
};

/// The one way a press stores what may leave for a document. In one transaction the header rows of the document and of
/// those `alongside` it are held, what the press decided on is read again, and only where it stands as the press read
/// it does `store` run: so of two presses at once, of one document or of two under one LRN or movement, the second
/// waits for the first, finds its message and decides again. False, with nothing stored, when it does not. Decide, ask
/// and sign before: `store` holds no question, card or call to a service.
///
/// Every holder of the exchange takes the rows in one order: first the headers of the documents, all in one step, by
/// table and `uq_id` (lockRowsInOrder()), and only then the rows of `g2bmsg`. So does the press here, and again the
/// store of what came of its post, which holds these with the documents whose status the receipt moves; the processor
/// of every message that the office reads or stores (holdDocumentsOf()), the delete of a document in its list and the
/// refresh of a declaration's status: of two that need some of the same rows, the second waits for the first before
/// it holds any, and neither holds what the other waits for. Where the server still ends the transaction so that
/// another can go on, the whole of it is done again (inTransaction()), and the operator is never told the engine's
/// text. Throws Error when the document is gone, and what `store` throws.
///
/// Where the commit of the store loses its answer, it is found by its mark (lookForMark()): where it stood,
/// the press goes on as after any store; where it did not, it is done again. Where the server cannot be asked, the
/// press knows that nothing left: it throws Error in words that say that nothing was sent and that the send may be
/// repeated, and the next press of this program looks first (settleUnsent()).
bool storeAsDecided(const DecidedOn& decided, const std::function<void()>& store);

/// Looks for what this program stored before it left and then did not send, since the server could not be asked
/// whether its store stood (storeAsDecided()), and marks what stood as what did not leave (DecidedOn::unsent), each in
/// a transaction of its own. Every press runs it before it reads what its document's messages stand at
/// (clearToSend()). Throws Error while the server still cannot be asked: the rest wait for the next press.
void settleUnsent();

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
    DecidedOn decided;     ///< what the press that sends it decided on
    bool repeat = false;   ///< it goes again as it went, in the row that it was stored in then
    /// Nothing was stored or sent: what this press decided on changed since, by another press's message, a repeat or
    /// an answer.
    bool overtaken = false;
};

// Both answer whether they succeeded, and tell the operator either way.

/// Signs the request header and the content with the operator's card.
bool g2bSignDocument(G2bSend& send);

/// Sends a signed document once, and stores it with the reply. It is stored as not accepted before it leaves, so
/// that whatever happens next, nothing reaches customs of which the office has no record; and only as `decided`, or
/// it is `overtaken` and told nothing.
bool g2bSendDocument(G2bSend& send);

} // namespace vestar
