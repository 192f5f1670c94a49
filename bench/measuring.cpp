/*
 * Turns repeated timings into comparisons, and stops a benchmark whose work was not done. Single
 * values are wrapped as one step, so both forms of sideBySide share one way of taking rounds.
 * Rounds, values and steps each have to number at least one.
 */
#include "measuring.h"

#include "platform/diagnostics/error.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace vestar {

std::vector<Comparison> sideBySide(int rounds, const Steps& ours, const Steps& against) {
    ours();
    against();
    std::vector<std::vector<double>> first, second;
    for (int round = 0; round < rounds; ++round) {
        first.push_back(ours());
        second.push_back(against());
    }
    std::vector<Comparison> steps;
    // The first round sets the number of steps; `at` throws when a later round gives fewer.
    for (size_t step = 0; step < first.front().size(); ++step) {
        std::vector<double> oursOfStep, againstOfStep, ratios;
        for (size_t round = 0; round < first.size(); ++round) {
            oursOfStep.push_back(first[round].at(step));
            againstOfStep.push_back(second[round].at(step));
            ratios.push_back(oursOfStep.back() / againstOfStep.back());
        }
        // Rounds of 10 to 5, 12 to 12 and 30 to 10 have the ratios 2, 1 and 3, so the median is 2,
        // where the medians 12 and 10 would give 1.2.
        steps.push_back(
            {median(std::move(oursOfStep)), median(std::move(againstOfStep)), {}, median(std::move(ratios))});
    }
    return steps;
}

Comparison sideBySide(int rounds, const Side& ours, const Side& against) {
    return sideBySide(
               rounds, [&] { return std::vector{ours()}; }, [&] { return std::vector{against()}; })
        .front();
}

double millisecondsOf(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // Five values take index 2 twice; four take the mean of indexes 1 and 2.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

double medianOf(int rounds, const Side& side) {
    side();
    std::vector<double> values(size_t(rounds), 0);
    std::ranges::generate(values, side);
    return median(values);
}

Comparison worstOf(const std::vector<Comparison>& steps) {
    QStringList details;
    for (const Comparison& step : steps)
        details << QString("%1 %2 in %3 ms").arg(step.detail).arg(step.ratio(), 0, 'f', 1).arg(step.ours, 0, 'f', 0);
    // A copy, so its detail can be replaced. Of equal ratios the first is taken.
    Comparison worst = std::ranges::max(steps, {}, &Comparison::ratio);
    worst.detail = details.join(", ");
    return worst;
}

void require(bool condition, const QString& expectation) {
    if (!condition)
        throw Error("Expected " + expectation + '.');
}

} // namespace vestar
