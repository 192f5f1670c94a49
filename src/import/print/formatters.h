#pragma once

// What the import declaration's forms print of its embedded tables, values and taxes. Lines end in a carriage
// return; numbers are written as operators read them ("1.234,50"). A function that takes `xml` takes the memo of that
// table: an empty memo has no rows, and one that cannot be read gives "" (or 0), and the operator is told.

#include "platform/values/record.h"

namespace vestar {

class Registry;

/// "(Z 337 26HR0600...)", a line break after every second row.
QString importPreviousDocumentsText(const QString& xml);
/// "(N380)(HF-2026-0881) " for each document.
QString importProducedDocumentsText(const QString& xml);
/// The references of the invoices and contracts (N380, N325, N935, D005, D008) as " R1, R2".
QString valueDocumentsText(const QString& xml);
QString otherMentionsText(const QString& xml);
QString participantsText(const QString& xml);

/// The item's value elements that the form lists, "(CV001)( 91520.00) ...", given the header's delivery terms and
/// the declarations of related parties in its costs' memo.
QString itemValuesText(const Record& item, const Record& head);
/// "(400,000 NAR) " for each unit that the item gives.
QString itemUnitsText(const Record& item);
/// The item's amount of a value code ("CV001" is its customs value, "CV021" one of its further elements); 0 for a
/// code that it does not have.
Decimal itemValue(const Record& item, const QString& code);

/// One column of the item's taxes, a line for each: "1" the type, "2" the base, "3" the rate, "4" the amount.
QString taxColumn(const QString& xml, const QString& column);
/// One column of the declaration's taxes by type, in the order of their first appearance: "1" the type, "2" the sum.
QString taxTotalsColumn(const QList<Record>& items, const QString& column);
/// The sum of the item's taxes.
Decimal itemTaxTotal(const QString& xml);

/// Gives every template the functions above, under the names by which the import forms call them.
void addImportFormatters(Registry& registry);

} // namespace vestar
