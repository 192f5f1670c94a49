#include "platform/environment/work_ahead.h"

#include <pthread.h>
#include <sched.h>

namespace vestar {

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

} // namespace vestar
