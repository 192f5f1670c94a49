/*
 * Turns commands into buttons and keeps a bar of them in step with its form. `CommandBar::add`
 * places the buttons and remembers each with its conditions; `follow` then enables them from the
 * form's state. A click runs the bar's `beforeCommand`, asks the command's question if it has one,
 * and sends the task. A right click has its own path, without a question, which the entries made
 * by `addRightClicks` share.
 */
#include "app/commands/command_bar.h"

#include "controls/containers/flow_layout.h"
#include "framework/context/app.h"
#include "framework/look/icons.h"
#include "framework/messages/messages.h"
#include "platform/environment/prompts.h"

#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

using namespace std::chrono_literals;

namespace vestar {
namespace {

/// A button of either look that carries a command out.
template <class Look>
class CommandButton : public Look {
public:
    CommandButton(const Command& command, std::function<void()> before)
        : Look(command.name, command.caption), m_command(command), m_before(std::move(before)) {
        // `Look` is a template parameter, so its members are found only through `this->`.
        this->setToolTip(command.toolTip);
        this->setStatusTip(command.statusTip);
        if (!command.picture.isEmpty())
            this->setIcon(icon(command.picture));
        if (command.key)
            this->setKey(*command.key);
        // Without a task `onClick` is left unset for whoever places the button.
        if (!command.task.isEmpty())
            this->onClick = [this] { send(); };
    }

protected:
    // The right button is kept from `Look` in both press and release, so it can never set off the
    // ordinary click.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::RightButton)
            Look::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::RightButton)
            Look::mouseReleaseEvent(event);
        else if (m_command.rightClick && this->hitButton(event->pos()))
            rightClick();
    }

public:
    // Only for a command that has a `rightClick`, since the optional is read unchecked. Both
    // callers test for it first.
    void rightClick() { sendRightClick(*m_command.rightClick); }

    std::optional<Node::Press> press() const override {
        // A key is offered only together with a task to send.
        if (!m_command.key || m_command.task.isEmpty())
            return std::nullopt;
        return Node::Press{*m_command.key, m_command.task, m_command.parameter};
    }

private:
    void send() {
        // Runs before the question, so it has happened even if the answer is then no.
        if (m_before)
            m_before();
        // The answers count from 1, so 2 is " Da "; any other result sends nothing.
        if (!m_command.question.isEmpty() && dialog(m_command.question, "Pazite", {" Ne ", " Da "}) != 2)
            return;
        // The task may end the window, and this button with it.
        const QPointer<QWidget> lockedButton = m_command.disabledWhileRunning ? this : nullptr;
        if (lockedButton)
            lockedButton->setEnabled(false);
        this->execTask(m_command.task, m_command.parameter);
        // The pointer has become null if the task destroyed the button, and nothing of the button
        // may be touched then.
        if (lockedButton)
            lockedButton->setEnabled(true);
    }

    void sendRightClick(const Command::RightClick& click) {
        if (m_before)
            m_before();
        if (!click.notice.isEmpty())
            notify(click.notice, 1s);
        this->execTask(click.task, click.parameter);
    }

    Command m_command;
    std::function<void()> m_before;
};

QWidget* newGap() {
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::VLine | QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedSize(9, 20);
    return line;
}

} // namespace

Button* commandButton(const Command& command) {
    return new CommandButton<Button>(command, {});
}

CommandBar::CommandBar(const Commands& commands) : m_layout(new FlowLayout(this)) {
    setObjectName("cmdbar");
    // Where its window is narrower than its buttons, it goes on on a second line.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets the height depend on the width, which a second line of buttons needs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    add(commands);
}

void CommandBar::add(const Commands& commands) {
    // Looks `beforeCommand` up at the click, so it may be set or exchanged after the buttons are
    // made.
    const auto before = [this] {
        if (beforeCommand)
            beforeCommand();
    };
    // A gap is only noted here and drawn when another button follows. So none stands at the start
    // or the end, and several in a row, or around a button left out outside test mode, become one.
    bool gapIsDue = false;
    for (const Command& command : commands) {
        if (command.isGap()) {
            gapIsDue = !m_buttons.empty();
        } else if (!command.testModeOnly || app().testMode) {
            if (std::exchange(gapIsDue, false))
                m_layout->addWidget(newGap());
            auto* added = new CommandButton<BarButton>(command, before);
            // Until the first `follow` the bar acts as for saved, unchanged data. `allowedFor` is
            // not asked yet, as there is no record.
            added->setEnabled(command.enabled != Command::Enabled::WhenChanged &&
                              command.enabled != Command::Enabled::WhileEntering);
            m_layout->addWidget(added);
            m_buttons.push_back({added, command.enabled, command.allowedFor});
            if (command.rightClick)
                m_rightClicks.push_back(
                    {added, command.caption + ": " + command.rightClick->caption, [added] { added->rightClick(); }});
        }
    }
}

// Null also for a test mode command that was left out, so callers have to check.
Button* CommandBar::button(const QString& name) const {
    for (const Placed& placed : m_buttons) {
        if (placed.button->objectName() == name)
            return placed.button;
    }
    return nullptr;
}

void CommandBar::addRightClicks(QMenu& menu) const {
    for (const RightClick& entry : m_rightClicks) {
        // `isVisibleTo` asks whether the button would show if the window did, so a hidden button
        // gets no entry.
        if (entry.button->isEnabled() && entry.button->isVisibleTo(window()))
            menu.addAction(entry.caption, entry.button, entry.send);
    }
}

void CommandBar::follow(bool saved, bool changed, const Record& record, std::optional<bool> entering) {
    for (const auto& [each, enabled, allowedFor] : m_buttons) {
        // Such a button is left alone, so whatever else enables or disables it has the last word.
        if (enabled == Command::Enabled::Always && !allowedFor)
            continue;
        bool byState = true;
        switch (enabled) {
        case Command::Enabled::Always: break;
        case Command::Enabled::WhenSaved: byState = saved; break;
        case Command::Enabled::WhenChanged: byState = changed; break;
        // Without `entering` this falls back on `changed`. For a new row not yet typed into,
        // `entering` is true and `changed` false: revert works, save does not.
        case Command::Enabled::WhileEntering: byState = entering.value_or(changed); break;
        }
        // The test sees the record only when the state already allows the command.
        each->setEnabled(byState && (!allowedFor || allowedFor(record)));
    }
}

} // namespace vestar
