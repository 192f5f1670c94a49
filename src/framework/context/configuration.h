#pragma once

#include "platform/values/record.h"

namespace vestar {

/// Values of one run under dotted, case-blind keys: "g2b.service.port" is the member `port` of the level `service`
/// of the level `g2b`. Nothing is stored. A malformed key names nothing; no operation throws.
class Configuration {
public:
    /// A copy of the level (a Record) when the key names one; null when it names nothing.
    Value getValue(const QString& key) const;
    /// "" when the key holds no text.
    QString text(const QString& key) const;
    /// Changes a member that exists.
    bool setValue(const QString& key, const Value& value);
    /// Adds the member, with the levels that lead to it, or replaces its value. When a segment is malformed or a member
    /// on the way holds a value, it answers false and keeps the levels that it made before that segment.
    bool addKey(const QString& key, const Value& value);
    bool delKey(const QString& key);

    const Record& root() const { return m_root; }

private:
    Record m_root;
};

} // namespace vestar
