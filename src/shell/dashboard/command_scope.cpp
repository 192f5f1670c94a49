/*
 * Supplies the names and functions that the expression of a dashboard command can use: a few built
 * in here and, beyond them, the procedures of the registry. Components stay in a list inside the
 * scope, while the expression holds records with an index into it, made by handleOf() and resolved
 * by componentOf(). One call can thus pass its component on to the next, as from docompfactory()
 * to exectask().
 */
#include "shell/dashboard/command_scope.h"

#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "framework/controller/controller.h"
#include "platform/diagnostics/error.h"
#include "shell/dashboard/dashboard.h"

namespace vestar {
namespace {

/// The arguments from `first` on, as pairs of a name and a value.
Record pairsOf(const Arguments& arguments, qsizetype first) {
    // With 7 arguments and `first` 3, four are left and make two pairs; with 6, three are left and
    // the call is refused.
    if ((arguments.size() - first) % 2 != 0)
        throw Error("Parametri se zadaju u parovima: naziv, vrijednost.");
    Record pairs;
    for (qsizetype i = first; i < arguments.size(); i += 2)
        pairs.set(arguments[i].text(), arguments[i + 1]);
    return pairs;
}

Component makeForm(const Arguments& arguments) {
    const Registry::FormMaker make = registry().form(arguments[0].text());
    if (!make)
        throw Error(QString("Obrazac %1 nije instaliran.").arg(arguments[0].text()));
    return make(pairsOf(arguments, 1));
}

} // namespace

// The functions keep `this` and both references, so the dashboard and the window have to outlive
// the scope.
CommandScope::CommandScope(Dashboard& dashboard, QWidget& mainWindow) {
    m_functions["docompfactory"] = {
        3, Function::unlimited, [this](const Arguments& given) {
            return handleOf(doCompFactory(given[0].text(), given[1].text(), given[2].text(), pairsOf(given, 3)));
        }};
    m_functions["dodashboardpanel"] = {
        1, 2, [this, &dashboard](const Arguments& given) {
            return handleOf(dashboard.doDashboardPanel(componentOf(given[0]), given.value(1).text()));
        }};
    m_functions["doform"] = {1, Function::unlimited, [this, &dashboard](const Arguments& given) {
                                 return handleOf(dashboard.doDashboardPanel(makeForm(given)));
                             }};
    m_functions["exectask"] = {2, Function::unlimited, [this](const Arguments& given) {
                                   const Component component = componentOf(given[0]);
                                   // A null component gives false, and no task is run.
                                   return Value(component && component->execTask(given[1].text(), pairsOf(given, 2)));
                               }};
    m_functions["izlaz"] = {0, 0, [&mainWindow](const Arguments&) { return Value(mainWindow.close()); }};
}

std::optional<Value> CommandScope::findName(const QString& name) const {
    return name == "oapp" ? std::optional<Value>(app().toRecord()) : std::nullopt;
}

// The built-in functions are found first, so a registered procedure of the same name is not
// reached. A procedure is wrapped on its first use and kept; it accepts any number of arguments
// and yields true once it returns.
const Function* CommandScope::findFunction(const QString& name) const {
    if (!m_functions.contains(name)) {
        const Registry::Procedure procedure = registry().procedure(name);
        if (!procedure)
            return nullptr;
        m_functions[name] = {0, Function::unlimited, [procedure](const Arguments& given) {
                                 procedure(given);
                                 return Value(true);
                             }};
    }
    // Entries of a std::map stay where they are when others are added, so pointers given out
    // earlier remain valid.
    return &m_functions[name];
}

// The first component gets index 0. The list only grows, so a handle stays good as long as the
// scope.
Value CommandScope::handleOf(Component component) {
    m_components.push_back(std::move(component));
    return Record{{"component", m_components.size() - 1}};
}

Component CommandScope::componentOf(const Value& handle) const {
    return m_components.at(handle.record().at("component").integer());
}

} // namespace vestar
