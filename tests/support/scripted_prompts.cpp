/*
 * Plays the operator from two queues: questions are matched against the head of the expected
 * answers, and file dialogs take the head of the prepared choices. Both kinds are first checked
 * for an open transaction and recorded in the public lists, so a test can inspect even a request
 * that fails. A failure is reported without ending the test, and the caller gets a fallback such
 * as -1 or nullopt. finish() reports what is left in both queues.
 */
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "platform/environment/press.h"
#include "platform/sql/database.h"

#include <gtest/gtest.h>

namespace vestar {

void ScriptedPrompts::failInsideTransaction(const QString& text) {
    operatorAsked();
    if (anyTransactionOpen())
        ADD_FAILURE() << "Asked or told while a transaction is open: " << qUtf8Printable(text);
}

void ScriptedPrompts::answer(const QString& text, const QString& button) {
    m_answers.append({text, button.trimmed()});
}

// The reset at the end covers the whole object, including the hooks, inWindows and the recorded
// lists, so a test reads those before this runs and sets the hooks anew afterwards.
void ScriptedPrompts::finish() {
    for (const Answer& answer : std::as_const(m_answers))
        ADD_FAILURE() << "Never asked: " << qUtf8Printable(answer.text);
    EXPECT_TRUE(m_choices.isEmpty()) << "An expected file dialog never opened";
    *this = {};
}

namespace {

/// Stands over the active window while it lives, with the keyboard, as a question would.
class AskingWindow {
public:
    AskingWindow() : m_under(QApplication::activeWindow()), m_window(m_under) {
        m_window.setModal(true);
        m_window.show();
        m_window.activateWindow();
        // Delivers the change of focus now, so that handlers in the program's window run while the
        // question still stands.
        QApplication::processEvents();
    }
    ~AskingWindow() {
        m_window.hide();
        // As the window manager does when a dialog closes.
        if (m_under)
            m_under->activateWindow();
        QApplication::processEvents();
    }

private:
    // Must stay declared before m_window, which takes it as its parent: members are initialised in
    // this order.
    QPointer<QWidget> m_under;
    QDialog m_window;
};

} // namespace

int ScriptedPrompts::ask(const Question& question) {
    failInsideTransaction(question.text);
    asked.append(question);
    if (whenAsked)
        whenAsked(question);
    // Lives until the function returns, so the window below has the keyboard again before the
    // caller acts on the answer.
    std::optional<AskingWindow> window;
    if (inWindows)
        window.emplace();
    // Only the head counts, so order matters. On a mismatch it stays queued, and finish() then
    // reports it too.
    if (m_answers.isEmpty() || !question.text.contains(m_answers.first().text)) {
        ADD_FAILURE() << "Unexpected question: " << qUtf8Printable(question.text);
        return -1;
    }

    const QString wanted = m_answers.takeFirst().button;
    if (wanted.isEmpty())
        return question.defaultButton;
    for (int i = 0; i < question.buttons.size(); ++i) {
        // Only the offered caption loses its mnemonic sign: " &Yes " matches an answer written as
        // "Yes", while one written as "&Yes" matches nothing.
        if (question.buttons[i].trimmed().remove('&') == wanted)
            return i;
    }
    ADD_FAILURE() << "No button " << qUtf8Printable(wanted) << " among " << qUtf8Printable(question.buttons.join('|'));
    return -1;
}

std::optional<QString> ScriptedPrompts::askText(const TextRequest& request) {
    failInsideTransaction(request.prompt);
    ADD_FAILURE() << "Unexpected input box: " << qUtf8Printable(request.prompt);
    return std::nullopt;
}

QString ScriptedPrompts::lastFileRequest() const {
    // With no request yet, the index is -1 and value() gives a default FileRequest, where last()
    // would need a non-empty list.
    const FileRequest last = fileRequests.value(fileRequests.size() - 1);
    return QStringList{last.title, last.prompt, last.acceptLabel, last.extension}.join('|');
}

bool ScriptedPrompts::openUrl(const QUrl& url) {
    openedUrls.append(url);
    return true;
}

std::optional<ChosenFiles> ScriptedPrompts::next(const FileRequest& request) {
    failInsideTransaction(request.title);
    fileRequests.append(request);
    std::optional<AskingWindow> window;
    if (inWindows)
        window.emplace();
    if (!m_choices.isEmpty())
        return m_choices.takeFirst();
    ADD_FAILURE() << "Unexpected file dialog: " << qUtf8Printable(request.title);
    return std::nullopt;
}

QString ScriptedPrompts::nextPath(const FileRequest& request) {
    const auto chosen = next(request);
    // A cancelled dialog and an unexpected one both come back as an empty path; only the latter
    // fails the test.
    return chosen ? chosen->paths.value(0) : QString();
}

std::optional<ChosenFiles> ScriptedPrompts::chooseFiles(const FileRequest& request, bool) {
    auto chosen = next(request);
    if (chosen && chosen->paths.isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace vestar
