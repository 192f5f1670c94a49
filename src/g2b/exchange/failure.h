#pragma once

#include "platform/diagnostics/error_log.h"

namespace vestar {

/// Runs `step`, and tells the operator of its failure under `title`. False after a failure.
bool reportedFailure(const QString& title, const std::function<void()>& step);

} // namespace vestar
