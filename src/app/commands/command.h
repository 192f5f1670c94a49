#pragma once

#include "platform/values/record.h"

#include <functional>
#include <optional>

namespace vestar {

/// What a button looks like and the task that it sends. A name converts to the standard command of that name (see
/// standard_commands.cpp), and "|" to a gap:
///
///     Commands{"cmdnew", "cmdedit", "|", Command("cmdvalidateall").inTestModeOnly(),
///              Command::captioned("cmdnewinv", "RAČUN").sending("NEWDOC", {{"doctype", "INV"}})}
struct Command {
    /// When a bar that follows its form's state enables the button. A revert works while something is being entered,
    /// also a new row that nobody has typed into yet, which a save leaves alone.
    enum class Enabled { Always, WhenSaved, WhenChanged, WhileEntering };

    struct RightClick {
        QString caption; ///< of its entry in the menu of the list
        QString notice;  ///< shown for a second
        QString task;
        Record parameter;
    };

    /// Throws Error for a name that is no standard command.
    Command(const char* standardName);
    /// A button of a module's own. Its name decides `enabled`: "cmdnew...", "cmdedit...", "cmddelete...",
    /// "cmdprint...", "cmdview..." and the moves need saved data, "cmdsave..." a change and "cmdrevert..." something
    /// being entered.
    static Command captioned(const QString& name, const QString& caption, const QString& toolTip = {});
    static Command pictured(const QString& name, const QString& picture, const QString& toolTip);

    // Each gives a changed copy.
    [[nodiscard]] Command named(const QString& otherName) const;
    [[nodiscard]] Command titled(const QString& text) const;
    [[nodiscard]] Command withStatusTip(const QString& text) const;
    [[nodiscard]] Command sending(const QString& taskName, const Record& taskParameter = {}) const;
    [[nodiscard]] Command asking(const QString& text) const;
    [[nodiscard]] Command onRightClick(RightClick action) const;
    [[nodiscard]] Command whenSaved() const;
    /// Enabled, as `enabled` says, only while the record that its editor shows passes the test, on the editor's bar
    /// and on the bars of its items alike: the record as a locked invoice's lines take no new one.
    [[nodiscard]] Command onlyFor(std::function<bool(const Record& record)> test) const;
    [[nodiscard]] Command inTestModeOnly() const;

    bool isGap() const { return name.isEmpty(); }

    QString name; ///< the button's objectName
    QString caption;
    QString picture; ///< see icon()
    QString toolTip;
    QString statusTip;
    QString task; ///< empty: whoever places the button gives it its `onClick`
    Record parameter;
    std::optional<QKeyCombination> key; ///< by the name, from the table of keys in standard_commands.cpp
    QString question;                   ///< the task is sent only after " Da "
    std::optional<RightClick> rightClick;
    Enabled enabled = Enabled::Always;
    std::function<bool(const Record& record)> allowedFor; ///< see onlyFor()
    bool testModeOnly = false;
    bool disabledWhileRunning = false;

private:
    Command() = default;
};

using Commands = QList<Command>;

/// Null when there is none.
const Command* findStandardCommand(const QString& name);
/// The key of the button of that name, on a bar or elsewhere; nothing when it has none.
std::optional<QKeyCombination> commandKey(const QString& name);
/// Presses the delete button of an item or line in an editor, where Ctrl+B, which deletes the whole document from its
/// list, does nothing.
inline constexpr QKeyCombination lineDeleteKey = Qt::CTRL | Qt::SHIFT | Qt::Key_B;

} // namespace vestar
