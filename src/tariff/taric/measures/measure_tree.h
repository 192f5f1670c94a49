#pragma once

#include "tariff/taric/measures/measure.h"

namespace vestar {

/// One line of the tree of measures, with what lies under it.
struct MeasureNode {
    enum class Look {
        Heading,
        Folded,  ///< a heading that starts closed
        Marked,  ///< a condition line, or a measure while no preference is given
        Applies, ///< a measure that holds under the preference
        Idle,    ///< one that does not; it starts closed
        Duty,
        Condition
    };

    QString text;
    Look look = Look::Heading;
    std::vector<MeasureNode> children;
    // What a click on it picks.
    std::optional<Measure> measure;
    std::optional<MeasureCondition> condition;
};

using MeasureNodes = std::vector<MeasureNode>;

// Both throw Error when the measures cannot be read. A description that is missing is left empty.

/// Three groups: duties, controls, and the measures of any other series.
MeasureNodes measureTreeBySeries(TaricReader& tables, const MeasureQuery& query, const QString& preference);
/// The measures of both directions under their areas, those that exclude the country included. No node picks anything.
MeasureNodes measureTreeByArea(TaricReader& tables, const QString& code, const QString& country,
                               const QString& preference);

} // namespace vestar
