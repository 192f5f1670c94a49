/*
 * Passes what the operator is asked or told to the installed Prompts, or else to one that writes
 * to standard error. While a TellingHeld lives, tell() queues its messages instead, and the last
 * holder to end shows them.
 */
#include "platform/environment/prompts.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/press.h"
#include "platform/sql/database.h"

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace vestar {
namespace {

Prompts* installedPrompts = nullptr;

/// What tell() keeps while a TellingHeld lives.
struct Kept {
    QString text;
    Question::Icon icon;
    QString title;
};
int holders = 0;
std::vector<Kept> kept;

} // namespace

UnattendedPrompts::UnattendedPrompts(std::function<int(const Question&)> answer) : m_answer(std::move(answer)) {}

int UnattendedPrompts::ask(const Question& question) {
    beforeAsking(question.text);
    // Named with its class, so that a derived class's notify() is not called instead.
    UnattendedPrompts::notify(question.text, {});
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
    if (holders > 0)
        kept.push_back({.text = text, .icon = icon, .title = title});
    else
        prompts().ask({.text = text, .title = title, .icon = icon});
}

// The queue's length marks where this holder's messages begin: with two kept already, drop()
// erases from the third on.
TellingHeld::TellingHeld() : m_exceptions(std::uncaught_exceptions()), m_from(kept.size()) {
    ++holders;
}

void TellingHeld::drop() {
    if (kept.size() > m_from)
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(m_from), kept.end());
}

TellingHeld::~TellingHeld() {
    if (--holders > 0)
        return;
    const std::vector<Kept> shown = std::exchange(kept, {});
    // Compared with the count at the start, so a holder made while another exception was already
    // unwinding still shows its messages.
    if (std::uncaught_exceptions() > m_exceptions)
        return;
    // No holder is left, so tell() asks at once. An exception must not leave a destructor;
    // attempt() logs it and the next message still follows.
    for (const Kept& each : shown)
        attempt([&] { tell(each.text, each.icon, each.title); });
}

void beforeAsking(const QString& text) {
    operatorAsked();
    if (anyTransactionOpen())
        logError("Pitanje ili obavijest dok je transakcija otvorena: " + text);
}

} // namespace vestar
