/*
 * Draws the cells of a grid in layers: background, tint of the current row, content, lines, and
 * last the frame of the active cell, so that no later layer covers it. styled() first gathers the
 * model's colours, font and tick into the style option, and both paint() and sizeHint() work from
 * that. A group's header line goes to paintHeading() and other lines to paintContent(), which
 * draws a box or a text. The grid supplies the options, the focus and the current index.
 */
#include "controls/grid/cell_painter.h"

#include "controls/grid/grid.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/text_room.h"
#include "controls/metrics.h"

#include <QPainter>

namespace vestar {
namespace {

constexpr int textMargin = 4;
constexpr int longestLine = 300;

/// What the painting needs of initStyleOption(), which would also copy the whole palette for every coloured cell.
QStyleOptionViewItem styled(QStyleOptionViewItem cell, const QModelIndex& index) {
    cell.index = index;
    cell.backgroundBrush = index.data(Qt::BackgroundRole).value<QBrush>();
    cell.displayAlignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    if (const QVariant font = index.data(Qt::FontRole); font.isValid()) {
        // resolve() takes from the model's font only what was set there, such as bold, and the
        // rest from the cell's. The metrics must follow, because the eliding and the row height
        // are measured with them.
        cell.font = font.value<QFont>().resolve(cell.font);
        cell.fontMetrics = QFontMetrics(cell.font);
    }
    if (const QVariant ticked = index.data(Qt::CheckStateRole); ticked.isValid()) {
        // This mark, set even for an unticked box, is what makes paintContent() draw a box instead
        // of a text.
        cell.features |= QStyleOptionViewItem::HasCheckIndicator;
        cell.checkState = Qt::CheckState(ticked.toInt());
    }
    return cell;
}

} // namespace

CellPainter::CellPainter(Grid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

CellPainter::~CellPainter() = default;

QString CellPainter::lineWithin(int width, const QString& text, const QStyleOptionViewItem& cell) const {
    // Cutting to 300 characters first spares the work on a long text; simplified() then turns line
    // breaks and runs of blanks into single spaces.
    const QString line = text.left(longestLine).simplified();
    // The measuring object belongs to one font, so it is kept from cell to cell and replaced when
    // the font changes.
    if (!m_room || m_room->font() != cell.font)
        m_room = std::make_unique<TextRoom>(cell.font);
    return m_room->of(line) <= width ? line : cell.fontMetrics.elidedText(line, Qt::ElideRight, width);
}

QRect CellPainter::checkBoxRect(const QWidget& grid, const QRect& cell) {
    const QSize box(grid.style()->pixelMetric(QStyle::PM_IndicatorWidth),
                    grid.style()->pixelMetric(QStyle::PM_IndicatorHeight));
    // A box of 13 by 13 in a cell of 101 by 21 starts 44 from the left and 4 from the top.
    // CellEntry places an open check field by the same function, so it covers the painted box
    // exactly.
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, box, cell);
}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QStyleOptionViewItem cell = styled(option, index);
    const bool focused = m_grid.holdsFocus();
    // Taken from the active group, so the colour stays the same in a window behind; the tint shows
    // the lost focus by its strength instead.
    const QColor highlight = cell.palette.color(QPalette::Active, QPalette::Highlight);
    const auto kind = GroupedRows::Kind(index.data(GridModel::LineKindRole).toInt());
    const bool heading = kind == GroupedRows::Kind::Header;

    painter->save();
    painter->fillRect(cell.rect, heading                             ? cell.palette.window()
                                 : kind == GroupedRows::Kind::Footer ? cell.palette.alternateBase()
                                                                     : cell.backgroundBrush);
    if (m_grid.options().highlightRow && index.row() == m_grid.currentIndex().row()) {
        QColor tint = highlight;
        // About 28 percent with the focus and 16 without, so the row's own background shows
        // through.
        tint.setAlpha(focused ? 72 : 40);
        painter->fillRect(cell.rect, tint);
    }
    if (heading)
        paintHeading(*painter, cell);
    else
        paintContent(*painter, cell);
    // With showGrid() on, the view draws the lines itself. Here they take the style's grid colour,
    // and a heading gets no column lines, which would cut through its text.
    if (!m_grid.showGrid()) {
        const auto lines = QRgb(m_grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &cell, &m_grid));
        painter->setPen(QColor::fromRgba(lines));
        if (!heading && m_grid.options().columnLines)
            painter->drawLine(cell.rect.topRight(), cell.rect.bottomRight());
        if (m_grid.options().rowLines)
            painter->drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
    }
    if (focused && index == m_grid.currentIndex() && !heading) {
        painter->setPen(highlight);
        // The pen draws one pixel beyond the rectangle's width and height, so a cell of 100 by 20
        // needs 99 by 19 to keep its frame inside.
        painter->drawRect(cell.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void CellPainter::paintHeading(QPainter& painter, const QStyleOptionViewItem& cell) const {
    // Each cell paints its part of the one heading, which stands at the left of the view whatever the scrolling.
    painter.setClipRect(cell.rect);
    const QRect arrow = m_grid.groupArrowRect(cell.index.row());
    QStyleOption mark;
    mark.initFrom(&m_grid);
    // A quarter comes off each side: an area 16 wide leaves an arrow 8 wide.
    mark.rect = arrow.adjusted(arrow.width() / 4, arrow.height() / 4, -arrow.width() / 4, -arrow.height() / 4);
    const bool collapsed = cell.index.data(GridModel::GroupCollapsedRole).toBool();
    m_grid.style()->drawPrimitive(collapsed ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowDown, &mark,
                                  &painter, &m_grid);
    // The room starts from the arrow, not from the cell, so neighbouring cells draw the same text
    // at the same place and their clips join into one heading. That needs the model to give the
    // same text in each column of the line.
    const QRect room(arrow.right() + textMargin, cell.rect.top(), m_grid.viewport()->width(), cell.rect.height());
    painter.setFont(cell.font);
    painter.setPen(cell.palette.color(QPalette::Text));
    painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, cell.index.data().toString());
}

void CellPainter::paintContent(QPainter& painter, const QStyleOptionViewItem& cell) const {
    if (cell.features & QStyleOptionViewItem::HasCheckIndicator) {
        QStyleOptionViewItem box = cell;
        box.rect = checkBoxRect(m_grid, cell.rect);
        // The state is built anew, so the box shows no hover or selection. A partly checked value
        // is drawn as unchecked.
        box.state = (cell.state & QStyle::State_Enabled) |
                    (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        return m_grid.style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, &painter, &m_grid);
    }
    const QRect room = cell.rect.adjusted(textMargin, 0, -textMargin, 0);
    const QString text = cell.index.data().toString();
    if (text.isEmpty())
        return;
    const QVariant colour = cell.index.data(Qt::ForegroundRole);
    painter.setFont(cell.font);
    painter.setPen(colour.isValid() ? colour.value<QColor>() : cell.palette.color(QPalette::Text));
    if (m_grid.options().wrap)
        painter.drawText(room, cell.displayAlignment | Qt::TextWordWrap, text);
    else
        painter.drawText(room, cell.displayAlignment, lineWithin(room.width(), text, cell));
}

QSize CellPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = m_grid.columnWidth(index.column());
    // A column 100 wide leaves 91 for the text, and a very narrow one at least 1. The height of 0
    // sets no limit, since boundingRect() reports what the wrapped text needs.
    const QRect room(0, 0, std::max(width - 2 * textMargin - 1, 1), 0);
    const QStyleOptionViewItem cell = styled(option, index);
    const int height = cell.fontMetrics.boundingRect(room, Qt::TextWordWrap, index.data().toString()).height();
    // With a line height of 24, a text 32 high gives 32 + 8 - 1 = 39, and an empty cell gives 23.
    return {width, std::max(lineHeight(m_grid), height + 2 * textMargin) - 1};
}

} // namespace vestar
