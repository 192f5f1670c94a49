#pragma once

#include "framework/component/component.h"
#include "platform/expression/scope.h"

#include <map>

class QWidget;

namespace vestar {

class Dashboard;

/// What one dashboard command can call. The components that it makes live as long as it does, unless they are shown.
class CommandScope : public Scope {
public:
    CommandScope(Dashboard& dashboard, QWidget& mainWindow);
    Q_DISABLE_COPY_MOVE(CommandScope)

    std::optional<Value> findName(const QString& name) const override;
    const Function* findFunction(const QString& name) const override;

private:
    /// An expression knows no components, so it passes them around by their place in the list.
    Value handleOf(Component component);
    Component componentOf(const Value& handle) const;

    std::vector<Component> m_components;
    mutable std::map<QString, Function> m_functions;
};

} // namespace vestar
