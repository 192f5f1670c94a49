#pragma once

#include "platform/values/record.h"

#include <QStringList>

namespace vestar {

class Model;

/// Puts `lines`, each with the fields of an imported invoice line, in place of the invoice lines of the declaration
/// that `declaration` holds, numbered "    1" on. Nothing is written: the deletions and the new lines wait for the
/// declaration's save, and its revert brings back the lines that were there. A line's country of origin and its unit
/// are given their names from the code lists, where these know them; an empty origin stays empty.
///
/// A value that does not fit its column is left out, and the line is still taken; the answer names each line that
/// was not taken in full ("3: goodsquantity"), in order.
QStringList replaceInvoiceLines(Model& declaration, const QList<Record>& lines);

} // namespace vestar
