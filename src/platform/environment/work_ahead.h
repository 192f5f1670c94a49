#pragma once

// Work that the start begins on threads of its own, to have it done by the time the window needs it.
//
// The scheduler starts a new thread on the core of the thread that began it, and moves it elsewhere only later: on a
// virtual machine whose other cores sleep, the two then take turns on one core for milliseconds, which showed as the
// main thread waiting in the middle of its own work. So a thread begun ahead leaves its creator's core first.

#include <future>
#include <utility>

namespace vestar {

/// The core that the calling thread runs on; -1 where that cannot be told.
int currentCore();
/// Moves the calling thread to another core that it may run on, and leaves the scheduler free to place it anywhere
/// afterwards. Does nothing when `core` is -1 or the thread may run on one core only.
void leaveCore(int core);

/// Runs `work` on a thread of its own, away from the caller's core. The future waits for the thread when it ends, as
/// std::async's does.
template <class Work>
auto runAhead(Work work) {
    return std::async(std::launch::async, [core = currentCore(), work = std::move(work)]() mutable {
        leaveCore(core);
        return work();
    });
}

} // namespace vestar
