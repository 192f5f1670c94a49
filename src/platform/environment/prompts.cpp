#include "platform/environment/prompts.h"

#include <cstdio>

namespace vestar {
namespace {

Prompts* installedPrompts = nullptr;

} // namespace

UnattendedPrompts::UnattendedPrompts(std::function<int(const Question&)> answer) : m_answer(std::move(answer)) {}

int UnattendedPrompts::ask(const Question& question) {
    notify(question.text, {});
    return m_answer ? m_answer(question) : -1;
}

void UnattendedPrompts::notify(const QString& text, std::chrono::milliseconds) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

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
