#pragma once

#include "sandbox/customs/conversation.h"

namespace vestar::sandbox {

/// The B2G document that carries one of customs' messages.
QString answerDocument(const Answer& answer, const Submission& to, const QString& docUuid);
/// The B2G document with which the service confirms a submission.
QString receiptDocument(const Submission& submission);

/// A SOAP envelope around what `body` writes.
QByteArray soapEnvelope(const std::function<void(XmlWriter&)>& body);
QByteArray soapFault(const QString& reason);

/// 18 characters with a check digit. An LRN gets the same one in every run of a year.
QString mrnFor(const QString& lrn);

} // namespace vestar::sandbox
