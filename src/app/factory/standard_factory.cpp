/*
 * Collects a plan for each component that a factory describes and applies it when the component is
 * made. The constructor and the add functions fill the plans, which are kept under the lower-cased
 * id. create() lets the base make the component, then looks up its plan and adds the links, and
 * for a form also the caption, commands and print forms. Those settings must therefore be in the
 * plan before create() runs.
 */
#include "app/factory/standard_factory.h"

#include "app/data/data_controller.h"
#include "app/editor/editor_controller.h"
#include "app/list/browser_controller.h"
#include "app/parameters/parameter_form.h"
#include "app/printing/print_controller.h"

namespace vestar {

StandardFactory::StandardFactory(const Table& table, const QString& caption, const OrderKeys& order)
    : m_caption(caption) {
    const Sources sources{tableSource(table).orderBy(order)};
    addList("viewer", sources);
    // The lambda holds the table by reference, so the table has to outlive the plan.
    addEditor("editor", sources).showing([&table] { return allFields(table); });
    data().controlledBy<DataController>().from(sources);
}

ComponentPlan& StandardFactory::plan(const QString& componentId) {
    // addComponent() runs on each call, because arguments are evaluated before the map is
    // searched, but a plan already stored under the id is kept. "Editor" and "editor" share one
    // plan.
    return m_plans.try_emplace(componentId.toLower(), addComponent(componentId)).first->second;
}

ComponentPlan& StandardFactory::printer() {
    if (!hasComponent("printer")) {
        // The recipe is copied on the first use, so data() has to be given its model before that.
        const Recipe document = hasComponent("data") ? addComponent("data") : Recipe();
        (addComponent("printer") = document).controlledBy<PrintController>();
    }
    return plan("printer");
}

ComponentPlan& StandardFactory::addList(const QString& componentId, Sources sources) {
    static const Commands bar{"cmdnew", "cmdedit", "|", "cmddelete", "cmdfind", "|", "cmdreload", "|", "cmdexpxml"};
    ComponentPlan& list = plan(componentId).controlledBy<BrowserController>().shownIn<BrowserView>();
    for (const char* key : {"new", "edit"})
        list.linkOwn(key, "editor");
    for (const char* key : {"delete", "export", "import"})
        list.linkOwn(key, "data");
    return list.from(std::move(sources)).commands(bar);
}

ComponentPlan& StandardFactory::addEditor(const QString& componentId, Sources sources) {
    static const Commands bar{"cmdsave", "cmdrevert"};
    return plan(componentId).controlledBy<EditorController>().from(std::move(sources)).commands(bar);
}

ComponentPlan& StandardFactory::addParameterForm(const QString& componentId, const QString& caption,
                                                 const QString& formId) {
    return plan(componentId).controlledBy<ParameterController>().titled(caption).prints({{formId}});
}

Component StandardFactory::create(const QString& componentId) {
    const Component component = Factory::create(componentId);
    const auto found = m_plans.find(componentId.toLower());
    if (!component || found == m_plans.end())
        return component;

    // A link without a module names a component of this factory and goes through sibling(); one
    // with a module is passed on as it stands.
    for (const auto& [key, recipe] : found->second.m_links)
        component->links().addExternal(key, recipe.module.isEmpty() ? sibling(recipe.component) : recipe);
    if (auto* form = dynamic_cast<FormController*>(component.get()))
        fitOut(*form, found->second);
    return component;
}

void StandardFactory::fitOut(FormController& form, const ComponentPlan& plan) const {
    const Value given = property("caption");
    const QString caption = given.isText() ? given.text() : m_caption;
    auto* list = dynamic_cast<BrowserController*>(&form);
    // The plan's caption comes first, then one that the form already has, then the factory's. With
    // only the factory's "Imenik", a list is titled "Imenik - pregled" and an editor "Imenik".
    if (plan.m_caption || form.caption().isEmpty())
        form.setCaption(plan.m_caption.value_or(list ? caption + " - pregled" : caption));

    if (auto* standard = dynamic_cast<StandardForm*>(&form)) {
        standard->cmdBar().add(plan.m_commands);
        standard->setPrintForms(plan.m_printForms, sibling("printer"));
    }
    // A parameter form takes just the first print form, which is where addParameterForm() puts its
    // form id.
    if (auto* parameters = dynamic_cast<ParameterController*>(&form); parameters && !plan.m_printForms.empty())
        parameters->setPrintForm(plan.m_printForms.front().formId, sibling("printer"));
    if (list) {
        list->arrangeList(plan.m_look);
        list->bindControls();
        if (bindControls)
            list->reloadWithNotes();
    }
}

} // namespace vestar
