#pragma once

#include "platform/values/value.h"

namespace vestar {

/// The value of a text, without its double quotes, as the type "C", "M", "N", "I", "Y", "L", "D" or "T". Numbers have
/// a decimal comma and dates are dd.mm.yyyy. Any other letter, and "I" with a fraction, give false.
Value str2Exp(const QString& text, const QString& typeLetter);

/// The reverse: `12,5`, `"text"`, `.T.`, `"31.12.2026"`. Without a letter, by the value's own type.
QString exp2Str(const Value& value, const QString& typeLetter = {});

} // namespace vestar
