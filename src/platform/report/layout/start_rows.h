#pragma once

#include "platform/report/layout/report_data.h"

namespace vestar::report {

/// The rows of `cursor` that a run's scope and record filter (see ReportRun) let through. Throws Error.
RowRange startRows(Cursor& cursor, const QString& scope, const QString& forWhile, ReportData& data);

} // namespace vestar::report
