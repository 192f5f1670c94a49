#include "controls/containers/splitter.h"

#include "controls/containers/layout_builder.h"

namespace vestar {

Splitter::Splitter(Qt::Orientation orientation, std::initializer_list<Item> parts, const QList<int>& shares)
    : QSplitter(orientation) {
    setChildrenCollapsible(false);
    setHandleWidth(5);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QList<int> sizes;
    for (const Item& part : parts) {
        auto* pane = new QWidget;
        buildLayout(*pane, part, m_borrowed);
        if (orientation == Qt::Horizontal)
            pane->setMinimumWidth(smallestPart);
        else
            pane->setMinimumHeight(smallestPart);
        // Sizes beyond any screen are scaled down in proportion.
        sizes << shares.value(count(), 1) * 10'000;
        addWidget(pane);
        pane->raise(); // QSplitter lowers it, which would reverse the order of the nodes
    }
    setSizes(sizes);
}

void Splitter::setFixed(int index) {
    QWidget& pane = *widget(index);
    if (orientation() == Qt::Horizontal)
        pane.setFixedWidth(isVisible() ? pane.width() : pane.sizeHint().width());
    else
        pane.setFixedHeight(isVisible() ? pane.height() : pane.sizeHint().height());
}

} // namespace vestar
