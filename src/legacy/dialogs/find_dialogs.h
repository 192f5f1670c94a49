#pragma once

class QWidget;

namespace vestar {

class Cursor;
class Grid;

/// "Filter" and the alias: conditions field by field, joined by "I" or "ILI". Its one way out is "Filter", which
/// gives the cursor a filter of those conditions, or takes its filter away when there are none, and goes to the first
/// row that is let through. A condition that the rows cannot be tested by keeps the dialog open and the old filter.
void filterRows(Cursor& cursor);

/// "Traži": goes to the first row, in the cursor's order and within its filter, that meets the conditions, and
/// closes; without one it stays on its row and the dialog stays open. Esc leaves it. True when a row was found.
bool findRow(Cursor& cursor);

/// "Traži" from the grid's active cell: "Traži" goes to the next row, in the grid's order, whose value of that
/// column begins with the typed one, and the dialog stays open until "Odustajem". After a search that found nothing
/// no row is current, and the next one starts at the first row again.
void findInGrid(Grid& grid);

/// Adds "Filter" and "Traži" to a grid's menu.
void offerFindAndFilter(Grid& grid);

} // namespace vestar
