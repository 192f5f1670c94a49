#pragma once

#include "platform/sql/database.h"

#include <functional>
#include <memory>

namespace vestar {

/// Runs `work` in so many processes at once, each a workstation of its own with the connection that `connect` gives
/// it, while this process holds none, and connects this one again once all have ended: how many failed, by a false
/// result, an exception or a crash. The program's context (the firm, the unit, the operator) is each one's as it is
/// here.
int failedWorkstations(int processes, const std::function<std::unique_ptr<Database>()>& connect,
                       const std::function<bool(int process)>& work);

} // namespace vestar
