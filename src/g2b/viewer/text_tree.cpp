/*
 * Builds a headerless tree whose column is as wide as its content, with nodes that start open
 * unless their look says otherwise.
 */
#include "g2b/viewer/text_tree.h"

#include <QHeaderView>

namespace vestar {

TextTree::TextTree(const QString& name) {
    setObjectName(name);
    setHeaderHidden(true);
    // A long text scrolls sideways and is not cut.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QTreeWidgetItem* TextTree::addNode(QTreeWidgetItem* parent, const QString& text, const Look& look) {
    // Joining the parent comes first, because Qt ignores setExpanded on an item outside a tree.
    auto* node = new QTreeWidgetItem(parent ? parent : invisibleRootItem(), {text});
    if (look.bold) {
        QFont bold = font();
        bold.setBold(true);
        node->setFont(0, bold);
    }
    if (look.colour.isValid())
        node->setForeground(0, look.colour);
    node->setExpanded(look.expanded);
    return node;
}

} // namespace vestar
