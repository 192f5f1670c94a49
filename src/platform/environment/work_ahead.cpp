/*
 * Starts a thread away from its creator's core by narrowing the affinity in the creation
 * attributes, and widens it again from inside the new thread. The constructor hands a
 * heap-allocated Start to startAhead, which frees it after the work, and the destructor joins.
 * leaveCore does the same narrowing and widening on a thread that already runs.
 */
#include "platform/environment/work_ahead.h"

#include <pthread.h>
#include <sched.h>

#include <system_error>

namespace vestar {
namespace {

struct Start {
    std::function<void()> run;
    cpu_set_t allowed;
    bool away;
};

void* startAhead(void* argument) {
    const std::unique_ptr<Start> start(static_cast<Start*>(argument));
    // Born away from its creator, it may now run on any core that it may use.
    if (start->away)
        pthread_setaffinity_np(pthread_self(), sizeof start->allowed, &start->allowed);
    start->run();
    return nullptr;
}

} // namespace

int currentCore() {
    return sched_getcpu();
}

void leaveCore(int core) {
    cpu_set_t allowed;
    if (core < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2 ||
        !CPU_ISSET(core, &allowed))
        return;
    cpu_set_t others = allowed;
    CPU_CLR(core, &others);
    // Setting the narrower set moves the thread at once; the wider one then lets the scheduler choose again.
    if (pthread_setaffinity_np(pthread_self(), sizeof others, &others) == 0)
        pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
}

AheadThread::AheadThread(std::function<void()> run) {
    auto start = std::make_unique<Start>(Start{.run = std::move(run)});
    const int core = currentCore();
    // With cores 0 to 3 allowed and the creator on 2, the thread is born on 0, 1 or 3. With a
    // single allowed core the narrowed set would be empty, so the attributes then stay as they
    // are.
    start->away = core >= 0 && sched_getaffinity(0, sizeof start->allowed, &start->allowed) == 0 &&
                  CPU_COUNT(&start->allowed) > 1 && CPU_ISSET(core, &start->allowed);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (start->away) {
        cpu_set_t others = start->allowed;
        CPU_CLR(core, &others);
        pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
    pthread_t thread;
    const int failed = pthread_create(&thread, &attributes, &startAhead, start.get());
    pthread_attr_destroy(&attributes);
    if (failed)
        throw std::system_error(failed, std::generic_category(), "pthread_create");
    // Ownership passes only once the thread exists, so a failed creation still frees the Start.
    // The thread may have deleted it by now, so nothing may read through the pointer here.
    start.release();
    m_thread = thread;
}

AheadThread::~AheadThread() {
    pthread_join(m_thread, nullptr);
}

} // namespace vestar
