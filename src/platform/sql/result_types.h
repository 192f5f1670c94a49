#pragma once

#include "platform/sql/database.h"

#include <optional>

namespace vestar {

/// A result column whose type the engine does not know. `likely` is taken when its values allow.
ColumnSpec unknownColumn(const QString& name, std::optional<ColumnType> likely = {});

/// Gives the columns distinct lower-case names and their final shapes, and the values those types.
void settleTypes(QueryResult& result, const std::vector<ColumnSpec>& expected);

} // namespace vestar
