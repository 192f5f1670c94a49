#pragma once

#include "platform/values/record.h"

#include <QStringList>

namespace vestar {

class Model;

/// Puts `lines`, each with the fields of an imported invoice line, in place of the invoice lines of the declaration
/// that `declaration` holds, numbered "    1" on. Nothing is written: the deletions and the new lines wait for the
/// declaration's save, and its revert brings back the lines that were there. A line's country of origin and its unit
/// are given their names from the code lists, where these know them. What a line leaves empty (commodity code,
/// description, origin, unit, Meursing code, net mass of one unit, and the net mass from it and the quantity) comes
/// from the catalogue's article of its code for the declaration's exporter, when there is one; otherwise an empty
/// origin stays empty.
///
/// A value that does not fit its column is left out, and the line is still taken; the answer names each line that
/// was not taken in full ("3: goodsquantity"), in order.
QStringList replaceInvoiceLines(Model& declaration, const QList<Record>& lines);

} // namespace vestar
