#pragma once

#include "app/parameters/parameter_form.h"

namespace vestar {

/// Work that goes through the declarations of a period, day by day.
struct PeriodJob {
    QString task;
    QString activity; ///< begins each notice: "Popunjavanje kontrolnika"
    QString failures; ///< told at the end, with their number for %1
    /// Answers how many rows failed.
    int (*doDay)(QDate day, const Record& parameters);
};

/// The window of a PeriodJob. Its task fails when a date is missing or a row has failed.
class PeriodJobController : public ParameterController {
public:
    explicit PeriodJobController(const PeriodJob& job);

private:
    bool run(const PeriodJob& job);
};

} // namespace vestar
