#pragma once

#include <QTreeWidget>

namespace vestar {

/// A read-only tree of texts that fills a window.
class TextTree : public QTreeWidget {
public:
    struct Look {
        bool bold = false;
        QColor colour = {}; ///< invalid leaves the tree's own
        bool expanded = true;
    };

    explicit TextTree(const QString& name);

    /// At the top level when `parent` is null.
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, const Look& look);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text) { return addNode(parent, text, Look{}); }

    QSize sizeHint() const override { return {780, 560}; }
};

} // namespace vestar
