#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vestar {

/// Two medians, in milliseconds or megabytes, and how they compare.
struct Comparison {
    double ours = 0;
    double against = 0;
    QString detail; ///< which of several cases this is
    /// Of sides measured in turns, the median of each round's ratio: a minute in which the machine runs slower slows
    /// both measurements of a round, where it would move only one side's median.
    std::optional<double> ofRounds;

    double ratio() const { return ofRounds.value_or(ours / against); }
};

/// Takes one measurement.
using Side = std::function<double()>;
/// Takes one measurement of each of several steps that one piece of work goes through, always as many.
using Steps = std::function<std::vector<double>()>;

/// Measures the sides in turn, so that a busy machine slows both alike. A first round only warms the caches.
Comparison sideBySide(int rounds, const Side& ours, const Side& against);
/// The same for each of several steps measured together: a comparison for each step, in their order.
std::vector<Comparison> sideBySide(int rounds, const Steps& ours, const Steps& against);

double millisecondsOf(const std::function<void()>& action);
double median(std::vector<double> values);
/// The median of several measurements, after one that only warms the caches.
double medianOf(int rounds, const Side& side);

/// Of the steps, each with its name as `detail`, the one whose ratio is greatest; its detail gives every step's ratio
/// and time.
Comparison worstOf(const std::vector<Comparison>& steps);

/// A step that did not do its work must not pass for a fast one. Throws Error.
void require(bool condition, const QString& expectation);

} // namespace vestar
