#pragma once

// What the specifications of issued invoices and receipts share.

#include "platform/values/record.h"

namespace vestar {

/// Whether a document issued (or reversed) on `date` at `time` lies in the period of `parameters`: `startdate` from
/// `starttime`, up to `enddate` before `endtime`, the times compared as text. A bound of "00:00:00" counts as no time:
/// from it the whole first day is in, blank times included, and up to it nothing of the last day.
bool inIssuePeriod(const QDate& date, const QString& time, const Record& parameters);

/// The column of a specification's row that takes the net of a line of this tax status: "iznopor" for taxable lines
/// and for an unknown or empty status, "iznnepod", "iznoslizv", "iznoslost", "iznosltuz", "iznnijeel" for "01" to
/// "05".
QString netColumnOf(const QString& taxStatus);

} // namespace vestar
