#include "framework/look/row_look.h"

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

QSize RowLookDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const RowLook look = m_look(index);
    QSize size = QStyledItemDelegate::sizeHint(option, index).grownBy(look.padding);
    if (look.height > 0)
        size.setHeight(look.height);
    return size.grownBy(look.margins);
}

} // namespace vestar
