#pragma once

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

/// Its "viewer" is an empty form with the module's name as its caption.
struct ProbeFactory : Factory {
    ProbeFactory() {
        addComponent("data").controlledBy<ProbeForm>();
        addComponent("viewer").controlledBy<ProbeForm>().view = [this](FormController& form) {
            form.setCaption(moduleName() + property("suffix").text());
            return new QLineEdit;
        };
    }
};

inline void installProbe(Registry& registry) {
    probedTasks.clear();
    for (const char* module : {"prvi", "drugi", "treci"})
        registry.addFactory<ProbeFactory>(module);
}

} // namespace vestar
