#pragma once

#include "controls/grid/grid_column.h"

namespace vestar {

// How a row of a list shows the customs status of its movement: "029".

CellStyle transitStatusStyle(const QString& status);
CellStyle exportStatusStyle(const QString& status);

} // namespace vestar
