#pragma once

#include "platform/values/record.h"

namespace vestar {

/// Fills "#GG", "#SIFRASKLAD", "#OZNDOK" and "#BROJDOK" from the row's `datdok`, `sifrasklad`, `ozndok` and `brojdok`.
QString brojDokString(const Record& row, QString pattern);

/// The next free key under a node of a tree that is kept in a table of the work area: the parent's key, "A" for the
/// root, and three digits. Beyond 30 levels the operator is told and it is "". A thousandth child throws Error.
QString genTreeKey(const QString& table, const QString& keyColumn, const QString& parentKey);

} // namespace vestar
