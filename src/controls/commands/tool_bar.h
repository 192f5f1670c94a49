#pragma once

#include "controls/commands/button.h"

#include <QToolBar>

namespace vestar {

/// A toolbar that passes the notes and tasks of its buttons on.
class ToolBar : public QToolBar, public Node {
public:
    explicit ToolBar(const QString& name, const QString& caption = {});

    BarButton& addButton(const QString& name, const QIcon& picture, const QString& toolTip,
                         std::function<void()> onClick);
};

} // namespace vestar
