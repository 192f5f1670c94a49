/*
 * A tree widget that owns the measure nodes it shows and hands the picked one to a callback.
 */
#pragma once

#include "tariff/taric/measures/measure_tree.h"

#include <QTreeWidget>

namespace vestar {

class MeasureTreeView : public QTreeWidget {
public:
    MeasureTreeView();

    // Node references given to onPicked earlier end with this call.
    void setNodes(MeasureNodes nodes);

    /// A click or the space bar on a node.
    std::function<void(const MeasureNode& node)> onPicked;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addItems(QTreeWidgetItem& parent, const MeasureNodes& nodes);
    void pick(const QTreeWidgetItem* item);

    MeasureNodes m_nodes;
    // Points into m_nodes, so the two change together.
    QHash<const QTreeWidgetItem*, const MeasureNode*> m_nodeOfItem;
};

} // namespace vestar
