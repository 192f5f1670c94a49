#include "support/processes.h"

#include "data/database/db.h"

#include <sys/wait.h>
#include <unistd.h>

namespace vestar {

int failedWorkstations(int processes, const std::function<std::unique_ptr<Database>()>& connect,
                       const std::function<bool(int process)>& work) {
    // A connection is never carried into another process; connecting makes the settings of the connection anew.
    const AppSet settings = appSet();
    const auto reconnect = [&] {
        connectDatabase(connect());
        appSet() = settings;
    };
    disconnectDatabase();
    for (int child = 0; child < processes; ++child) {
        if (fork() != 0)
            continue;
        try {
            reconnect();
            _exit(work(child) ? 0 : 1);
        } catch (...) {
            _exit(1);
        }
    }
    int failed = 0;
    for (int status; wait(&status) > 0;)
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    reconnect();
    return failed;
}

} // namespace vestar
