#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vestar {

/// Two medians, in milliseconds or megabytes.
struct Comparison {
    double ours = 0;
    double against = 0;
    QString detail; ///< which of several cases this is

    double ratio() const { return ours / against; }
};

/// Takes one measurement.
using Side = std::function<double()>;

/// Measures the sides in turn, so that a busy machine slows both alike. A first round only warms the caches.
Comparison sideBySide(int rounds, const Side& ours, const Side& against);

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
