/*
 * Keeps components under lower-case keys and ties each to one owner through its m_creator and
 * m_callerKey. link() and hold() set both and forget() clears them, so a component must leave its
 * former owner before a new one takes it. find() and obtain() look only in m_linked, while held
 * components are reached through all() and forget().
 */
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
    // The new component is built before link() releases the old one, so the live one stays when
    // there is no recipe or creation gives null.
    Component created = recipe ? recipe->create() : nullptr;
    if (!created)
        return nullptr;
    if (!parameters.isEmpty())
        created->parseParam(parameters);
    link(key, created);
    return created;
}

void Links::link(const QString& key, const Component& component) {
    // This comes before release(key): a component that is already live under this key is taken out
    // first, so relinking does not release it.
    if (component && component->m_creator)
        component->m_creator->forget(*component);
    // Done before the null check, so linking null empties the key.
    release(key);
    if (!component || component->isReleased())
        return;
    component->m_creator = this;
    component->m_callerKey = key.toLower();
    m_linked[key.toLower()] = component;
}

void Links::hold(const QString& key, const Component& component) {
    if (!component || component->isReleased())
        return;
    if (component->m_creator)
        component->m_creator->forget(*component);
    component->m_creator = this;
    component->m_callerKey = key.toLower();
    m_held.push_back(component);
}

std::vector<Component> Links::all() const {
    const auto components = std::views::values(m_linked);
    std::vector<Component> every{components.begin(), components.end()};
    every.insert(every.end(), m_held.begin(), m_held.end());
    return every;
}

void Links::release(const QString& key) {
    // The local copy keeps the component alive until release() returns, even if its entry is
    // dropped meanwhile.
    if (const Component component = find(key))
        component->release();
}

void Links::releaseAll() {
    // all() returns a copy, so forget() can change both containers during the loop.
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
    // Dropping the entry may end the component, so the containers are consistent first.
    const QString key = std::exchange(component.m_callerKey, {});
    // A held component can share its key with a live one, so the pointer decides: forgetting a
    // held "edit" leaves the live "edit" in place.
    if (const auto live = m_linked.find(key); live != m_linked.end() && live->second.get() == &component) {
        const auto entry = m_linked.extract(live);
        return;
    }
    const auto held = std::ranges::find_if(m_held, [&](const Component& each) { return each.get() == &component; });
    if (held == m_held.end())
        return;
    const Component entry = std::move(*held);
    m_held.erase(held);
}

} // namespace vestar
