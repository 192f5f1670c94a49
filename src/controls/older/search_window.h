#pragma once

#include "data/model/parameters.h"

#include <functional>

class QWidget;

namespace vestar {

/// Stands the search's cursor on the first matching row, and answers whether there is one.
using DataFinder = std::function<bool(const SearchParam& search)>;

/// Shows "Traženje", a modeless window in which each keystroke moves the calling grid to the first row whose active
/// column begins with the text. The search's value is that text, whatever the column's type. Enter searches once more
/// and closes, Esc closes. With a caller that is no grid, typing does nothing.
///
///     onTask("SEARCH", [this] { openSearchWindow(grid, [this](auto& search) { return findData(search); }); });
///
/// The window ends when it is closed, or with the caller.
QWidget& openSearchWindow(QWidget& caller, DataFinder findData);

} // namespace vestar
