/*
 * Builds a component from its recipe in a fixed order: controller, recipe parameters, model, view,
 * then postInit(). create() brings the id to the trimmed lower-case form that the map uses as its
 * key, and the later steps look that form up with at(), which throws for an unknown id. Those
 * steps are virtual, so a subclass can replace one and keep the order.
 */
#include "framework/component/factory.h"

#include "framework/lookup/lookup_cache.h"

namespace vestar {

Factory::~Factory() = default;

Component Factory::create(const QString& componentId) {
    if (!hasComponent(componentId))
        return nullptr;
    const QString id = componentId.trimmed().toLower();
    const Recipe& recipe = m_components.at(id);
    Component controller = recipe.controller();
    controller->parseParam(recipe.parameters);
    attachModel(id, *controller);
    if (auto* form = dynamic_cast<FormController*>(controller.get())) {
        // Module "imenik", class "factory" and id "viewer" give "imenik_factory_viewer". The name
        // is set before the view is built, so the view's maker can already read it.
        form->window().setObjectName(QStringList{m_moduleName, m_className, id}.join('_'));
        attachView(id, *form);
    }
    controller->postInit();
    return controller;
}

void Factory::parseParam(const Record& parameters) {
    m_properties.merge(withTemplateApplied(parameters));
    // Without the parameter the present value stays, so a default set in a subclass's constructor
    // survives.
    bindControls = m_properties.value("lBindControls", bindControls).logical();
}

Recipe& Factory::addComponent(const QString& componentId) {
    return m_components[componentId.trimmed().toLower()];
}

bool Factory::hasComponent(const QString& componentId) const {
    return m_components.contains(componentId.trimmed().toLower());
}

QStringList Factory::componentIds() const {
    const auto ids = std::views::keys(m_components);
    return {ids.begin(), ids.end()};
}

Sources Factory::sources(const QString& componentId) {
    return m_components.at(componentId).sources;
}

void Factory::attachModel(const QString& componentId, Controller& controller) {
    const Recipe& recipe = m_components.at(componentId);
    const Sources described = sources(componentId);
    // A recipe's own model maker runs even when there are no sources.
    if (recipe.model)
        controller.attachModel(recipe.model(controller.session(), described));
    else if (!described.isEmpty())
        controller.attachModel(std::make_unique<Model>(controller.session(), described));
}

void Factory::attachView(const QString& componentId, FormController& controller) {
    if (const Recipe& recipe = m_components.at(componentId); recipe.view)
        controller.setView(recipe.view(controller));
}

} // namespace vestar
