#pragma once

#include <QString>

namespace vestar {

/// The parts of a text "dbc!table.field". The first two may be missing.
struct ControlSource {
    QString field;
    QString table;
    QString dbc;
};

ControlSource dbStr2Dtf(const QString& controlSource);
/// The table part.
QString dbStr2Alias(const QString& controlSource);
QString dbDtf2Str(const ControlSource& parts);

} // namespace vestar
