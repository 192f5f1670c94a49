#pragma once

#include "app/forms/standard_form.h"
#include "app/list/browser_view.h"
#include "framework/component/factory.h"

namespace vestar {

/// Describes one component of a StandardFactory. Every call answers the plan, so that they chain.
class ComponentPlan {
public:
    explicit ComponentPlan(Recipe& recipe) : m_recipe(recipe) {}

    // What it is made of

    /// A list's controller derives from BrowserController, an editor's from EditorController.
    template <class C, class... Arguments>
    ComponentPlan& controlledBy(Arguments... arguments) {
        m_recipe.controlledBy<C>(arguments...);
        return *this;
    }
    /// The controller, with the view that it makes itself, of another module's component, which that module's
    /// factory makes whenever this one is made. Throws Error when that module is not installed.
    ComponentPlan& controlledLike(ComponentRef other);
    template <class M>
    ComponentPlan& modelledBy() {
        m_recipe.modelledBy<M>();
        return *this;
    }
    /// A list's view derives from BrowserView.
    template <class V, class... Arguments>
    ComponentPlan& shownIn(Arguments... arguments) {
        m_recipe.shownIn<V>(arguments...);
        return *this;
    }
    /// An editor's view without a class of its own: `showing([] { return Form{field(parit.sifra), ...}; })`.
    ComponentPlan& showing(std::function<Item()> content);
    ComponentPlan& from(Sources sources);
    /// The recipe of a component that the controller creates on first need.
    ComponentPlan& link(const QString& key, ComponentRef component);
    /// The same for another component of this factory.
    ComponentPlan& linkOwn(const QString& key, const QString& componentId);

    // A form

    /// In place of the factory's caption.
    ComponentPlan& titled(const QString& caption);
    /// In place of the standard bar.
    ComponentPlan& commands(Commands bar);
    /// After those that it has.
    ComponentPlan& addCommands(const Commands& more);
    /// What "PRINT" offers, through the print manager and this factory's component "printer". A controller that
    /// overrides setPrintConfiguration() needs the call too, with or without forms.
    ComponentPlan& prints(std::vector<PrintForm> forms = {});

    // A list

    ComponentPlan& columns(std::vector<GridColumn> shown);
    ComponentPlan& rowStyle(RowStyle style);
    /// A second grid under the list, over a followerSource().
    ComponentPlan& detailGrid(const Layout& source, const QString& name, std::vector<GridColumn> shown,
                              RowStyle style = {});
    /// "Svi zapisi", which lifts the limit() of the list's source.
    ComponentPlan& allRowsBox();
    /// Nothing is added, changed or deleted from it, and its bar only searches and reloads.
    ComponentPlan& readOnly();

private:
    friend class StandardFactory;

    Recipe& m_recipe;
    std::optional<QString> m_caption;
    Commands m_commands;
    std::map<QString, ComponentRef> m_links; ///< one without a module is this factory's
    std::vector<PrintForm> m_printForms;
    ListLook m_look;
};

} // namespace vestar
