#pragma once

#include "platform/expression/scope.h"

namespace vestar {

// INI text: lines of `name = expression`, comments after ";", sections between `<NAME>` and `</NAME>`. Controls'
// rules and look-up templates are kept in it. A section may be named with or without its brackets; no name means the
// whole text, and a section that is not both opened and closed is empty.

/// The entries in the order of their lines. One whose expression fails is logged and has a null value.
QList<Record::Member> parseIniStr(const QString& text, const QString& section = {}, const Scope& scope = Scope());
QList<Record::Member> parseIniArray(const QStringList& lines, const QString& section = {},
                                    const Scope& scope = Scope());

/// Sets each entry in `target`, but for one whose expression fails, which is logged. Returns the number of entries,
/// or -1 for an empty text.
int parseIniStr2Object(const QString& text, const QString& section, Record& target, const Scope& scope = Scope());
/// The entries as a new record.
Record iniToRecord(const QString& text, const QString& section = {});

/// The trimmed lines, comments included, unevaluated.
QStringList iniToArray(const QString& text, const QString& section = {});

/// INI text that reads back to the same values, with names in upper case.
QString arrayToIni(const QList<Record::Member>& entries);
/// The same in alphabetical order.
QString objToIni(const Record& values);

} // namespace vestar
