#pragma once

// The arithmetic of service lines, which invoices and receipts share: whatever the operator types, a line's gross is
// its net plus its tax.

#include "invoicing/documents.h"

namespace vestar {

/// Net typed: the tax at the line's rate, rounded to cents, and gross = net + tax.
Record afterNet(const ServiceAmounts& line, Record row, Decimal net);
/// Gross typed: the net is the gross without tax cut down to whole cents (never rounded up), and the tax the rest.
Record afterGross(const ServiceAmounts& line, Record row, Decimal gross);
/// Rate typed: the tax of the net at the new rate, and gross = net + tax.
Record afterRate(const ServiceAmounts& line, Record row, Decimal rate);
/// Tax typed: gross = net + tax.
Record afterTax(const ServiceAmounts& line, Record row, Decimal tax);
/// The line filled from a service of `usluge`. A row that is no service (it has no `iznbezpor`) leaves it as it was.
Record fromService(const ServiceAmounts& line, Record row, const Record& service);

/// A line that the operator left without code, text and net: it is dropped when the document is saved.
bool isBlankLine(const ServiceAmounts& line, const Record& row);

/// The three totals of these lines.
Record lineTotals(const DocumentTotals& totals, const ServiceAmounts& line, const QList<Record>& rows);

} // namespace vestar
