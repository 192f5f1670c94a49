#pragma once

#include <QStringList>
#include <QUrl>

#include <chrono>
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
};

struct TextRequest {
    QString prompt;
    QString title;
    QString initial;
    bool masked = false;
};

struct FileRequest {
    QString title;
    QString suggestion; ///< a folder or a file name to start from
    QString extension;  ///< "xml"; empty offers every file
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

    /// Hands an address to the system's browser.
    virtual bool openUrl(const QUrl& url) = 0;
};

/// Without an installed one, texts go to the standard error stream and every question counts as cancelled.
Prompts& prompts();
/// Not owned; null uninstalls.
void setPrompts(Prompts* installed);

void notify(const QString& text, std::chrono::milliseconds duration = {});
/// Holds the operator for at most `duration` while the windows keep painting; any key ends it early.
void waitWindow(const QString& text, std::chrono::milliseconds duration);
/// A message with one button.
void tell(const QString& text, Question::Icon icon = Question::Icon::Information, const QString& title = {});

} // namespace vestar
