/*
 * Draws a tree of measure nodes and reports the node that the operator picks. setNodes() takes the
 * nodes over and builds one item for each, styled by the node's look, while a hash leads from the
 * item back to its node. A click and the space bar both go through pick(), which looks the item up
 * there and calls onPicked.
 */
#include "tariff/taric/browser/measure_tree_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace vestar {
namespace {

struct RoomyLines : QStyledItemDelegate {
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 5);
    }
};

struct NodeStyle {
    QColor colour = Qt::black;
    bool bold = false;
    bool expanded = true;
};

NodeStyle styleOf(MeasureNode::Look look) {
    using enum MeasureNode::Look;
    const QColor darkRed(128, 0, 0);
    switch (look) {
    case Heading: break;
    case Folded: return {.expanded = false};
    case Marked: return {darkRed, true};
    case Applies: return {QColor(0, 128, 0), true};
    case Idle: return {QColor(128, 128, 128), false, false};
    case Duty: return {.bold = true};
    case Condition: return {darkRed};
    }
    return {};
}

} // namespace

MeasureTreeView::MeasureTreeView() {
    setObjectName("meatree");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setItemDelegate(new RoomyLines(this));
    header()->setStretchLastSection(false);
    // The hidden header still sets the column's width. Sized to its contents and not stretched,
    // the column lets long texts scroll sideways instead of being cut off.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemClicked, this, [this](const QTreeWidgetItem* item) { pick(item); });
}

void MeasureTreeView::setNodes(MeasureNodes nodes) {
    // Items and hash go before the nodes are replaced, because the hash points into the old
    // m_nodes.
    clear();
    m_nodeOfItem.clear();
    m_nodes = std::move(nodes);
    addItems(*invisibleRootItem(), m_nodes);
}

void MeasureTreeView::addItems(QTreeWidgetItem& parent, const MeasureNodes& nodes) {
    for (const MeasureNode& node : nodes) {
        const NodeStyle style = styleOf(node.look);
        QFont itemFont = font();
        itemFont.setBold(style.bold);
        auto* item = new QTreeWidgetItem(&parent, {node.text});
        item->setFont(0, itemFont);
        item->setForeground(0, style.colour);
        item->setToolTip(0, "<p>" + node.text.toHtmlEscaped() + "</p>");
        // The address stays valid because the recursion walks m_nodes itself, not a copy, and
        // nothing changes the lists until the next setNodes().
        m_nodeOfItem.insert(item, &node);
        addItems(*item, node.children);
        // The view keeps the expanded state, so this works only on an item that is already in the
        // tree; the constructor above put it there.
        item->setExpanded(style.expanded);
    }
}

void MeasureTreeView::pick(const QTreeWidgetItem* item) {
    // Without a current item the space bar passes null, which the hash answers with a null node,
    // so nothing is reported.
    if (const MeasureNode* node = m_nodeOfItem.value(item); node && onPicked)
        onPicked(*node);
}

void MeasureTreeView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        pick(currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

} // namespace vestar
