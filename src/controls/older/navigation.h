#pragma once

#include "controls/commands/tool_bar.h"
#include "controls/containers/container.h"
#include "framework/controller/form_controller.h"

namespace vestar {

/// First, Prev, Next and Last over a cursor; without one named, over its form's default cursor.
class RecordNavigator : public Container {
public:
    enum class Position { First, Middle, Last };

    explicit RecordNavigator(SourceRef source = {});

    /// Moves within the rows, sets the buttons and refreshes the form. False while the row may not be left.
    bool navigate(MoveTo where);
    /// Disables the two buttons that lead towards that end.
    void setButtons(Position position);

private:
    SourceRef m_source;
    Button m_first{"cmdfirst", "&First", [this] { navigate(MoveTo::First); }};
    Button m_previous{"cmdprev", "&Prev", [this] { navigate(MoveTo::Previous); }};
    Button m_next{"cmdnext", "&Next", [this] { navigate(MoveTo::Next); }};
    Button m_last{"cmdlast", "&Last", [this] { navigate(MoveTo::Last); }};
};

/// A toolbar outside the forms whose controls work on the cursors of one of them.
class ManagedToolBar : public ToolBar {
public:
    using ToolBar::ToolBar;

    /// Takes that form's cursors and calls `synchWithForm`. Without a form, disables every control.
    void setDataSession(FormController* activeForm);
    std::function<void(FormController& form)> synchWithForm;

    Cursor* findCursor(const QString& alias) const override;

private:
    std::weak_ptr<Controller> m_form;
};

} // namespace vestar
