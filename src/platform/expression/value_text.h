#pragma once

#include "platform/values/value.h"

namespace vestar {

/// A value's plain text: "1234,5", "31.12.2026", "31.12.2026 14:05:00", ".T.", ".NULL.".
QString convToChar(const Value& value);

/// A value formatted by a picture: optional codes after "@", a blank, and a mask.
///
/// Numbers: "999,999.99" gives "  1.234,50"; the mask's "." and "," stand for the decimal sign and the grouping. A
/// number too wide for its mask is written in full. Texts: "!" raises a letter, "X", "9", "A", "N" and "#" copy one.
/// Codes: "Z" blank when empty, "L" leading zeros, "B" left-aligned, "T" trimmed, "!" upper case, "R" the mask's
/// other characters are inserted instead of overlaid.
QString convToChar(const Value& value, const QString& picture);

/// The literal that evaluates back to a plain value: `"text"`, `12.5`, `.T.`, `{^2026-12-31}`.
QString toLiteral(const Value& value);

/// The number that a text begins with, with "," or "." as the decimal sign; 0 when it begins with none.
Decimal leadingNumber(QStringView text);

} // namespace vestar
