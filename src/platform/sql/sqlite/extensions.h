#pragma once

#include "platform/values/value.h"

struct sqlite3;
struct sqlite3_value;

namespace vestar::sqlite {

/// Adds the collations `croatian` and `decimal`, and replaces SUM, AVG, ROUND, COALESCE, UPPER and LOWER by
/// functions that know exact decimals and Croatian letters.
void addExtensions(sqlite3* connection);

/// A real is read with the 15 digits that it holds for certain.
Value readValue(sqlite3_value* value);

/// The real that stands for exactly this decimal, if it has at most 15 digits. SQLite compares reals as numbers
/// wherever they stand, and turns them back into these digits when it stores them.
std::optional<double> asExactReal(Decimal number);

} // namespace vestar::sqlite
