#pragma once

// The arithmetic of a receipt's service lines. Amounts have two decimals; a tax is rounded with halves away from zero.

#include "platform/values/record.h"

namespace vestar {

/// The line after its net amount changed: tax = net × rate ÷ 100, gross = net + tax.
Record afterNetChange(const Record& line);
/// The line after its gross amount changed: the net is gross ÷ (1 + rate ÷ 100) cut down to whole cents, so that the
/// tax, gross − net, never falls short.
Record afterGrossChange(const Record& line);
/// The line after its tax changed: gross = net + tax.
Record afterTaxChange(const Record& line);
/// The line's amounts and texts from a row of the services code list.
Record serviceLine(const Record& service);

/// A line without code, text and net amount, which a save drops.
bool isBlankLine(const Record& line);
/// `totalnettoamount`, `totaltaxamount` and `totalamount` of these lines.
Record lineTotals(const QList<Record>& lines);

} // namespace vestar
