/*
 * Creates components and forms by name through the registry. A `ComponentRef` names module,
 * factory class and component and hands them to `doCompFactory`, which makes a factory for the one
 * call; `doForm` takes a form's maker straight from the registry and shows the result. Failure is
 * a null component after a message or log entry, so callers must test what they get.
 */
#include "framework/component/component.h"

#include "framework/component/factory.h"
#include "framework/component/registry.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"

#include <QFileInfo>

namespace vestar {

ComponentRef ComponentRef::fromSourcePath(const QString& path) {
    // "modul.klasa" gives both parts, and "modul" alone leaves `factoryClass` at its default.
    // Anything after a second dot is dropped, and the component's name is not set here.
    ComponentRef ref{path.section('.', 0, 0).trimmed()};
    if (const QString factoryClass = path.section('.', 1, 1).trimmed(); !factoryClass.isEmpty())
        ref.factoryClass = factoryClass;
    return ref;
}

bool ComponentRef::isInstalled() const {
    return registry().hasFactory(module, factoryClass);
}

Component ComponentRef::create() const {
    Component created = doCompFactory(component, factoryClass, module);
    // These parameters go to the finished component, whereas those passed to `doCompFactory` go to
    // the factory.
    if (created && !parameters.isEmpty())
        created->parseParam(parameters);
    return created;
}

Component doCompFactory(const QString& component, const QString& factoryClass, const QString& module,
                        const Record& parameters) {
    if (!registry().hasModule(module)) {
        // The operator is told only of a module that is not installed; an unknown class or
        // component just goes to the log.
        tell(QString("Modul \"%1\" nije instaliran.").arg(module.trimmed()));
        return nullptr;
    }
    const std::unique_ptr<Factory> factory = registry().makeFactory(module, factoryClass);
    if (!factory) {
        logError(QString("Modul \"%1\" nema klasu \"%2\".").arg(module, factoryClass));
        return nullptr;
    }
    // The factory has its parameters before it is asked for a component.
    factory->parseParam(parameters);
    if (!factory->hasComponent(component)) {
        logError(QString("Klasa \"%1.%2\" nema komponentu \"%3\".").arg(module, factoryClass, component));
        return nullptr;
    }
    // The factory is destroyed on return, so a component must not hold on to it.
    return factory->create(component.trimmed().toLower());
}

Component doForm(const QString& name, const Record& parameters) {
    if (name.trimmed().isEmpty())
        return nullptr;
    const Registry::FormMaker make = registry().form(name);
    if (!make) {
        logError(QString("Forma \"%1\" ne postoji.").arg(name));
        return nullptr;
    }
    Component form = make(parameters);
    // A maker may return null, which is passed on without a log entry, as is the result for an
    // empty name.
    if (form)
        form->show();
    return form;
}

QString getModuleName(std::source_location caller) {
    // Only the last extension goes: "forms/unos.cpp" gives "unos" and "unos.ispis.cpp" gives
    // "unos.ispis".
    return QFileInfo(QString::fromUtf8(caller.file_name())).completeBaseName();
}

} // namespace vestar
