#pragma once

#include <QStringList>
#include <QTableWidget>

namespace vestar {

class Grid;

struct FooterOptions {
    QStringList sumColumns;  ///< names of the source grid's columns to total
    QString labelColumn;     ///< the column that shows the label
    QString labelExpression; ///< evaluated for the label; empty shows "TOTAL"
};

/// A one-row line under a grid that totals chosen columns over the rows that the grid can show, its cursor's filter
/// applied. It keeps the grid's column widths, order and horizontal scrolling, takes over the grid's horizontal
/// scroll bar, and is passed by when tabbing. Totals are shown as the grid shows numbers, with the column's decimals,
/// and again when calcTotal() is called.
class TotalsFooter : public QTableWidget {
public:
    TotalsFooter(Grid& source, FooterOptions options);

    /// Copies the grid's look and layout again; the heights are set on the first attach only.
    void attach();
    void calcTotal();
    /// The text under a column of the source grid.
    QString shown(const QString& column) const;

    QSize sizeHint() const override;

private:
    /// The configured name of the source's column at this model position.
    QString nameAt(int column) const;
    void follow();

    Grid& m_source;
    FooterOptions m_options;
    bool m_attached = false;
    bool m_following = false;
};

} // namespace vestar
