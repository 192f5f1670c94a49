#pragma once

#include "controls/commands/button.h"

namespace vestar {

/// A button of the older forms. When it ends it hands its place, size and visibility to the operator's profile.
class OlderButton : public Button {
public:
    /// What is disabled while the action runs, so that it cannot be started twice.
    enum class Locks { Nothing, Itself, Form };

    OlderButton(const QString& name, const QString& caption, std::function<void()> action, Locks locks = Locks::Itself);
    ~OlderButton() override;
};

enum class OlderTask { New, Edit, Save, Undo, RetResult, Exit };

/// A new button that sends its task to its own form: `Row{taskButton(OlderTask::Save), taskButton(OlderTask::Exit)}`.
/// Its container owns it. None follows the form's state.
Button* taskButton(OlderTask task);

} // namespace vestar
