#pragma once

#include "platform/values/decimal.h"

#include <QDateTime>
#include <optional>

namespace vestar {

/// National currency for one unit of `currency` at `moment`, from `cartecaji`: of the rows valid then, both ends
/// included, the one that starts last. "HRK" without a row is 1. None for a blank currency or one without a rate.
std::optional<Decimal> customsRate(const QString& currency, const QDateTime& moment);

/// What the operator is told of a currency that has no customs rate on `day` (or of a declaration without a date).
QString missingRateMessage(const QString& currency, const QDate& day);

} // namespace vestar
