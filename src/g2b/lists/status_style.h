#pragma once

#include "controls/grid/grid_column.h"

namespace vestar {

// How a row of a list shows the customs status of its movement: "029".

CellStyle transitStatusStyle(const QString& status);
CellStyle exportStatusStyle(const QString& status);
CellStyle importStatusStyle(const QString& status);

/// The financial status of a declaration in one letter: "R" (račun) for one invoiced ("inv"), "P" (potvrda) for
/// one with a receipt ("rcp"), else its first character.
QString financialStatusMark(const QString& finstatcode);

} // namespace vestar
