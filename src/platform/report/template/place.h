#pragma once

#include "platform/diagnostics/error.h"

namespace vestar::report {

/// A fault of a template, which already names its file and line.
class TemplateError : public ParseError {
public:
    using ParseError::ParseError;
};

/// Where an element is written.
struct Place {
    QString file;
    int line = 0;

    [[noreturn]] void fail(const QString& problem) const { throw TemplateError(problem, file, line); }

    /// Runs `step`, and gives an Error from it this place.
    template <class Step>
    auto blame(Step&& step) const {
        try {
            return step();
        } catch (const TemplateError&) {
            throw;
        } catch (const ParseError& error) {
            fail(error.problem());
        } catch (const Error& error) {
            fail(error.message());
        }
    }
};

} // namespace vestar::report
