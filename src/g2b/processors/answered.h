#pragma once

#include "platform/sql/conditions.h"
#include "platform/values/record.h"

#include <optional>

namespace vestar {

/// The office's messages that may have reached the service: the program stores a message as sent unless it cannot
/// have left, and what lies in the desktop client's sent folder has left.
Sql mayHaveReachedTheService();
/// The office's own messages: those that the program sent, which carry the service's reply (or none), and those that
/// the desktop client sent, read from its sent folder. Every other row came from the service.
Sql sentByTheOffice();
/// The service holds nothing of a message that it refused with a fault. `sent` has at least its `respdata`.
bool refusedWithFault(const Record& sent);
/// The messages of these kinds: of "CC015B" or "CC015", those of `doctype` "CC015". A kind holds a share of all
/// messages, so the condition is never what an engine searches by: another beside it names the few.
Sql ofKinds(const QStringList& kinds);
/// The same for a row of `g2bmsg` that is read already.
bool isOfKinds(const Record& message, const QStringList& kinds);

/// The office's message that a reply answers: the one whose id the service lists it under, whatever was sent or stored
/// before or after it. Under an id that the office never learned, since the receipt was lost, the reply may answer
/// each of the office's messages to the same service whose id it never learned, that may have reached the service and
/// that the service did not refuse with a fault (it then holds nothing of them), that were stored before the reply, of
/// a kind that the reply answers (ApplicationRules::answersOf), and of the document that the reply names by its LRN,
/// its MRN or its `pcguid`, or of any document when it names none: it answers the one message that it may answer, and
/// none where two or more may, so that it is never taken for the wrong one. Another trader's answers none.
///
/// `reply` is a row of `g2bmsg` with at least its `appid`, `doctype`, `corid`, `locrefnum`, `movrefnum`, `pcguid`,
/// `docuuid` and `g2bstatus`: stored (with its `uq_id`) or about to be, when it counts as after every stored message
/// unless a row of its `docuuid` and `doctype` is stored. Gives the message's `uq_id`, `doctype`, `docuuid`,
/// `locrefnum`, `movrefnum` and `pcguid`. Throws Error when the messages cannot be read.
std::optional<Record> messageAnsweredBy(const Record& reply);

/// The document that a reply names by its LRN alone, where it came under no id that the office knows and its MRN finds
/// no declaration: that of the office's messages under that LRN that the reply may answer, whatever their ids, by the
/// rule of messageAnsweredBy(), and that customs refused by no other reply, whenever the office read the refusal. The
/// reply belongs to the one document of those messages (a repeat is a message of the same document) that is still
/// there; where there is none, or two or more, it belongs to none of them, so that it never settles the wrong
/// document, until a refusal of one of them is read or one of them is deleted. Throws Error when the messages cannot
/// be read.
struct DocumentUnderLrn {
    bool sent = false; ///< a message of the office's under that LRN of a kind that the reply answers may have reached
                       ///< the service
    QString document;  ///< the `cguid` of the one document, empty where there is none or two or more
    int documents = 0; ///< how many documents, still there, the reply may be of
    bool deleted = false; ///< the reply may be of a document that was deleted
};
DocumentUnderLrn documentUnderLrnOf(const Record& reply);

/// Once customs refused a message of a document under this LRN, or one was deleted, each reply of the application kept
/// under it may be of one document alone: it is marked `freedReply`, in the transaction of what freed it, so that the
/// two stand or fall together, and applied again later in a transaction of its own (placeFreedReplies()).
void freeRepliesKeptUnder(const QString& appId, const QString& lrn);

/// What the service sent in answer to a message that the office sent. A reply names the message that it answers: the
/// service lists it under that message's id (`corid`), or it quotes the message's identification or its
/// `TraderMsgId`. The office learns the id from the receipt; of a message whose receipt it never stored, the answers
/// are the replies under ids unknown to the office that answer it and no other message (see messageAnsweredBy()),
/// `unknown`. A release answers a declaration, never its amendment. `sent` has its `docuuid`, `msgid` and
/// `tradermsgid`.
Sql answersOf(const Record& sent, const QList<Record>& unknown = {});

/// The replies under ids that the office never learned that came after one of its messages whose id it never
/// learned, `sent` (with its `uq_id`, `appid` and `doctype`), and that may answer it: those that answer it, having no
/// other message that they may answer, and those that may as well answer another. Each with its `uq_id`, `msgtype` and
/// `doctype`, oldest first.
struct RepliesUnderUnknownIds {
    QList<Record> answers;
    QList<Record> mayAnswer;
};
RepliesUnderUnknownIds repliesUnderUnknownIds(const Record& sent);

/// The office learns the id of its message that `reply` answers (see messageAnsweredBy) from the id that the reply
/// came under, unless it knows one, and that the service took the message, as the lost receipt would have said. Call
/// it after the reply is stored.
void learnIdFrom(const Record& reply, const Record& answered);

} // namespace vestar
