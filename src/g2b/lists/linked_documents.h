#pragma once

#include "framework/component/component.h"

namespace vestar {

/// The editor of the document that a "NEWDOC" button of a declaration's list asks for: "INV", "RCP", "SAN", "FITO",
/// "CMR", "CED" or "DISPIMP". An invoice opens in the invoice module's component `invoiceEditor`. Null for any other
/// type, and when the module is not installed, of which the operator is told.
Component linkedDocumentEditor(const QString& docType, const QString& invoiceEditor = "editor2");

/// Has the editor start a new document, fill it from `data` and show it. False when it refuses.
bool handOverTo(const Component& editor, const QString& type, const Record& data);

} // namespace vestar
