#pragma once

#include "app/commands/command.h"
#include "controls/commands/button.h"

#include <QWidget>

class QMenu;

namespace vestar {

class FlowLayout;

/// A push button for a form or a dialog: `Row{Stretch{}, commandButton("cmdcancel")}`. Its container owns it.
Button* commandButton(const Command& command);

/// A row of buttons that send their tasks up the tree, on as many lines as its width needs.
class CommandBar : public QWidget, public Node {
public:
    explicit CommandBar(const Commands& commands = {});

    /// At the right end.
    void add(const Commands& commands);
    /// Null when the bar has none of that name.
    Button* button(const QString& name) const;
    /// Enables each button as its Command::Enabled says, and one that names a test (Command::onlyFor) only while
    /// `record` passes it. A new row that nobody has typed into is neither saved nor changed; `entering`, as `changed`
    /// when not given, says whether it is being entered all the same, so that it can be given up.
    void follow(bool saved, bool changed, const Record& record = {}, std::optional<bool> entering = {});
    /// What the right button does on each shown and enabled button, as entries that do the same.
    void addRightClicks(QMenu& menu) const;

    /// Runs at each click, before any question and the task.
    std::function<void()> beforeCommand;

private:
    FlowLayout* m_layout;
    struct Placed {
        Button* button;
        Command::Enabled enabled;
        std::function<bool(const Record&)> allowedFor;
    };
    std::vector<Placed> m_buttons;
    struct RightClick {
        Button* button;
        QString caption;
        std::function<void()> send;
    };
    std::vector<RightClick> m_rightClicks;
};

} // namespace vestar
