#pragma once

#include "g2b/viewer/tables.h"
#include "platform/values/record.h"
#include "platform/xml/xml_document.h"

namespace vestar {

// The three ways in which customs reports errors. Each reader gives rows of `errordesc`, in the message's order.

/// `FunctionalError` elements, with pointer and reason in Croatian. The reasons of a transit error message (CC906A,
/// CC906B, CD906A) end in " ==> " and the value that customs refused, when it names one.
QList<Record> functionalErrors(const XmlElement& message);
/// `XmlError` elements, which have only a reason.
QList<Record> xmlErrors(const XmlElement& message);
/// The `ErrorList` of an Intrastat form, whose texts need no decoding.
QList<Record> listedErrors(const XmlElement& message);

/// "GDS(2).Commodity code" gives "Stavka robe 2==>Tarifna oznaka". What the tables lack stays as it is.
QString decodeErrorPointer(const QString& pointer);
/// The text of the rule with this code, else the code. Customs writes "NR" where the rules have "NP".
QString decodeErrorReason(const QString& code);

} // namespace vestar
