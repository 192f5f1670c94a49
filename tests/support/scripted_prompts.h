#pragma once

#include "platform/environment/prompts.h"

#include <QList>

#include <functional>

namespace vestar {

/// Answers the program's questions from a script. A question that the script does not expect fails the test, and so
/// does an expected one that was never asked. Every input box is unexpected. A question, message or dialog that
/// comes while a transaction is open fails the test: its locks would wait for the operator.
class ScriptedPrompts : public Prompts {
public:
    /// The next question holds `text`; press the button with this caption (blanks around it do not count).
    void answer(const QString& text, const QString& button);
    /// The next question holds `text`; press its default button.
    void expectMessage(const QString& text) { answer(text, {}); }
    /// For the next file or folder dialog; "" cancels it.
    void chooseFile(const QString& path) { m_choices.append({{path}}); }
    /// For the next dialog of several files; none cancels it.
    void chooseFiles(const QStringList& paths, int filter = 0) { m_choices.append({paths, filter}); }

    /// Runs as each question is asked, before it is answered: what stands then, while the program waits for it.
    std::function<void(const Question&)> whenAsked;
    /// Runs as each notice is shown: what stands then, while the work that shows it goes on.
    std::function<void(const QString&)> whenNoticed;
    /// Each question and file dialog comes in a window of its own that takes the keyboard from the active one and
    /// gives it back when answered, as the program's own windows do.
    bool inWindows = false;

    QList<Question> asked;
    QList<FileRequest> fileRequests;
    QStringList notices;
    /// The notice that the operator sees once the screen is idle again: the last one, unless it was cleared since or
    /// was timed, for a timed notice may be over before the work that follows it ends.
    QString standing;
    QList<QUrl> openedUrls;

    /// What the last file dialog was asked: "title|prompt|accept button|extension".
    QString lastFileRequest() const;
    bool noticed(const QString& text) const { return !notices.filter(text).isEmpty(); }
    /// Fails the test for what is left of the script, and starts afresh.
    void finish();

    int ask(const Question& question) override;
    std::optional<QString> askText(const TextRequest& request) override;
    void notify(const QString& text, std::chrono::milliseconds duration) override {
        notices.append(text);
        standing = duration.count() > 0 ? QString() : text;
        if (whenNoticed)
            whenNoticed(text);
    }
    void clearNotice() override { standing.clear(); }
    QString chooseFileToOpen(const FileRequest& request) override { return nextPath(request); }
    QString chooseFileToSave(const FileRequest& request) override { return nextPath(request); }
    QString chooseFolder(const FileRequest& request) override { return nextPath(request); }
    std::optional<ChosenFiles> chooseFiles(const FileRequest& request, bool saving) override;
    bool openUrl(const QUrl& url) override;

private:
    /// What beforeAsking() does for the program's own prompts: a question inside a transaction fails the test, and the
    /// running press counts it.
    static void failInsideTransaction(const QString& text);

    struct Answer {
        QString text;
        QString button;
    };

    QString nextPath(const FileRequest& request);
    std::optional<ChosenFiles> next(const FileRequest& request);

    QList<Answer> m_answers;
    QList<ChosenFiles> m_choices;
};

} // namespace vestar
