#pragma once

#include <QString>

namespace vestar {

class Grid;

/// What the table-bound forms add to a grid: a menu on its header, "Stupci", in which the operator ticks the columns
/// to show, beside the grid's own sorting by a header, its search and its menu's "Filter" and "Traži". Which columns
/// show and in what order the operator moved them is kept for each user and program as soon as it changes, and given
/// back by restorePreferences(), as the forms do whenever they build the grid. One column always stays shown.
class GridEnhancement {
public:
    /// `key` names the grid among those of the program, as "partneri.grid1".
    GridEnhancement(Grid& grid, QString key);

    /// False while the grid shows rows of another kind, such as those of an archive: nothing is kept or given back.
    bool keeps = true;

    /// "Stupci": an entry for each column in the grid's order, ticked while it shows; choosing one shows or hides it.
    void fillColumnMenu(class QMenu& menu);
    /// The columns' order and which of them are hidden.
    void savePreferences() const;
    /// The columns as they were saved last; a column that was not saved stays where the grid put it.
    void restorePreferences();

private:
    void offerColumns(const class QPoint& where);
    QString columnName(int column) const;

    Grid& m_grid;
    QString m_key;
    bool m_restoring = false;
};

} // namespace vestar
