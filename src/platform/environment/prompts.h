#pragma once

#include <QPoint>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>

namespace vestar {

struct Question {
    enum class Icon { None, Information, Question, Warning, Stop };

    QString text;
    QString title;
    QStringList buttons = {"U redu"};
    Icon icon = Icon::None;
    int defaultButton = 0;
    std::chrono::milliseconds timeout{0}; ///< 0 waits for the operator
    /// The buttons stand one under another beside the text, each as wide as the widest, and the text cannot be
    /// selected: the question box of the older forms.
    bool buttonsBeside = false;
    /// The alert of the older forms: Esc, or closing it, answers no button, and every key sounds the bell.
    bool alert = false;
    /// A command that the text holds on a line of its own, for the operator to copy and run: shown whole on one line,
    /// never wrapped; Tab reaches it selected, and Ctrl+C copies it.
    QString command = {};
};

struct TextRequest {
    QString prompt;
    QString title;
    QString initial;
    QString passwordCharacter;      ///< hides what is typed behind this character
    QString format;                 ///< "!" upper case; the codes of the forms' fields
    QString mask;                   ///< "99-AAA"; the masks of the forms' fields
    std::optional<QPoint> position; ///< the window's top left corner; centred without
};

struct FileRequest {
    QString title;
    QString suggestion;  ///< a folder or a file name to start from
    QString extension;   ///< "xml"; empty offers every file
    QString prompt;      ///< the words beside the file's name; the dialog's own unless given
    QString acceptLabel; ///< the caption of the button that takes the file; the dialog's own unless given

    // For chooseFiles() alone.
    struct Filter {
        QString description; ///< "Zuv XML (*.xml)"; shown as it stands
        QString pattern;     ///< "*.xml", several parted by ";"
    };
    QList<Filter> filters; ///< in place of the extension's, which is then only added to a name typed without one
    int filterShown = 0;   ///< from 0
    bool several = false;  ///< several files of one folder may be chosen; never when saving
};

struct ChosenFiles {
    QStringList paths; ///< each with its folder
    int filter = 0;    ///< the one chosen, from 0
};

/// Everything that the program asks or tells the operator outside its own forms. The shell installs the one
/// that opens windows; tests install one that answers from a script.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// The index of the button pressed; -1 when the window was closed or timed out.
    virtual int ask(const Question& question) = 0;
    /// Nothing when cancelled.
    virtual std::optional<QString> askText(const TextRequest& request) = 0;

    /// A passing notice that never blocks. With no duration it stays until the next notice, key or click.
    virtual void notify(const QString& text, std::chrono::milliseconds duration) = 0;
    virtual void clearNotice() = 0;

    // Each gives "" when cancelled.
    virtual QString chooseFileToOpen(const FileRequest& request) = 0;
    virtual QString chooseFileToSave(const FileRequest& request) = 0;
    virtual QString chooseFolder(const FileRequest& request) = 0;
    /// The open or save dialog over the request's own filters. Nothing when cancelled.
    virtual std::optional<ChosenFiles> chooseFiles(const FileRequest& request, bool saving) = 0;

    /// Hands an address to the system's browser.
    virtual bool openUrl(const QUrl& url) = 0;
};

/// Opens no window: texts go to the standard error stream, and a question is answered by `answer` with the index of
/// a button, or counts as cancelled without it.
class UnattendedPrompts : public Prompts {
public:
    explicit UnattendedPrompts(std::function<int(const Question&)> answer = {});

    int ask(const Question& question) override;
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    void notify(const QString& text, std::chrono::milliseconds) override;
    void clearNotice() override {}
    QString chooseFileToOpen(const FileRequest&) override { return {}; }
    QString chooseFileToSave(const FileRequest&) override { return {}; }
    QString chooseFolder(const FileRequest&) override { return {}; }
    std::optional<ChosenFiles> chooseFiles(const FileRequest&, bool) override { return std::nullopt; }
    bool openUrl(const QUrl&) override { return false; }

private:
    std::function<int(const Question&)> m_answer;
};

/// Without an installed one, UnattendedPrompts that answer nothing.
Prompts& prompts();
/// Not owned; null uninstalls.
void setPrompts(Prompts* installed);

void notify(const QString& text, std::chrono::milliseconds duration = {});
/// Holds the operator for at most `duration` while the windows keep painting; any key ends it early. With no duration
/// it stays until a key or a click.
void waitWindow(const QString& text, std::chrono::milliseconds duration = {});
/// A message with one button.
void tell(const QString& text, Question::Icon icon = Question::Icon::Information, const QString& title = {});

/// While one lives, tell() keeps its messages, and the last one to end shows them, in order. A database holds one while
/// its outermost transaction is open, so a message comes once that transaction is over and its locks wait for no
/// operator. What is kept while an exception leaves is dropped: the task boundary tells the failure. A notice, which
/// never waits, is not kept.
class TellingHeld {
public:
    TellingHeld();
    ~TellingHeld();
    Q_DISABLE_COPY_MOVE(TellingHeld)

    /// What was told since it began is never shown: the step that told it is run again.
    void drop();

private:
    int m_exceptions;
    std::size_t m_from;
};

/// Every Prompts calls it as it asks or shows a message or a dialog: while a transaction of this program is open, what
/// it locks would wait for the operator, so that is logged as an error of the program; and the running press counts
/// that it waits for him (operatorAsked() of platform/environment/press.h).
void beforeAsking(const QString& text);

} // namespace vestar
