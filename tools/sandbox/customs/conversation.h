#pragma once

#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"

#include <functional>

namespace vestar::sandbox {

/// A document that the service has accepted, or the movement of which customs writes unasked.
struct Submission {
    QString appId = "NTA.HR";
    QString traderId;
    QString traderMsgId; ///< the office's id of the message; "" of one that customs writes unasked
    QString lrn;
    QString mrn;  ///< the message's own, or the one that customs allocates for its LRN
    QString kind; ///< "CC015B"
    QString docUuid;
    QByteArray document;    ///< as signed
    XmlElement message;     ///< the root of the customs message in it
    XmlElement declaration; ///< the message for which the MRN was allocated; null when this service did not do it
};

/// One message from customs.
struct Answer {
    QString kind; ///< "CC028A"
    /// Writes what follows the technical header. Unprefixed names and the prefix "ct" are declared.
    std::function<void(XmlWriter&, const Submission&)> body;
    /// Whether it is given; always, when there is no condition.
    std::function<bool(const Submission&)> when = {};
    /// The technical header names the message that it answers.
    bool quotesOriginal = false;
};

/// What customs answers to each kind of message, in order. A kind without a row is accepted and never answered.
const std::map<QString, std::vector<Answer>>& conversation();
/// The answers that customs gives by itself to this message, in order: those of its kind whose condition it meets.
std::vector<Answer> answersTo(const Submission& message);

} // namespace vestar::sandbox
