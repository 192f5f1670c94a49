#pragma once

#include "platform/diagnostics/error.h"

#include <functional>
#include <optional>

namespace vestar {

/// Appends a labelled block to the error log. Shows nothing and never throws.
void logError(const std::exception& error, std::source_location where = std::source_location::current());
void logError(const QString& message, std::source_location where = std::source_location::current());

/// Runs a step whose failure is passed over on purpose: an exception is logged and answers false.
bool attempt(const std::function<void()>& step, std::source_location where = std::source_location::current());

/// Runs a step whose failure the operator is told of: an exception is logged, and the answer is what to tell, `what`
/// followed by the failure's own message when it is an Error; nothing when the step succeeded.
std::optional<QString> attemptTelling(const QString& what, const std::function<void()>& step,
                                      std::source_location where = std::source_location::current());

/// Like attempt(), but answers the failure's message; "" after a success. A refusal is answered and not logged.
QString failureOf(const std::function<void()>& step, std::source_location where = std::source_location::current());

namespace errorLog {

/// Deletes the file and logs into it from now on. Until then, entries go to the standard error stream.
void start(const QString& path);
QString path();

/// Told the text of every entry. Tests use it to fail on an entry they did not expect.
void setObserver(std::function<void(const QString& entry)> observer);

} // namespace errorLog
} // namespace vestar
