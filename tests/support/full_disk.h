#pragma once

#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

namespace vestar {

/// Gives what `action` gives, run while no file of this process may grow beyond `room` bytes, as on a disk that is
/// full. Unlike a small file system, this needs no rights.
template <class Action>
auto withRoom(rlim_t room, Action action) {
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{room, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &before); });
    return action();
}

} // namespace vestar
