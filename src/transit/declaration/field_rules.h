#pragma once

// What a change of one header field brings about in others. Each function gets the header as it is after that
// change, and answers the columns to be written.

#include "platform/values/record.h"

namespace vestar {

/// "TIR" makes the carnet the one guarantee and empties the principal; any other type has no carnet holder.
Record afterTypeChange(const Record& head);

/// Under a carnet the principal is its holder, and the representative follows (representativeOf()).
Record afterPrincipalTinChange(const Record& head);

/// The office represents a carnet holder and any principal but itself. This follows the principal also where the
/// principal was not typed, as in a copy.
Record representativeOf(const Record& head);

/// The owner of a guarantee from the register becomes the principal. Nothing when it already is, when the owner has no
/// TIN and for an empty row.
Record afterGuaranteeChoice(const Record& head, const Record& guarantee);

} // namespace vestar
