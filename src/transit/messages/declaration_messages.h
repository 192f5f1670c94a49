#pragma once

// The messages of a declaration, as the content of a frame (see frame.h). Numbers and totals go out as they are stored.

#include "platform/values/record.h"
#include "platform/xml/xml_writer.h"

namespace vestar {

/// Whether `representativecompany` is declared: the office does not represent itself.
bool isRepresented(const Record& head);

/// The declaration: a row of `gdhead` and its rows of `gditem`.
void genCc015b(XmlWriter& xml, const Record& head, const QList<Record>& items);
/// The amendment, which is the whole declaration again under its MRN. The flag is "1" when the guarantee changes,
/// else "0".
void genCc013b(XmlWriter& xml, const Record& head, const QList<Record>& items, const QString& amendmentTypeFlag);
/// The request to cancel it, dated today.
void genCc014a(XmlWriter& xml, const Record& head, const QString& reason);

} // namespace vestar
