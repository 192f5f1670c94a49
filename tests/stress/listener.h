#pragma once

#include "support/test_support.h"

#include "platform/diagnostics/error_log.h"

namespace vestar {

/// In place of the script, where a test cannot know beforehand whether a step will fail: notes what the operator is
/// told and what is logged, and presses each default button.
struct Listener : ScriptedPrompts {
    Listener() {
        setPrompts(this);
        errorLog::start("errors.log");
        errorLog::setObserver([this](const QString& entry) { logged << entry; });
    }
    ~Listener() override {
        errorLog::setObserver({});
        setPrompts(&script());
    }

    int ask(const Question& question) override {
        told << question.text;
        answer({}, std::exchange(press, {}));
        return ScriptedPrompts::ask(question);
    }

    QString press; ///< the caption of the button for the next question in place of the default one
    QStringList told;
    QStringList logged;
};

} // namespace vestar
