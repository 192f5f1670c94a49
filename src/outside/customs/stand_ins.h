#pragma once

#include <QString>

namespace vestar {

class Registry;
class Table;

/// The modules `aes` and `ecs` (export) and `ics` (entry summary), without screens.
void installCustomsStandIns(Registry& registry);

/// Adds the table and a "data" component over it, which finds the newest matching row and writes the statuses that
/// the table's columns declare (WrittenApart::status) into them.
void addStandIn(Registry& registry, const QString& sourcePath, const Table& table);

} // namespace vestar
