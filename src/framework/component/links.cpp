#include "framework/component/links.h"

#include "framework/controller/controller.h"

namespace vestar {

Links::Links(CallbackHandler handler) : m_handler(std::move(handler)) {}

Links::~Links() {
    releaseAll();
}

void Links::addExternal(const QString& key, ComponentRef recipe) {
    m_externals[key.toLower()] = std::move(recipe);
}

const ComponentRef* Links::external(const QString& key) const {
    const auto found = m_externals.find(key.toLower());
    return found == m_externals.end() ? nullptr : &found->second;
}

Component Links::find(const QString& key) const {
    const auto found = m_linked.find(key.toLower());
    return found == m_linked.end() ? nullptr : found->second;
}

Component Links::obtain(const QString& key) {
    Component live = find(key);
    return live ? live : doComp(key);
}

Component Links::doComp(const QString& key, const Record& parameters) {
    const ComponentRef* recipe = external(key);
    Component created = recipe ? recipe->create() : nullptr;
    if (!created)
        return nullptr;
    if (!parameters.isEmpty())
        created->parseParam(parameters);
    link(key, created);
    return created;
}

void Links::link(const QString& key, const Component& component) {
    if (component && component->m_creator)
        component->m_creator->forget(*component);
    release(key);
    if (!component || component->isReleased())
        return;
    component->m_creator = this;
    component->m_callerKey = key.toLower();
    m_linked[key.toLower()] = component;
}

std::vector<Component> Links::all() const {
    const auto components = std::views::values(m_linked);
    return {components.begin(), components.end()};
}

void Links::release(const QString& key) {
    if (const Component component = find(key))
        component->release();
}

void Links::releaseAll() {
    for (const Component& component : all()) {
        // One that is in the middle of its own release would not leave by itself in time.
        forget(*component);
        component->release();
    }
}

void Links::forget(Controller& component) {
    if (component.m_creator != this)
        return;
    component.m_creator = nullptr;
    // Dropping the entry may end the component, so the map is consistent first.
    const auto entry = m_linked.extract(std::exchange(component.m_callerKey, {}));
}

} // namespace vestar
