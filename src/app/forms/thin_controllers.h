#pragma once

#include "controls/containers/container.h"
#include "framework/controller/form_controller.h"

namespace vestar {

/// The base of the small dialogs that change a document's status. Their keys are their buttons' own (Ctrl+S
/// presses "Snimi") and Esc.
class StatusController : public FormController {
public:
    StatusController() {
        setPlacement(Placement::Window);
        clearKeys();
        onKey(Qt::Key_Escape, "EXIT");
    }

    /// A parameter `data` becomes `data`.
    void parseParam(const Record& parameters) override {
        FormController::parseParam(parameters);
        if (parameters.has("data"))
            data = parameters.at("data").record();
    }

    Record data; ///< the status being edited
};

using StatusView = Container;

/// A form on which no shortcut works: every key goes to its controls.
class KeylessController : public FormController {
public:
    KeylessController() { clearKeys(); }
};

} // namespace vestar
