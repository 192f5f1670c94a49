#pragma once

#include "controls/grid/grid_column.h"

#include <vector>

namespace vestar {

std::vector<GridColumn> declarationColumns();
/// Of the messages under the declarations.
std::vector<GridColumn> declarationMessageColumns();

} // namespace vestar
