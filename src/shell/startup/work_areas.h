#pragma once

#include "framework/context/app.h"

#include <optional>

class QWidget;

namespace vestar {

/// One database that the office works in, with the settings that go with it.
struct WorkArea {
    QString name;
    QString location; ///< the path of a local database, or an ODBC connection text
    bool testMode = false;
    QString lrnPref = "00";
    LocalCacheOptions localCache;
};

/// The work areas of `sectordata.xml` that are visible and already valid, in the file's order. A missing file is
/// first written with the test work area. Throws Error when it cannot be read.
QList<WorkArea> offeredWorkAreas();

/// Nothing when the form is closed without a choice.
std::optional<WorkArea> chooseWorkArea(const QList<WorkArea>& offered, QWidget* parent);

/// A path with this system's separators; a connection text as it is.
QString nativeLocation(const QString& location);

/// The connection text with the fall-back server in place of the primary one, if `answers` says so of that text.
QString withFallBackServer(const QString& location, const std::function<bool(const QString&)>& answers);

} // namespace vestar
