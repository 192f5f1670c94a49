#pragma once

#include <QFrame>

namespace vestar {

/// A line between groups of fields: `Column{values, new Separator, costs}`.
class Separator : public QFrame {
public:
    explicit Separator(Qt::Orientation orientation = Qt::Horizontal) {
        setFrameShape(orientation == Qt::Horizontal ? HLine : VLine);
        setForegroundRole(QPalette::Mid);
    }
};

} // namespace vestar
