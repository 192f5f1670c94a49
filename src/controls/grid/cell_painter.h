#pragma once

#include <QStyledItemDelegate>

namespace vestar {

class Grid;

/// Paints a cell: the tint of the current row, which keeps the row's own colours, and the frame of the active cell;
/// on a group's header line, its part of the heading that runs across the line.
class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(Grid& grid);

    /// Where the box of a logical stands in its cell.
    static QRect checkBoxRect(const QWidget& grid, const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    /// Cells are changed by their fields alone.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override {
        return false;
    }

private:
    void paintContent(QPainter& painter, const QStyleOptionViewItem& cell) const;
    void paintHeading(QPainter& painter, const QStyleOptionViewItem& cell) const;

    Grid& m_grid;
};

} // namespace vestar
