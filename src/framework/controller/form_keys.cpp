// The key table of a form.

#include "framework/controller/controller_window.h"
#include "framework/controller/form_controller.h"
#include "platform/environment/prompts.h"
#include "platform/values/text.h"

#include <QAbstractButton>

namespace vestar {

void FormController::addStandardKeys() {
    onKey(Qt::CTRL | Qt::Key_N, "NEW");
    onKey(Qt::CTRL | Qt::Key_I, "EDIT");
    onKey(Qt::CTRL | Qt::Key_B, [this] {
        const Cursor* rows = findCursor({});
        if ((!rows || rows->hasRow()) && confirmDelete())
            execTask("DELETE");
    });
    onKey(Qt::CTRL | Qt::Key_S, "SAVE");
    onKey(Qt::CTRL | Qt::Key_R, "REVERT");
    onKey(Qt::Key_F8, "FINDNEXT");

    const std::pair<QKeyCombination, const char*> notices[] = {
        {Qt::Key_F3, "Info nije implementiran"},
        {Qt::Key_F4, "Učitavanje predloška nije implementirano"},
        {Qt::SHIFT | Qt::Key_F4, "Snimanje predloška nije implementirano"},
        {Qt::Key_F7, "Traženje nije implementirano"}};
    for (const auto& notice : notices)
        onKey(notice.first, [text = notice.second] { notify(text, std::chrono::seconds(1)); });
    // A form that shows a print button prints by the keys that its tooltip gives.
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_F2), Qt::CTRL | Qt::Key_P}) {
        onKey(key, [this] {
            auto* print = window().findChild<QAbstractButton*>("cmdprint");
            if (print && print->isVisible() && print->isEnabled())
                print->click();
            else
                notify("Ispis nije implementiran", std::chrono::seconds(1));
        });
    }

    m_keys[Qt::Key_Return] = [this] {
        if (!isPickList())
            return false;
        execTask("SELECTIONDONE");
        return true;
    };
    m_keys[Qt::Key_Escape] = [this] {
        const QWidget* focused = window().focusWidget();
        if (focused && equalsIgnoringCase(focused->objectName(), u"searchbox"))
            return false;
        execTask("EXIT");
        return true;
    };
}

void FormController::onKey(QKeyCombination key, const QString& task) {
    onKey(key, [this, task] { execTask(task); });
}

void FormController::onKey(QKeyCombination key, std::function<void()> action) {
    m_keys[key.toCombined()] = [action = std::move(action)] {
        action();
        return true;
    };
}

void FormController::ignoreKey(QKeyCombination key) {
    onKey(key, [] {});
}

// A key stands for the buttons that carry it and send what it sends: the document's save, or the item's twin, as the
// focus decides. While none of them can be pressed, the key does nothing, so that no untouched new document is stored
// by Ctrl+S while "Snimi" is grey. A key that sends what no button of its own sends, as Ctrl+N's new line in a grid,
// goes ahead.
bool FormController::admitsTask(const Task& task) {
    if (!m_keyAtWork || !m_window)
        return true;
    bool standsForButton = false;
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        Node* node = dynamic_cast<Node*>(widget);
        const auto press = node ? node->press() : std::nullopt;
        if (!press || press->key != *m_keyAtWork || node->controller() != this)
            continue;
        const std::optional<Task> sent = arrivalOf(*node, {press->task, press->parameter});
        if (!sent || sent->name != task.name ||
            !(sent->alias().isEmpty() || task.alias().isEmpty() || equalsIgnoringCase(sent->alias(), task.alias())))
            continue;
        if (widget->isEnabled() && !widget->isHidden())
            return true;
        standsForButton = true;
    }
    return !standsForButton;
}

bool FormController::keyPress(QKeyCombination key) {
    const auto found = m_keys.find(key.toCombined());
    if (found == m_keys.end())
        return false;
    // A copy, because the action may change the table.
    const auto action = found->second;
    return action();
}

} // namespace vestar
