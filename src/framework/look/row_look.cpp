#include "framework/look/row_look.h"

#include <QApplication>
#include <QPainter>

namespace vestar {
namespace {

const QColor band(0xd3, 0xe4, 0xf5);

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
    QStyleOptionViewItem plain = option;
    plain.rect = banded.marginsRemoved(look.padding);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, plain, index);
}

// As the style measures a row of one line with its icon on the left, each part with the style's margin on either
// side, but from the text's advance instead of a text layout. A view asks each row for its size more than once
// before it paints, so each text is shaped only once.
int RowLookDelegate::oneLineWidth(const QStyleOptionViewItem& item) const {
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    int width = 0;
    if (item.features & QStyleOptionViewItem::HasDisplay) {
        const QString key = item.font.key() + QChar::Null + item.text;
        auto advance = m_advances.constFind(key);
        if (advance == m_advances.cend())
            advance = m_advances.insert(key, qCeil(QFontMetricsF(item.font).horizontalAdvance(item.text)));
        width += *advance + 2 * margin;
    }
    if (item.features & QStyleOptionViewItem::HasDecoration && !item.decorationSize.isEmpty())
        width += item.decorationSize.width() + 2 * margin;
    return width;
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
