/*
 * Builds the descriptions from which buttons are made. A command begins as a copy of a standard
 * one, found by name, or as a module's own through `captioned` or `pictured`, and is then refined
 * by a chain of calls. Each call goes through `with`, which changes a copy, so the shared standard
 * commands stay untouched.
 */
#include "app/commands/command.h"

#include "platform/diagnostics/error.h"

#include <algorithm>

namespace vestar {
namespace {

// Goes by the beginning of the name and ignores case, so "cmdNewInv" is treated like "cmdnew". A
// name with none of these beginnings is always enabled.
Command::Enabled enabledByName(const QString& name) {
    const auto beginsWithAny = [&](std::initializer_list<const char*> beginnings) {
        return std::ranges::any_of(beginnings,
                                   [&](const char* text) { return name.startsWith(text, Qt::CaseInsensitive); });
    };
    if (beginsWithAny({"cmdsave"}))
        return Command::Enabled::WhenChanged;
    if (beginsWithAny({"cmdrevert"}))
        return Command::Enabled::WhileEntering;
    if (beginsWithAny(
            {"cmdnew", "cmdedit", "cmddelete", "cmdprint", "cmdview", "cmdfirst", "cmdprev", "cmdnext", "cmdlast"}))
        return Command::Enabled::WhenSaved;
    return Command::Enabled::Always;
}

// `type_identity_t` leaves `T` to be deduced from the member alone, so the value may be anything
// that converts to it, such as a `RightClick` for an optional one or a plain literal for a
// `QString`.
template <class T>
Command with(Command command, T Command::*member, std::type_identity_t<T> value) {
    command.*member = std::move(value);
    return command;
}

} // namespace

Command::Command(const char* standardName) {
    // Leaves the name empty, which is what `isGap` tests.
    if (qstrcmp(standardName, "|") == 0)
        return;
    const Command* standard = findStandardCommand(standardName);
    if (!standard)
        throw Error(QString("Nepoznata naredba \"%1\".").arg(standardName));
    *this = *standard;
}

Command Command::captioned(const QString& name, const QString& caption, const QString& toolTip) {
    Command command;
    command.name = name;
    command.caption = caption;
    command.toolTip = toolTip;
    command.enabled = enabledByName(name);
    command.key = commandKey(name);
    return command;
}

Command Command::pictured(const QString& name, const QString& picture, const QString& toolTip) {
    return with(captioned(name, {}, toolTip), &Command::picture, picture);
}

// The key follows the new name and is lost if that name has none. `enabled` stays as it was,
// unlike in `captioned`.
Command Command::named(const QString& otherName) const {
    return with(with(*this, &Command::name, otherName), &Command::key, commandKey(otherName));
}

Command Command::titled(const QString& text) const {
    return with(*this, &Command::caption, text);
}

Command Command::withStatusTip(const QString& text) const {
    return with(*this, &Command::statusTip, text);
}

// Replaces both, so leaving the parameter out empties one that was set before.
Command Command::sending(const QString& taskName, const Record& taskParameter) const {
    return with(with(*this, &Command::task, taskName), &Command::parameter, taskParameter);
}

Command Command::asking(const QString& text) const {
    return with(*this, &Command::question, text);
}

Command Command::onRightClick(RightClick action) const {
    return with(*this, &Command::rightClick, std::move(action));
}

Command Command::whenSaved() const {
    return with(*this, &Command::enabled, Enabled::WhenSaved);
}

// Comes on top of `enabled` and does not replace it: the bar asks for both.
Command Command::onlyFor(std::function<bool(const Record& record)> test) const {
    return with(*this, &Command::allowedFor, std::move(test));
}

Command Command::inTestModeOnly() const {
    return with(*this, &Command::testModeOnly, true);
}

} // namespace vestar
