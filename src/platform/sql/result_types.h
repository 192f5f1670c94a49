#pragma once

#include "platform/sql/database.h"

#include <optional>

namespace vestar {

/// A result column whose type the engine does not know. `likely` is taken when its values allow.
ColumnSpec unknownColumn(const QString& name, std::optional<ColumnType> likely = {});

/// The shape of a result column read from `column` of `table`: the schema's declaration where the schema knows that
/// column and the engine reads the same kind of value from it, else `asRead`. What an area declares may be an older
/// program's, narrower than this one's, as a file keeps it after the upgrade. The name stays the result's.
ColumnSpec declaredShape(const Schema& schema, const QString& table, const QString& column, ColumnSpec asRead);

/// Gives the columns distinct lower-case names and their final shapes, and the values those types.
void settleTypes(QueryResult& result, const std::vector<ColumnSpec>& expected);

} // namespace vestar
