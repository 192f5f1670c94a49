#pragma once

// What a document that charges for a declaration takes over from it, for invoices and receipts alike.

#include "platform/values/record.h"

namespace vestar {

/// The header values that a new invoice or receipt `head` takes from the declaration `data` handed over as `type`:
/// "GD" transit, "AISGD" import, "AESGD" export, "ECS" exit summary, "ICS" entry summary and "INSTGD" Intrastat.
/// Its parties, references, transport, masses and values, under the column names that both documents share; nothing
/// for any other type.
Record takenFromDeclaration(const QString& type, const Record& data, const Record& head);

/// The client's tax number as the office's accounting keeps it: of the partner with this OIB ("HR" and 11 digits;
/// its first 13 characters when the partner keeps none), else with this EORI, else with this partner code.
QString accountingTaxNumber(const QString& tin, const QString& partnerId);

} // namespace vestar
