#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The oldest row of `table` whose `column` holds `value`, as the makers of the sample office pick from the registers.
/// Throws Error naming both when there is none.
Record registeredRow(const Table& table, const Text& column, const QString& value);

} // namespace vestar
