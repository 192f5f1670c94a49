#include "framework/look/row_look.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace vestar {
namespace {

const QColor band(0xd3, 0xe4, 0xf5);

const QStyle& styleOf(const QStyleOptionViewItem& item) {
    return item.widget ? *item.widget->style() : *QApplication::style();
}

/// What the style leaves on either side of a row's icon and of its text.
int partMargin(const QStyleOptionViewItem& item) {
    return styleOf(item).pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
}

bool hasIcon(const QStyleOptionViewItem& item) {
    return item.features & QStyleOptionViewItem::HasDecoration && !item.decorationSize.isEmpty();
}

} // namespace

RowLookDelegate::RowLookDelegate(std::function<RowLook(const QModelIndex&)> look, QObject* parent)
    : QStyledItemDelegate(parent), m_look(std::move(look)) {}

void RowLookDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const RowLook look = m_look(index);
    const QRect banded = option.rect.marginsRemoved(look.margins);
    if (option.state & look.bandWhen) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(band);
        painter->drawRoundedRect(QRectF(banded), look.radius, look.radius);
        painter->restore();
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.rect = banded.marginsRemoved(look.padding);
    item.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (look.height == 0 || !paintOneLine(painter, item))
        styleOf(item).drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}

const RowLookDelegate::Line& RowLookDelegate::lineOf(const QStyleOptionViewItem& item) const {
    const std::pair key(item.font, item.text);
    auto line = m_lines.constFind(key);
    if (line == m_lines.cend()) {
        QTextLayout layout(item.text, item.font);
        layout.setCacheEnabled(true); // or the glyphs would be shaped again for their runs
        layout.beginLayout();
        const QTextLine first = layout.createLine();
        layout.endLayout();
        line = m_lines.insert(key, {layout.glyphRuns(), first.naturalTextWidth(), qCeil(first.height()),
                                    first.textLength() == item.text.size()});
    }
    return *line;
}

// As the style measures a row of one line with its icon on the left, each part with the style's margin on either
// side. A view asks each row for its size more than once before it paints, so each text is laid out only once.
int RowLookDelegate::oneLineWidth(const QStyleOptionViewItem& item) const {
    const int margin = partMargin(item);
    int width = 0;
    if (item.features & QStyleOptionViewItem::HasDisplay)
        width += qCeil(lineOf(item).width) + 2 * margin;
    if (hasIcon(item))
        width += item.decorationSize.width() + 2 * margin;
    return width;
}

// As the style paints a row of one line with its icon on the left, but from the glyphs that measured it, so that the
// text is not shaped again at each paint. A text that does not fit is left to the style, which elides it.
bool RowLookDelegate::paintOneLine(QPainter* painter, const QStyleOptionViewItem& item) const {
    const int margin = partMargin(item);
    QRect room = item.rect, iconCell;
    if (hasIcon(item)) {
        iconCell = QRect(room.topLeft(), QSize(item.decorationSize.width() + 2 * margin, room.height()));
        room.setLeft(iconCell.right() + 1);
    }
    const Line* line = item.text.isEmpty() ? nullptr : &lineOf(item);
    if (line && (!line->whole || line->width > room.width() - 2 * margin || line->height > room.height()))
        return false;

    const QStyle& style = styleOf(item);
    const bool enabled = item.state & QStyle::State_Enabled;
    painter->save();
    painter->setClipRect(item.rect);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
    if (iconCell.isValid())
        item.icon.paint(painter,
                        QStyle::alignedRect(item.direction, item.decorationAlignment, item.decorationSize, iconCell),
                        item.decorationAlignment, enabled ? QIcon::Normal : QIcon::Disabled,
                        item.state & QStyle::State_Open ? QIcon::On : QIcon::Off);
    if (line) {
        const QPalette::ColorGroup group = !enabled                            ? QPalette::Disabled
                                           : item.state & QStyle::State_Active ? QPalette::Normal
                                                                               : QPalette::Inactive;
        painter->setPen(item.palette.color(group, QPalette::Text));
        // The style sets the line's middle on the row's, each in whole pixels.
        const QPoint origin(room.left() + margin, room.top() + room.height() / 2 - line->height / 2);
        for (const QGlyphRun& glyphs : line->glyphs)
            painter->drawGlyphRun(origin, glyphs);
    }
    painter->restore();
    return true;
}

QSize RowLookDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const RowLook look = m_look(index);
    QSize size;
    if (look.height > 0) {
        // A view asks every row for its height before it paints, and the style would lay each text out for it.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        size = QSize(oneLineWidth(item), look.height);
        size.rwidth() += look.padding.left() + look.padding.right();
    } else {
        size = QStyledItemDelegate::sizeHint(option, index).grownBy(look.padding);
    }
    return size.grownBy(look.margins);
}

} // namespace vestar
