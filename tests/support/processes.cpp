#include "support/processes.h"

#include "data/database/db.h"

#include <cerrno>
#include <vector>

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
    // Only these, for the test may have other children of its own.
    std::vector<pid_t> workstations;
    int failed = 0;
    for (int child = 0; child < processes; ++child) {
        if (const pid_t forked = fork(); forked != 0) {
            if (forked > 0)
                workstations.push_back(forked);
            else
                ++failed;
            continue;
        }
        try {
            reconnect();
            _exit(work(child) ? 0 : 1);
        } catch (...) {
            _exit(1);
        }
    }
    for (const pid_t workstation : workstations) {
        int status = 0;
        pid_t ended = 0;
        do
            ended = waitpid(workstation, &status, 0);
        while (ended < 0 && errno == EINTR);
        failed += ended != workstation || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    reconnect();
    return failed;
}

} // namespace vestar
