#pragma once

#include "platform/values/record.h"

namespace vestar {

/// What is missing or does not add up on an invoice, one line each: its header against all its lines. Such an
/// invoice is saved all the same, since the data may come later; the declaration checks again.
QStringList invoiceWarnings(const Record& head, const QList<Record>& lines);

/// The same for one line of the invoice.
QStringList lineWarnings(const Record& head, const Record& line);

} // namespace vestar
