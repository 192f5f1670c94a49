/*
 * Collects the description of one component, partly in the Recipe it refers to and partly in its
 * own fields, which StandardFactory can reach as a friend. Controllers and views are not made
 * here: showing() and controlledLike() only store functions for later. Most setters replace what
 * an earlier call gave, so the order of the chain counts: commands() after addCommands() drops the
 * added ones.
 */
#include "app/factory/component_plan.h"

#include "app/editor/editor_view.h"
#include "framework/component/registry.h"

namespace vestar {

ComponentPlan& ComponentPlan::showing(std::function<Item()> content) {
    // The content function is kept and called again for each view, so it can make new controls
    // each time.
    m_recipe.view = [content = std::move(content)](FormController&) { return new EditorView(content()); };
    return *this;
}

ComponentPlan& ComponentPlan::from(Sources sources) {
    m_recipe.sources = std::move(sources);
    return *this;
}

ComponentPlan& ComponentPlan::controlledLike(ComponentRef other) {
    // The reference is copied, since this function runs after the call has returned. The Error
    // therefore comes when a controller is made, also when the module is there but lacks the
    // component.
    m_recipe.controller = [other] {
        const std::unique_ptr<Factory> factory = registry().makeFactory(other.module, other.factoryClass);
        if (!factory || !factory->hasComponent(other.component))
            throw Error(QString("Modul \"%1\" nije instaliran.").arg(other.module));
        return factory->addComponent(other.component).controller();
    };
    return *this;
}

ComponentPlan& ComponentPlan::link(const QString& key, ComponentRef component) {
    // Keys are kept in lower case, so "Import" and "import" are one link and the later call wins.
    m_links[key.toLower()] = std::move(component);
    return *this;
}

ComponentPlan& ComponentPlan::linkOwn(const QString& key, const QString& componentId) {
    return link(key, {.component = componentId});
}

ComponentPlan& ComponentPlan::titled(const QString& caption) {
    m_caption = caption;
    return *this;
}

ComponentPlan& ComponentPlan::commands(Commands bar) {
    m_commands = std::move(bar);
    return *this;
}

ComponentPlan& ComponentPlan::addCommands(const Commands& more) {
    m_commands += more;
    return *this;
}

ComponentPlan& ComponentPlan::prints(std::vector<PrintForm> forms) {
    m_printForms = std::move(forms);
    return link("printman", {"printman", "chooser"});
}

ComponentPlan& ComponentPlan::columns(std::vector<GridColumn> shown) {
    m_look.columns = std::move(shown);
    return *this;
}

ComponentPlan& ComponentPlan::rowStyle(RowStyle style) {
    m_look.rowStyle = std::move(style);
    return *this;
}

ComponentPlan& ComponentPlan::detailGrid(const Layout& source, const QString& name, std::vector<GridColumn> shown,
                                         RowStyle style) {
    // Only the address of the layout is kept, so it must outlive the plan and whatever uses this
    // look.
    m_look.detail = DetailGrid{&source, name, std::move(shown), std::move(style)};
    return *this;
}

ComponentPlan& ComponentPlan::allRowsBox() {
    m_look.allRowsBox = true;
    return *this;
}

ComponentPlan& ComponentPlan::readOnly() {
    // Undoes only what was linked before: a later link("new", ...) brings that link back, and
    // later commands() or addCommands() change the bar again.
    for (const char* key : {"new", "edit", "delete", "import"})
        m_links.erase(key);
    return commands({"cmdfind", "cmdreload"});
}

} // namespace vestar
