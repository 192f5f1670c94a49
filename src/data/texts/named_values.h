#pragma once

#include "platform/values/record.h"

namespace vestar {

/// A record's members in the alphabetical order of their names.
QList<Record::Member> sortedMembers(const Record& record);

/// Picks a value out of a found row by a name in any case. The entry of that very name wins; without one, the last
/// entry whose name the sought one begins with. Nothing when there is neither.
std::optional<Value> myAscan2(const QList<QList<Value>>& rows, const QString& name, int nameColumn = 0,
                              int valueColumn = 1);

} // namespace vestar
