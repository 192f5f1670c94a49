#pragma once

// What a list or an editor needs to talk to customs:
//
//     const auto message = composeMessage(*this, {transitApplication, "CC007A", "c0007a_", row[gdarr.movrefnum]});
//     sendG2b(message);                              // task SENDG2B
//     writeG2bDraft(message, DraftName::Plain);      // task EXPORT_G2B

#include "data/model/parameters.h"
#include "g2b/writing/envelope.h"

namespace vestar {

class Controller;
class Cursor;
class Model;

/// Which message to make of a document.
struct MessageChoice {
    CustomsApplication application;
    QString scheme;    ///< "CC015B"
    QString prefix;    ///< "c0015b_": starts the description and the draft's name
    QString reference; ///< the LRN or MRN that follows it
    Record further;    ///< more options for the model: `AmendmentTypeFlag`, `cancellreason`
};

/// An unsigned B2G document, and the office's document that it was made of.
struct OutgoingMessage {
    MessageChoice choice;
    QString document;
    QString docGuid; ///< its `cguid`; the correlation id under which the message is stored
    Record docObjId; ///< its key
    QString lrn;     ///< the document's; with the MRN, they find its earlier messages
    QString mrn;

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

enum class SendOutcome {
    Withheld, ///< customs may hold an earlier message of the document, and nothing was signed or sent
    NotSigned,
    NotSent,
    Refused,
    Accepted
};

/// Signs with the operator's card, sends, and stores the document with the reply. The operator has been told
/// whatever went wrong.
///
/// While the newest stored message of the document (by its LRN, or its MRN) is one that may have reached customs
/// without a reply, the replies are fetched first, and the new message does not go out. When replies came, the
/// operator is told, and a second press sends what the document then needs. When none came, the operator is asked
/// whether customs confirmed that it never got that message: only on "Da" does the stored message go again as it
/// was signed, with its own message id, and its reply is stored in its row.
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

/// Task RELOADG2B: reads the desktop client's folders and the application's inbox at the service.
bool fetchG2bMessages(const CustomsApplication& application);
/// Task G2BMSGTREE: fetches every reply to these sent messages (`g2bmsg.docuuid`), also the acknowledged ones. Blank
/// ids are passed over. A message whose replies cannot be fetched does not stop the others; the operator is told how
/// many failed, and the answer is false. `appId` may be "".
bool fetchG2bReplies(const QStringList& docUuids, const QString& appId);
/// The ids of those rows of a cursor over `g2bmsg` whose `doctype` is one of `kinds`.
QStringList docUuidsOf(const Cursor& messages, const QStringList& kinds);

} // namespace vestar
