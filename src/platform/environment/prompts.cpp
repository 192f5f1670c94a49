#include "platform/environment/prompts.h"

#include <cstdio>

namespace vestar {
namespace {

class UnattendedPrompts : public Prompts {
public:
    int ask(const Question& question) override {
        notify(question.text, {});
        return -1;
    }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    void notify(const QString& text, std::chrono::milliseconds) override {
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    }
    void clearNotice() override {}
    QString chooseFileToOpen(const FileRequest&) override { return {}; }
    QString chooseFileToSave(const FileRequest&) override { return {}; }
    QString chooseFolder(const FileRequest&) override { return {}; }
    std::optional<ChosenFiles> chooseFiles(const FileRequest&, bool) override { return std::nullopt; }
    bool openUrl(const QUrl&) override { return false; }
};

Prompts* installedPrompts = nullptr;

} // namespace

Prompts& prompts() {
    static UnattendedPrompts unattended;
    return installedPrompts ? *installedPrompts : unattended;
}

void setPrompts(Prompts* installed) {
    installedPrompts = installed;
}

void notify(const QString& text, std::chrono::milliseconds duration) {
    prompts().notify(text, duration);
}

void waitWindow(const QString& text, std::chrono::milliseconds duration) {
    prompts().ask({.text = text, .buttons = {}, .timeout = duration});
}

void tell(const QString& text, Question::Icon icon, const QString& title) {
    prompts().ask({.text = text, .title = title, .icon = icon});
}

} // namespace vestar
