#pragma once

#include "platform/diagnostics/error_log.h"

namespace vestar {

/// Like attempt(), but answers the failure's message; "" after a success.
inline QString failureOf(const std::function<void()>& step) {
    try {
        step();
        return {};
    } catch (const std::exception& error) {
        logError(error);
        return QString::fromUtf8(error.what());
    }
}

} // namespace vestar
