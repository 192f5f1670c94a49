#pragma once

#include "controls/grid/grid_column.h"

#include <vector>

namespace vestar {

/// Of the declarations; in test mode the office's own reference comes first.
std::vector<GridColumn> importDeclarationColumns();
/// Of the messages under the declarations.
std::vector<GridColumn> importMessageColumns();

} // namespace vestar
