#pragma once

#include <QRandomGenerator>

#include <functional>

namespace vestar {

/// `full` under scripts/stress, `small` among the other tests.
int rounds(int small, int full);

/// Counts a test's trials, and at its end prints the line that scripts/stress adds up.
class Tally {
public:
    explicit Tally(const char* check);
    ~Tally();

    /// A trial fails when an expectation in it does, or when it throws.
    void trial(const std::function<void()>& steps);

    /// Seeded from VESTAR_STRESS_SEED, and without that always alike.
    QRandomGenerator random;

private:
    const char* m_check;
    int m_tried = 0;
    int m_failed = 0;
};

} // namespace vestar
