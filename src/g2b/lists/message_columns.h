#pragma once

#include "controls/grid/grid_column.h"

#include <vector>

namespace vestar {

/// Of the customs messages under a list of documents; `withPreparation` adds when each message was prepared.
std::vector<GridColumn> documentMessageColumns(bool withPreparation);

} // namespace vestar
