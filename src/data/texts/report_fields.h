#pragma once

#include <QString>

namespace vestar {

/// The words of all the expressions in a report template, each followed by ";". For a path without an extension,
/// ".xml" is added and a copy in the subfolder "PRIVATE" is preferred. For a missing file the operator is told and
/// it is "".
QString getReportFilds(const QString& templatePath);

} // namespace vestar
