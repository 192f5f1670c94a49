#pragma once

#include <QStyledItemDelegate>

#include <memory>

namespace vestar {

class Grid;
class TextRoom;

/// Paints a cell: the tint of the current row, which keeps the row's own colours, and the frame of the active cell;
/// on a group's header line, its part of the heading that runs across the line.
class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(Grid& grid);
    ~CellPainter() override;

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

    /// The line of a cell that fits its width.
    QString lineWithin(int width, const QString& text, const QStyleOptionViewItem& cell) const;

    Grid& m_grid;
    mutable std::unique_ptr<TextRoom> m_room; ///< in the font of the cells that the painter last drew
};

} // namespace vestar
