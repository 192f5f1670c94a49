#pragma once

#include "controls/controls.h"
#include "framework/component/factory.h"
#include "framework/component/registry.h"
#include "platform/files/files.h"

namespace vestar {

/// The tasks that the components of installProbe() were given.
inline QStringList probedTasks;

struct ProbeForm : FormController {
    bool taskDispatch(const Task& task) override {
        probedTasks << task.name;
        return FormController::taskDispatch(task);
    }
};

/// Its "viewer" is an empty form with the module's name as its caption; its "editor" has one field, "naziv", whose
/// check is told among the tasks as "VALID".
struct ProbeFactory : Factory {
    ProbeFactory() {
        addComponent("data").controlledBy<ProbeForm>();
        addComponent("viewer").controlledBy<ProbeForm>().view = [this](FormController& form) {
            form.setCaption(moduleName() + property("suffix").text());
            return new QLineEdit;
        };
        addComponent("editor").controlledBy<ProbeForm>().view = [](FormController&) {
            auto* name = new TextField(ColumnSpec{"naziv", ColumnType::Text, 20}, {.name = "naziv"});
            name->dataValid = [](const Record&) {
                probedTasks << "VALID";
                return true;
            };
            auto* view = new Container("unos");
            view->setContent(Column{name});
            return view;
        };
    }
};

inline void installProbe(Registry& registry) {
    probedTasks.clear();
    for (const char* module : {"prvi", "drugi", "treci"})
        registry.addFactory<ProbeFactory>(module);
}

} // namespace vestar
