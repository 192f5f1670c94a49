#pragma once

#include <exception>
#include <functional>

namespace vestar {

/// What happens to an error that nothing handles. It is always logged, and work goes on.
enum class ErrorHandler {
    LogOnly,  ///< until start-up is nearly done
    Operator, ///< a window with the message and the running operations
    Developer ///< a message box
};

void setErrorHandler(ErrorHandler handler);

/// Runs the step and hands what it throws to the handler.
void handlingErrors(const std::function<void()>& step);
void handleError(const std::exception& error);

} // namespace vestar
