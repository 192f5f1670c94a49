/*
 * Breaks a row of items into lines by their size hints. Both heightForWidth() and setGeometry()
 * run arrange(), the first without placing anything, so the height that is promised and the lines
 * that are drawn come from the same calculation.
 */
#include "controls/containers/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace vestar {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout() {
    // QLayout leaves its items to the subclass to delete. The loop ends when takeAt() finds
    // nothing at index 0 and answers null.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.push_back(item);
    invalidate();
}

int FlowLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[size_t(index)] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[size_t(index)];
    m_items.erase(m_items.begin() + index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange({0, 0, width, 0}, false);
}

// Room for the widest and the tallest item, as if each had a line to itself: 80x24 and 120x20 give
// 120x24 plus margins. The height that a given width really needs comes from heightForWidth().
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    // All on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect room = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(spacing(), 0);
    // The lines, each as the items that it holds and its height.
    std::vector<std::pair<std::vector<QLayoutItem*>, int>> lines(1);
    int x = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // In a room of 200 with a gap of 6, hints of 90, 90 and 60 break before the third: 192 +
        // 60 is too wide. An item wider than the room still goes on an empty line, as x is 0
        // there.
        if (x > 0 && x + hint.width() > room.width()) {
            lines.emplace_back();
            x = 0;
        }
        lines.back().first.push_back(item);
        lines.back().second = std::max(lines.back().second, hint.height());
        x += hint.width() + gap;
    }
    int y = room.y();
    // Placing waits until the lines are complete, because centring needs the final height of the
    // line: an item 24 high in a line of 30 starts 3 lower.
    for (const auto& [items, height] : lines) {
        x = room.x();
        for (QLayoutItem* item : items) {
            const QSize hint = item->sizeHint();
            if (place)
                item->setGeometry({QPoint(x, y + (height - hint.height()) / 2), hint});
            x += hint.width() + gap;
        }
        y += height + gap;
    }
    const QMargins margins = contentsMargins();
    // The gap after the last line is taken off again. Without items the one empty line leaves just
    // the margins.
    return y - gap - room.y() + margins.top() + margins.bottom();
}

} // namespace vestar
