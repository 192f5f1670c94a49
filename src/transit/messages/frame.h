#pragma once

// What every transit message has around its own elements: the root and the technical header. A model answers a
// request of format "G2B" with
//
//     {{"data", transitEnvelope(request.options, [&](XmlWriter& xml) { genCc007a(xml, arrival); })}}
//
// Each call draws one interchange control reference, and throws Error when it cannot.

#include "g2b/writing/envelope.h"

namespace vestar {

/// Writes the elements that follow the technical header. Unprefixed names and the prefix "ct" are declared.
using TransitContent = std::function<void(XmlWriter&)>;

/// The unsigned B2G document for the request's `scheme`, `TraderMsgId` and `Content_Description`. Throws Error for a
/// scheme that is no transit message.
QString transitEnvelope(const Record& options, const TransitContent& content);

/// The message of this type ("CC015B") as a file of its own, in UTF-8.
QByteArray transitMessageFile(const QString& type, const TransitContent& content);

} // namespace vestar
