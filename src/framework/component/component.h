#pragma once

#include "platform/values/record.h"

#include <memory>
#include <source_location>

namespace vestar {

class Controller;

/// A controller with its model and view. It lives while something holds it or its window is shown, so a data
/// component in a local variable ends with the function. Never keep one that points back at its holder.
using Component = std::shared_ptr<Controller>;

/// Names a component of any module without that module's headers.
struct ComponentRef {
    QString module;
    QString component = "data"; ///< "viewer", "editor", "data" or an id of the module's own
    QString factoryClass = "factory";
    Record parameters; ///< for the controller

    /// The data component of "imenik" or "ics.gdarrfactory": a module, and a factory class after a point.
    static ComponentRef fromSourcePath(const QString& path);
    bool isInstalled() const;
    /// As doCompFactory().
    Component create() const;
};

/// Creates a module's component; `parameters` go to the factory. Null for a module that is not installed, of which
/// the operator is told, and for an unknown factory class or component id, which is logged. A failure while
/// building throws.
Component doCompFactory(const QString& component, const QString& factoryClass, const QString& module,
                        const Record& parameters = {});

/// Shows a form that is registered under its own name. Null for an empty name, and for an unknown one, which is
/// logged.
Component doForm(const QString& name, const Record& parameters = {});

/// The name of the calling source file, without folder and extension.
QString getModuleName(std::source_location caller = std::source_location::current());

} // namespace vestar
