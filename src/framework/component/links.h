#pragma once

#include "framework/component/component.h"
#include "framework/tree/task.h"

#include <map>

namespace vestar {

/// The components that a controller or a control has created, each under a key ("edit", "printman", "lookupview"),
/// and the recipes from which it creates them on first need. Keys ignore case.
///
/// It owns them: they are released with it. One that ends by itself leaves, and the next need builds a new one.
class Links {
public:
    /// `handler` is called after each task of a linked component.
    explicit Links(CallbackHandler handler = {});
    ~Links();
    Q_DISABLE_COPY_MOVE(Links)

    void addExternal(const QString& key, ComponentRef recipe);
    /// Null when the key has no recipe.
    const ComponentRef* external(const QString& key) const;

    /// The live component; null when there is none.
    Component find(const QString& key) const;
    /// The live component, or a new one. Null when there is no recipe or nothing came of it.
    Component obtain(const QString& key);
    /// A new component in place of the live one. `parameters` are applied after the recipe's.
    Component doComp(const QString& key, const Record& parameters = {});
    /// Holds a component that was made elsewhere, in place of the live one.
    void link(const QString& key, const Component& component);
    /// Holds one more component under the key, beside the live one, which stays: it calls back under the key, as
    /// an editor opened on this controller's behalf by a wizard does, but find() and obtain() never give it.
    void hold(const QString& key, const Component& component);
    std::vector<Component> all() const;

    void release(const QString& key);
    void releaseAll();

private:
    friend class Controller;
    /// Lets go of a component without ending it.
    void forget(Controller& component);

    CallbackHandler m_handler;
    std::map<QString, ComponentRef> m_externals;
    std::map<QString, Component> m_linked;
    std::vector<Component> m_held;
};

} // namespace vestar
