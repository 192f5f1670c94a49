/*
 * Collects what modules offer in maps and lists that are queried by name. Factories, forms,
 * procedures and print functions are stored under keyOf(), a trimmed lower-case name, so adding
 * and looking up must both use that form. Tables and layouts sit in lists instead, are compared by
 * layout name and are also entered in the dictionary, which does not belong to one Registry
 * instance. makeFactory() runs the stored maker afresh on each call and labels the result with its
 * names.
 */
#include "framework/component/registry.h"

#include "data/dictionary/dictionary.h"
#include "framework/component/factory.h"
#include "framework/lookup/tables.h"
#include "framework/procedures/scripts.h"
#include "platform/values/text.h"

namespace vestar {

namespace {

QString keyOf(const QString& name) {
    return name.trimmed().toLower();
}

template <class T>
T valueOrEmpty(const std::map<QString, T>& entries, const QString& name) {
    // The result is a copy. For a std::function, T{} is the empty function, which a caller must
    // test for before calling it.
    const auto found = entries.find(keyOf(name));
    return found == entries.end() ? T{} : found->second;
}

template <class L>
void addOrReplace(std::vector<const L*>& layouts, const L* added) {
    // A replacement takes the place of the earlier layout, so the list keeps the order of first
    // adding.
    const auto same = std::ranges::find_if(
        layouts, [&](const L* known) { return equalsIgnoringCase(known->layoutName(), added->layoutName()); });
    if (same == layouts.end())
        layouts.push_back(added);
    else
        *same = added;
    dictionary().add(*added);
}

} // namespace

void Registry::addTables(std::initializer_list<const Table*> tables) {
    for (const Table* table : tables)
        addOrReplace(m_tables, table);
}

void Registry::addLayouts(std::initializer_list<const Layout*> layouts) {
    for (const Layout* layout : layouts)
        addOrReplace(m_layouts, layout);
}

const Table* Registry::findTable(const QString& name) const {
    const auto found = std::ranges::find_if(
        m_tables, [&](const Table* table) { return equalsIgnoringCase(table->layoutName(), name); });
    return found == m_tables.end() ? nullptr : *found;
}

void Registry::addFactory(const QString& sourcePath, FactoryMaker maker) {
    const ComponentRef ref = ComponentRef::fromSourcePath(sourcePath);
    // "ncts.gdarrfactory" is filed under "ncts" and then "gdarrfactory". The module's entry
    // appears with its first factory, which is what hasModule() tests.
    m_factories[keyOf(ref.module)][keyOf(ref.factoryClass)] = std::move(maker);
}

bool Registry::hasModule(const QString& module) const {
    return m_factories.contains(keyOf(module));
}

bool Registry::hasFactory(const QString& module, const QString& factoryClass) const {
    const auto found = m_factories.find(keyOf(module));
    return found != m_factories.end() && found->second.contains(keyOf(factoryClass));
}

std::unique_ptr<Factory> Registry::makeFactory(const QString& module, const QString& factoryClass) const {
    // Without this check at() would throw for an unknown name.
    if (!hasFactory(module, factoryClass))
        return nullptr;
    std::unique_ptr<Factory> factory = m_factories.at(keyOf(module)).at(keyOf(factoryClass))();
    factory->m_moduleName = keyOf(module);
    factory->m_className = keyOf(factoryClass);
    return factory;
}

QStringList Registry::factoryPaths() const {
    QStringList paths;
    // Both maps are ordered, so the paths come sorted by module and then by class.
    for (const auto& [module, classes] : m_factories) {
        for (const QString& factoryClass : std::views::keys(classes))
            paths << module + '.' + factoryClass;
    }
    return paths;
}

void Registry::addForm(const QString& name, FormMaker maker) {
    m_forms[keyOf(name)] = std::move(maker);
}

Registry::FormMaker Registry::form(const QString& name) const {
    return valueOrEmpty(m_forms, name);
}

void Registry::addProcedure(const QString& name, Procedure procedure) {
    m_procedures[keyOf(name)] = std::move(procedure);
}

void Registry::addProcedure(const QString& name, std::function<void()> procedure) {
    // The wrapper drops the arguments. Because it takes a list, the call selects the other
    // overload and not this one again.
    addProcedure(name, [procedure = std::move(procedure)](const QList<Value>&) { procedure(); });
}

Registry::Procedure Registry::procedure(const QString& name) const {
    return valueOrEmpty(m_procedures, name);
}

void Registry::addPrintFunction(const QString& name, int arguments, PrintFunction::Call call) {
    m_printFunctions[keyOf(name)] = {arguments, std::move(call)};
}

void Registry::addSampleMaker(std::function<void()> maker) {
    m_sampleMakers.push_back(std::move(maker));
}

Registry& registry() {
    // Made on the first call, so it is ready even for code that runs while other globals are being
    // initialised.
    static Registry instance;
    return instance;
}

void installFramework(Registry& registry) {
    registry.addTables({&lookupTable, &looktmpl, &scripts});
}

} // namespace vestar
