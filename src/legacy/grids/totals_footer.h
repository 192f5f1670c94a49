#pragma once

#include "platform/values/value.h"

#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace vestar {

class Grid;

/// The total functions of a column, by their stored numbers.
enum class Aggregate { None = 0, Count, Sum, Avg, Min, Max, Stdev, VCount };

/// Count counts every row and VCount those with a value; Stdev is the deviation of a sample. Avg, Min, Max and Stdev
/// of no values are null.
Value aggregate(Aggregate function, const QList<Value>& values);

/// A column's total: its function, the text before it and how the value shows.
struct ColumnTotal {
    QString column;
    Aggregate function = Aggregate::Sum;
    QString prefix;
    std::function<QString(const Value&)> show; ///< empty shows it as the grid shows numbers
};

/// What a total shows over these values: its prefix, then its value as `show` gives it, or with these decimals.
QString totalText(const ColumnTotal& total, const QList<Value>& values, int decimals);

struct FooterOptions {
    QStringList sumColumns;          ///< names of the source grid's columns to total
    QString labelColumn;             ///< the column that shows the label
    QString labelExpression;         ///< evaluated for the label; empty shows "TOTAL"
    std::vector<ColumnTotal> totals; ///< further columns with other functions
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
    void setOptions(FooterOptions options);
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
