#pragma once

#include "platform/diagnostics/error_log.h"

namespace vestar {

/// Like attempt(), but answers the failure's message; "" after a success. A refusal is answered and not logged.
inline QString failureOf(const std::function<void()>& step) {
    try {
        step();
        return {};
    } catch (const Error& error) {
        if (error.isFault())
            logError(error);
        return error.message();
    } catch (const std::exception& error) {
        logError(error);
        return QString::fromUtf8(error.what());
    }
}

/// Runs `step`, and tells the operator of its failure under `title`. False after a failure.
bool reportedFailure(const QString& title, const std::function<void()>& step);

} // namespace vestar
