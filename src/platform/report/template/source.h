#pragma once

#include "platform/report/template/place.h"

#include <QMap>

#include <vector>

namespace vestar::report {

using Attributes = QMap<QString, QString>;

/// An element as its author wrote it.
struct Source {
    QString name;
    Place place;
    Attributes attributes;
    QString text; ///< only when it has no children; each line without its indentation
    std::vector<Source> children;
};

/// A template file with every <include> replaced by its piece. Throws ParseError.
Source readSource(const QString& path);

/// Beside the file that names it, else in resources/reports. Throws ParseError for a name that leads out of those.
QString findReportFile(const QString& name, const Place& namedAt);

} // namespace vestar::report
