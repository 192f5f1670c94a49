#pragma once

#include "g2b/processors/message.h"

#include <map>
#include <vector>

namespace vestar {

using MessageReader = void (*)(B2gMessage&); ///< see message.h
using MessageLink = bool (*)(B2gMessage&);   ///< see links.h

/// For a customs status, the statuses that may replace it, separated by blanks. One without a row gives way to any.
using Precedence = std::map<QString, QString>;

/// Kinds of message that the office sends.
struct SentKinds {
    enum class Takes { Nothing, Lrn, Mrn, Both };
    enum class MovesStatus { Never, WithMrn, Always };

    QStringList kinds;
    QString source = {};                          ///< the data component of the office's document; none: it is not read
    Takes takes = Takes::Lrn;                     ///< from that document, over what the message says
    MessageReader read = nullptr;                 ///< besides the identification, which is always read
    MovesStatus movesStatus = MovesStatus::Never; ///< when the service accepts it
    const char* correlation = "cguid";            ///< the document's field that becomes `corid`
};

/// Kinds of message that customs sends.
struct ReceivedKinds {
    QStringList kinds;
    MessageReader read = readHeaders;
    MessageLink link = nullptr;
    QString allocatesIn = {}; ///< the data component whose document gets the number that customs has allocated
    QString answers = {};     ///< the data component of the office's document that the message answers, by its MRN
};

/// All that tells one customs application's processor from another's.
struct ApplicationRules {
    QString appId;
    QString declarations;                          ///< the data component that keeps the customs status
    std::map<QString, QString> keptElsewhere = {}; ///< the kinds that concern another one
    const char* reference = "locrefnum";           ///< the declaration's field that stands in `g2bmsg.locrefnum`
    const char* allocated = "MOVREFNUM";           ///< the status that takes an allocated number
    QString cancellationDecision = {};             ///< the `doctype` of the kind
    /// For a document that the desktop client has sent, which moves the status only when this finds something.
    MessageLink linkSentFile = nullptr;
    /// What customs answers to each kind that the office sends, by the first five letters of both: a reply that came
    /// under an id that the office never learned answers a message of a kind that it answers, and no other. An error
    /// names its message by its ids and needs no row. A kind with an empty row is one that customs takes and never
    /// answers, itself the answer to a request of customs.
    std::map<QString, QStringList> answeredBy = {};
    /// The replies by which customs refuses the message that they answer, which it then does not hold.
    QStringList refusals = {};
    // In both, the last row serves every kind that no other names.
    std::vector<SentKinds> sent;
    std::vector<ReceivedKinds> received;
    Precedence precedence;

    const SentKinds& sentKind(const QString& kind) const;
    /// The kinds that the office sends for the same document as `kind`: a declaration's own messages, not those of
    /// a document that follows it under its references (its fulfilment of conditions). A kind without a row of its
    /// own is alone.
    QStringList familyOf(const QString& kind) const;
    const ReceivedKinds& receivedKind(const QString& kind) const;
    const QString& declarationsOf(const QString& kind) const;
    /// See `answeredBy`: "CC028", "CC029" of "CC015B".
    QStringList answersOf(const QString& kind) const;
    /// See `answeredBy`: the kinds that a reply of this kind answers, "CC015" of "CC028A".
    QStringList answeredKinds(const QString& reply) const;
    /// See `answeredBy`: customs answers no message of this kind, but for an error.
    bool answersNothing(const QString& kind) const;
    bool refuses(const QString& reply) const { return refusals.contains(reply.left(5)); }
};

/// The `g2bstatus` of a document that the desktop client sent, read from its sent folder.
inline const QString sentByTheClient = "ZAPRIMLJEN";

/// Null for an unknown id. Ignores case.
const ApplicationRules* findApplication(const QString& appId);

} // namespace vestar
