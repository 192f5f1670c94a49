/*
 * Helpers for the direct children of a container and for zero-filled text. returnEnabledF() and
 * restoreEnabledF() work as a pair through a property of the form, and both find a member by
 * keyOf(). Unnamed members therefore need the same place among their siblings in both calls.
 */
#include "controls/support/widget_helpers.h"

#include "platform/environment/prompts.h"

#include <QLineEdit>
#include <QVariant>

namespace vestar {

namespace {

const char* const savedStates = "enablestatus";

QList<QWidget*> membersOf(const QWidget& container) {
    return container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

/// A member without a name is known by its place.
QString keyOf(const QList<QWidget*>& members, QWidget* member) {
    return member->objectName().isEmpty() ? QString::number(members.indexOf(member)) : member->objectName();
}

} // namespace

void returnEnabledF(QWidget& container, QWidget& form) {
    const QList<QWidget*> members = membersOf(container);
    QVariantHash states;
    for (QWidget* member : members) {
        // Asked relative to the container, the answer is the member's own state even while the
        // container is disabled. It has to be read before the next line changes it.
        states.insert(keyOf(members, member), member->isEnabledTo(&container));
        member->setEnabled(false);
    }
    // A second call would find everything disabled, so it must not replace the states saved first.
    if (!form.property(savedStates).isValid())
        form.setProperty(savedStates, states);
}

void restoreEnabledF(QWidget& container, const QWidget& form) {
    const QList<QWidget*> members = membersOf(container);
    const QVariantHash states = form.property(savedStates).toHash();
    for (QWidget* member : members)
        if (const QVariant state = states.value(keyOf(members, member)); state.isValid())
            member->setEnabled(state.toBool());
}

QWidget* getFrstTabIndex(const QWidget& container) {
    const QList<QWidget*> members = membersOf(container);
    const QWidget* window = container.window();
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // window.
    for (QWidget* next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain())
        if (members.contains(next) && (next->focusPolicy() & Qt::TabFocus))
            return next;
    return members.isEmpty() ? nullptr : members.last();
}

std::optional<QString> btoz(const QLineEdit& box) {
    constexpr int unlimited = 32767;
    // 32767 is the length that a QLineEdit has when none was set.
    if (box.maxLength() == 0 || box.maxLength() == unlimited) {
        tell("GREŠKA maxlength je jednaka 0!", Question::Icon::Stop);
        return std::nullopt;
    }
    // The blanks carry the length to the other btoz(): "12" in a box of 5 becomes "12" with three
    // blanks, then "00012".
    return btoz(box.text().leftJustified(box.maxLength()));
}

QString btoz(const QString& text) {
    // The size is that of the untrimmed text, so blanks on either side turn into zeros on the
    // left, and a blank text into zeros alone.
    return text.trimmed().rightJustified(text.size(), u'0');
}

} // namespace vestar
