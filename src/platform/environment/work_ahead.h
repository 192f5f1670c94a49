#pragma once

// Work that the start begins on threads of its own, to have it done by the time the window needs it.
//
// The scheduler starts a new thread on the core of the thread that began it, and moves it elsewhere only later: on a
// virtual machine whose other cores sleep, the two then take turns on one core for milliseconds, which showed as the
// main thread waiting in the middle of its own work, and as a thread begun ahead starting milliseconds late. So a
// thread begun ahead is born on another core.

#include <pthread.h>

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace vestar {

/// The core that the calling thread runs on; -1 where that cannot be told.
int currentCore();
/// Moves the calling thread to another core that it may run on, and leaves the scheduler free to place it anywhere
/// afterwards. Does nothing when `core` is -1 or the thread may run on one core only.
void leaveCore(int core);

/// A thread that begins on another core than its creator's, where it may, and may then run anywhere. Ending the
/// handle waits for the thread.
class AheadThread {
public:
    explicit AheadThread(std::function<void()> run);
    ~AheadThread();
    AheadThread(const AheadThread&) = delete;
    AheadThread& operator=(const AheadThread&) = delete;

private:
    pthread_t m_thread;
};

/// Runs `work` on such a thread. The future waits for the thread when it ends, as std::async's does.
template <class Work>
auto runAhead(Work work) {
    using Result = std::invoke_result_t<Work&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    auto thread = std::make_unique<AheadThread>([task] { (*task)(); });
    return std::async(std::launch::deferred, [thread = std::move(thread), result = std::move(result)]() mutable {
        thread.reset();
        return result.get();
    });
}

} // namespace vestar
