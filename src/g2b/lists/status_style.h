#pragma once

#include "controls/grid/grid_column.h"

namespace vestar {

/// How a list marks its rows by their `custstatcode`: each look with the statuses that get it.
///
///     viewer().rowStyle(transitStatusStyle());
struct StatusStyle {
    QStringList struckOut; ///< ended without effect
    QStringList bold;      ///< under way
    QStringList onRed;     ///< the office must act
    QStringList onYellow;  ///< held up
    QStringList brown;     ///< an enquiry is answered
    QStringList teal;      ///< released
    QStringList navy;      ///< completed

    CellStyle operator()(const Record& row) const;
};

StatusStyle transitStatusStyle();
StatusStyle exportStatusStyle();

} // namespace vestar
