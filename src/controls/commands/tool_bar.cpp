/*
 * Puts each picture button into the bar as a BarButton without a caption; the bar owns it, and the
 * caller gets a reference for further settings.
 */
#include "controls/commands/tool_bar.h"

namespace vestar {

ToolBar::ToolBar(const QString& name, const QString& caption) : QToolBar(caption) {
    setObjectName(name);
}

BarButton& ToolBar::addButton(const QString& name, const QIcon& picture, const QString& toolTip,
                              std::function<void()> onClick) {
    auto* button = new BarButton(name, {}, std::move(onClick));
    button->setIcon(picture);
    button->setToolTip(toolTip);
    addWidget(button);
    return *button;
}

} // namespace vestar
