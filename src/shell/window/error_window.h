#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace vestar {

/// What happens to an error that nothing handles. It is always logged, and work goes on. Once start-up is nearly done,
/// a refusal of the database is told in its words, as the end of a press tells it (tellFailure()), and only once in a
/// press that told it already.
enum class ErrorHandler {
    LogOnly,  ///< until start-up is nearly done
    Operator, ///< a window with the message and the running operations
    Developer ///< a message box
};

void setErrorHandler(ErrorHandler handler);

/// Runs the step and hands what it throws to the handler.
void handlingErrors(const std::function<void()>& step);
void handleError(const std::exception& error);

// Whether a value of the settings register, the memory, the disk space and a piece of data are fit for work. No check
// is made of any of them, so each answers yes, whatever it is asked about.
bool getRegValue(const QString& name);
bool getRam(const QString& need);
bool getDiskSpace(const QString& need);
bool dataIsGood(const QString& data);

} // namespace vestar
