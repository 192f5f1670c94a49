#include "platform/environment/work_ahead.h"
#include "support/test_support.h"

#include <sched.h>

#include <thread>

namespace vestar {
namespace {

bool sameCores(const cpu_set_t& one, const cpu_set_t& other) {
    return CPU_EQUAL(&one, &other);
}

cpu_set_t allowedCores() {
    cpu_set_t allowed;
    EXPECT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    return allowed;
}

// The start's threads rely on this to keep out of the main thread's way.
TEST(WorkAhead, LeavingACoreMovesTheThreadAndKeepsTheCoresItMayRunOn) {
    const cpu_set_t before = allowedCores();
    if (CPU_COUNT(&before) < 2)
        GTEST_SKIP() << "one core";

    const int core = currentCore();
    ASSERT_GE(core, 0);
    leaveCore(core);
    EXPECT_NE(currentCore(), core);
    EXPECT_TRUE(sameCores(allowedCores(), before));

    leaveCore(-1); // where the core cannot be told, nothing changes
    EXPECT_TRUE(sameCores(allowedCores(), before));
}

TEST(WorkAhead, RunsOnAThreadOfItsOwnAndGivesWhatTheWorkGives) {
    const std::thread::id caller = std::this_thread::get_id();
    auto work = runAhead([caller] { return std::this_thread::get_id() != caller ? 42 : 0; });
    EXPECT_EQ(work.get(), 42);

    auto failing = runAhead([]() -> int { throw std::runtime_error("nije uspjelo"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

} // namespace
} // namespace vestar
