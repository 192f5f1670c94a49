#pragma once

// The messages of an import declaration and of its fulfilment document, in the B2G envelope. A model answers a
// request of format "G2B" with
//
//     {{"data", importEnvelope(request.options, [&](XmlWriter& xml) { genCc407a(xml, head); })}}
//
// Each message draws a new message identification, and throws Error when none can be had. A writer checks nothing and
// shortens nothing: customs judges the message. Numbers that go out as they are stored keep their column's decimals.

#include "platform/values/record.h"
#include "platform/xml/xml_writer.h"

#include <functional>

namespace vestar {

/// Writes the elements that follow the technical header. Unprefixed names and the prefix "ct" are declared.
using ImportContent = std::function<void(XmlWriter&)>;

/// The unsigned B2G document for the request's `scheme`, `TraderMsgId` and `Content_Description`. A scheme other than
/// "CC415A", "CC413A", "CC414A", "CC407A" and "CC423A" (compared exactly) gives the request header alone.
QString importEnvelope(const Record& options, const ImportContent& content);

/// The declaration: a row of `aisgdhead` and its rows of `aisgditem`.
void genCc415a(XmlWriter& xml, const Record& head, const QList<Record>& items);
/// The amendment, which is the whole declaration again under its MRN, dated as the declaration.
void genCc413a(XmlWriter& xml, const Record& head, const QList<Record>& items);
/// The request to cancel it, dated today.
void genCc414a(XmlWriter& xml, const Record& head, const QString& reason);
/// The goods of the declaration of this LRN are presented.
void genCc407a(XmlWriter& xml, const Record& head);

/// The fulfilment of conditions: a row of `aisgdmrp`, for the declaration of its MRN.
void genCc423a(XmlWriter& xml, const Record& document);

} // namespace vestar
