#pragma once

#include "platform/values/record.h"

class QObject;

namespace vestar {

/// Where screen objects keep their layout ("Width", "ColumnOrder", "Top", ...) for the operator's profile. Only
/// numbers and logicals are stored. A failure is logged, and the object keeps the layout it was designed with.
class UserProfile {
public:
    QString profileId;
    /// While it is set, as it is by default, nothing is read and nothing is stored.
    bool noSettings = true;

    /// Empty when the object has none.
    Record getSettings(const QString& objectPath) const;
    void putSettings(const QString& objectPath, const Record& values) const;

    /// The names of the object's named parents and its own, joined by points.
    static QString pathOf(const QObject& object);
};

} // namespace vestar
