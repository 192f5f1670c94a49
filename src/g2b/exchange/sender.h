#pragma once

// What a list or an editor needs to talk to customs:
//
//     const MessageChoice arrival{transitApplication, "CC007A", "c0007a_", row[gdarr.movrefnum]};
//     sendG2b([&] { return std::optional(composeMessage(*this, arrival)); });  // task SENDG2B
//     writeG2bDraft(composeMessage(*this, arrival), DraftName::Plain);          // task EXPORT_G2B

#include "data/model/parameters.h"
#include "g2b/writing/envelope.h"

#include <QDateTime>
#include <QMap>

#include <functional>
#include <optional>

namespace vestar {

class Controller;
class Cursor;
class Model;
class Table;

/// Which message to make of a document.
struct MessageChoice {
    CustomsApplication application;
    QString scheme;    ///< "CC015B"
    QString prefix;    ///< "c0015b_": starts the description and the draft's name
    QString reference; ///< the LRN or MRN that follows it
    Record further;    ///< more options for the model: `AmendmentTypeFlag`, `cancellreason`
    /// While customs has not yet answered its message of this kind, a document changed and saved since may still go as
    /// a message of its own (a fulfilment of conditions, an Intrastat form).
    bool againWhenChanged = false;
    /// An amendment of the message of this kind ("CC015B"): it goes only when what it would carry is not what
    /// customs holds (see Pending::weighed).
    QString amends;
};

/// An unsigned B2G document, and the office's document that it was made of.
struct OutgoingMessage {
    MessageChoice choice;
    QString document;
    QString docGuid; ///< its `cguid`; the correlation id under which the message is stored
    Record docObjId; ///< its key
    QString lrn;     ///< the document's; with the MRN, they find its earlier messages
    QString mrn;
    Value version; ///< the `docversion` of the document as it was read to make the message; stored with it
    /// An amendment: what it carries, and what the message that it amends would carry made of the same document, by
    /// their kinds.
    QMap<QString, QString> weighed;
    QString registration; ///< the number under which customs registered a document that has no MRN (an Intrastat form)
    const Table* head = nullptr; ///< the table of the document's header, whose row a send locks; null: none is locked
    qint64 headId = 0;           ///< the `uq_id` of that row

    QString description() const { return choice.prefix + choice.reference.trimmed(); }
};

/// The component linked under "export", after it has read the source's current document. A list's own row may be
/// stale, so whatever decides on a message is taken from here. Throws Error when there is no such document.
Controller& storedDocument(Controller& owner, const SourceRef& source = {});

/// Has storedDocument() write the message: its model gets a DataRequest of format "G2B" (see Envelope::fromRequest)
/// and answers the member `data`. Throws Error when no message comes of it.
OutgoingMessage composeMessage(Controller& owner, const MessageChoice& choice, const SourceRef& source = {});
/// The same of the document that `document` has read, for whoever reads it without a component.
OutgoingMessage composeMessage(Model& document, const MessageChoice& choice, const SourceRef& source = {});

/// What the office stored of one message that it sent to a service for one document.
struct LastSent {
    enum class Stands {
        MayHaveLeft, ///< it may have reached the service, which never confirmed it
        Awaited,     ///< the service took it and has not answered yet
        Answered     ///< the service answered: `answers`
    };
    Stands stands = Stands::Answered;
    QString kind; ///< "CC015B"
    QDateTime went;
    QString answers;  ///< "CC028A, CC029B": the replies to this very message
    QString refusals; ///< those of them by which the service refused it: "CC005A"
    /// "IR905A": replies under an id that the office never learned, which may answer this message or another one of
    /// unknown id, and so answer neither
    QString mayBeAnswers;
    QString docUuid;           ///< the service's id of it, once the office has learned it
    QString document;          ///< as it went
    QString content;           ///< what it said: the same for two makings of one message (see messageContent)
    bool answerAwaited = true; ///< false of a kind that the service takes and never answers, but for an error
    QString reference;         ///< the LRN or MRN under which it went
    qint64 row = 0;            ///< its `uq_id` in the office's store; 0 where it has none
};

/// A message that a document now needs.
struct Pending {
    QString kind;
    QString content;
    bool againWhenChanged = false;
    /// An amendment: what each kind of message that the service may hold of the document would carry, made of the
    /// document now ("CC015B" and "CC013B"). It goes only when the newest of them that the service took carried
    /// something else; empty for any other message.
    QMap<QString, QString> weighed;
    QString number;       ///< the service's number of the document (its MRN), to be told with what it holds
    QString registration; ///< see OutgoingMessage::registration
    QString reference;    ///< the LRN under which it goes
    QString amends;       ///< see MessageChoice::amends

    /// The kinds whose standing decides whether it goes: its own, and the one that it amends.
    QStringList dependsOn() const { return amends.isEmpty() ? QStringList{kind} : QStringList{kind, amends}; }
};

/// What each kind of a document's messages stands at, read once for each decision of a press.
struct Standing {
    /// The document's newest message of each kind that went, with what the service said to it, newest first.
    QList<LastSent> newest;
    /// The document's cancellation, where the service granted it: its answers name the decision; or, where the service
    /// cancelled the document of its own accord, the decision itself, which has none. A cancelled document is sent
    /// nothing more.
    std::optional<LastSent> cancelled;
    /// The service's decision that granted the cancellation of the movement that the document's message names by its
    /// MRN, where the document is not the one cancelled (an arrival notification): its message goes only when the
    /// operator says so.
    std::optional<LastSent> movementCancelled;

    /// The newest message of the kind of `kind`, of any of its versions ("CC013B" and "CC013"); null when none went.
    const LastSent* of(const QString& kind) const;
    /// Whether a message that depends on these kinds (Pending::dependsOn) is decided alike on `other`: the newest
    /// message of each is the same row, standing as it does here with the same answers and refusals, and the same
    /// cancellations were granted. When they went is not weighed.
    bool decidesAlike(const Standing& other, const QStringList& kinds) const;
};

/// A message of a document that the service took, as it went.
struct HeldMessage {
    QString kind;
    QDateTime went;
    QString content; ///< see messageContent
    QString answers; ///< as in LastSent
};

/// A message by which the service may already hold the document that a press would send.
struct OtherHolder {
    enum class Whose {
        ThisUnderAnotherLrn, ///< this document's, which went under the LRN that it had then
        Another              ///< another document's, under the same LRN or MRN
    };
    Whose whose = Whose::ThisUnderAnotherLrn;
    LastSent sent;          ///< its `reference` is the one under which the service may hold the document
    QString shared = "LRN"; ///< what that reference is: "LRN" or "MRN"
};

/// How one service knows the messages of a document.
struct MessageRoad {
    QString service;                    ///< who answers, as a sentence begins: "Carina"
    QString title = "G2B";              ///< of what is told and asked on the road
    std::function<Standing()> standing; ///< throws Error when it cannot be read
    /// Fetches the answers to every message of the document that the service may still answer, of which `standing`,
    /// `held` and `anotherHolder` read theirs; false, having told the operator, when they could not be read. Empty
    /// where the only answer is the reply to the send.
    std::function<bool()> fetch;
    /// Whether any message of the document, of a kind that the service answers, still awaits its answer, so that
    /// `fetch` runs also where the kinds of the pending message have theirs. Empty where only those may be awaited.
    /// Throws Error when it cannot be read.
    std::function<bool()> awaited = {};
    /// The newest message of these kinds that the service took; empty where the service takes no amendment. Throws
    /// Error when it cannot be read.
    std::function<std::optional<HeldMessage>(const QStringList& kinds)> held = {};
    /// Tells, in the service's own words, why the answered message does not go again unchanged; empty where the
    /// exchange's own notice serves.
    std::function<void(const LastSent&)> toldUnchanged = {};
    /// A message that the service may hold for the reference of the pending one, of another document than this one
    /// as it goes now: it may have left, was taken, or was answered and not refused. Empty where a document keeps its
    /// reference and none shares it. Throws Error when it cannot be read.
    std::function<std::optional<OtherHolder>()> anotherHolder = {};
};

struct Clearance {
    enum class Leaves {
        Pending, ///< the message that the document now needs
        Earlier, ///< `earlier`, as it went: the operator says that the service never got it
        Nothing
    } leaves = Leaves::Pending;
    LastSent earlier;
};

/// The one rule by which a press sends a message to customs or the inspectorate. `pending` makes the message that the
/// document now needs (nothing when none is to go), and every rule asks the standing of the kinds that it depends on
/// (Pending::dependsOn), whatever went after them:
/// - where one of them has no answer yet, or another message that the service answers still awaits its own
///   (`awaited`), the answers to every message of the document are fetched first, and the message is made anew;
/// - a cancelled document is sent nothing: that is told;
/// - what goes of a document whose movement the service cancelled (Standing::movementCancelled) goes only when the
///   operator says so, asked whether to send it although the movement was cancelled;
/// - where the newest message of one of them may have left without a confirmation, only when the operator says that
///   the service never got it does that message go again, as it went; nothing else goes;
/// - while the newest of its own kind awaits its answer, the operator is told when it went and that the answer is
///   awaited, and nothing goes but a changed message of a kind that may go again (Pending::againWhenChanged); of a kind
///   that the service never answers, the same message is told as taken, and a changed one goes;
/// - an amendment goes only when what it would carry is not what the service holds: the newest message of the kinds
///   in Pending::weighed that the service took (it confirmed or answered it) and did not refuse carried something else
///   than the same kind made of the document now; else the operator is told that the service has the document as it
///   is, whatever was changed and saved in between;
/// - the newest of its own kind, answered, does not go again unchanged: a refusal is told with what the service holds
///   instead, an answer as what the service did with it (`toldUnchanged`);
/// - what goes where the service may already hold the document under another message (`anotherHolder`) goes only when
///   the operator says so, asked whether to send it although the service may have it already.
/// First, what this program stored before it left and then did not send is marked so (settleUnsent()), so that it
/// is never taken for a message that may have left. Throws Error when the stored messages or the answers cannot be
/// read.
Clearance clearToSend(const MessageRoad& road, const std::function<std::optional<Pending>()>& pending);

/// The newest of the messages of a document (its `cguid`, `docGuid`), of the kinds of the family of `scheme`, that
/// customs may hold and has not answered: it may have left, or customs took it, and customs answers its kind. Customs
/// may still register such a document and release its goods, so its delete asks first. Throws Error when the messages
/// cannot be read.
std::optional<LastSent> heldUnanswered(const CustomsApplication& application, const QString& scheme,
                                       const QString& docGuid);

/// The words and values of a message, without its technical header, which differs each time it is made. "" for a
/// text that is not a customs document.
QString messageContent(const QString& document);

enum class SendOutcome {
    Withheld, ///< nothing was signed or sent: none was to go, or clearToSend() held it back, and told why
    NotSigned,
    NotSent,
    Refused,
    Accepted
};

/// Makes the message that a document now needs, from the document as it is stored; nothing when none is to go.
/// Throws Error when it cannot be made.
using Composer = std::function<std::optional<OutgoingMessage>()>;

/// Signs with the operator's card, sends, and stores the document with the reply, as clearToSend() decides on the
/// standing of each kind that the message depends on: the newest message of that kind that the office or the desktop
/// client sent for the document (by its LRN or MRN and its `cguid`), with the replies that answer it. The client's
/// folders are read first. When answers are fetched, `compose` makes the message anew, from what they changed. What
/// may leave is stored before it leaves, and only where what the press decided on still stands as it was read
/// (storeAsDecided()); else the press decides again. A message that may have left goes again only as it was signed,
/// with its own message id, and its reply is stored in its row. The operator is told that it went, or whatever went
/// wrong.
SendOutcome sendG2b(const Composer& compose);
/// The same of a message that no answer changes.
SendOutcome sendG2b(const OutgoingMessage& message);

enum class DraftName {
    Stamped, ///< "c0015b_<LRN>__<eight digits>.g2b"
    Plain    ///< "c0007a_<MRN>.g2b"
};

/// A reference as part of a file's name. The operator types it, so every character but a letter or a digit becomes "_".
QString referenceInFileName(const QString& reference);

/// Leaves the unsigned document for the desktop client, in place of its earlier drafts of that kind, and gives the
/// file's path. Throws Error when the drafts folder cannot be written.
QString writeG2bDraft(const OutgoingMessage& message, DraftName naming);

/// Task RELOADG2B: reads the desktop client's folders and the application's inbox at the service. Where it fails
/// because the database server cannot be reached, which it has told, `databaseOutOfReach` (if given) is set.
bool fetchG2bMessages(const CustomsApplication& application, bool* databaseOutOfReach = nullptr);
/// Task G2BMSGTREE: fetches every reply to these sent messages (`g2bmsg.docuuid`), also the acknowledged ones. Blank
/// ids are passed over. A message whose replies cannot be fetched does not stop the others; the operator is told how
/// many failed, and the answer is false. `appId` may be "".
bool fetchG2bReplies(const QStringList& docUuids, const QString& appId);
/// The ids of those rows of a cursor over `g2bmsg` whose `doctype` is one of `kinds`.
QStringList docUuidsOf(const Cursor& messages, const QStringList& kinds);

} // namespace vestar
