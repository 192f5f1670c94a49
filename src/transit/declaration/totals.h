#pragma once

#include "platform/values/record.h"

namespace vestar {

/// The header's columns that follow from its items: the four totals, and the possible debt that each guarantee covers
/// in its own currency.
///
/// Goods with a commodity code are sensitive. When they carry a debt and neither guarantee is the one of
/// `sensitiveGrn`, the first empty reference gets that GRN, with what the register holds for it; those columns are
/// then in the result too.
Record headerTotals(const Record& head, const QList<Record>& items, const QString& sensitiveGrn);

/// The columns of `head` that headerTotals() may give: the totals and both guarantees.
Record totalsColumnsOf(const Record& head);

} // namespace vestar
