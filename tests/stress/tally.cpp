/*
 * Counts trials and failed trials by comparing GoogleTest's recorded results before and after each
 * one, and prints both counts on destruction.
 */
#include "tally.h"

#include <iostream>

namespace vestar {
namespace {

// Needs a running test: outside one, current_test_info() is null.
int failuresSoFar() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

} // namespace

int rounds(int small, int full) {
    return qEnvironmentVariableIsSet("VESTAR_STRESS_FULL") ? full : small;
}

Tally::Tally(const char* check) : random(qEnvironmentVariableIntValue("VESTAR_STRESS_SEED")), m_check(check) {}

Tally::~Tally() {
    std::cout << "tally " << m_check << ' ' << m_tried << ' ' << m_failed << std::endl;
}

void Tally::trial(const std::function<void()>& steps) {
    const int before = failuresSoFar();
    try {
        steps();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    ++m_tried;
    // Adds at most 1, however many expectations failed.
    m_failed += failuresSoFar() > before;
}

} // namespace vestar
