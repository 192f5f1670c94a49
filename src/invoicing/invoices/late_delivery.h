#pragma once

#include "platform/values/record.h"

namespace vestar {

/// Sends again, one by one and marked as delivered late, the invoices of the period (`startdate` from `starttime` up
/// to `enddate` before `endtime`) and of the business unit `ouaccntcode` (all when empty) that have a security code
/// and no JIR, by number. Answers how many still have no JIR.
int deliverLateInvoices(const Record& parameters);

} // namespace vestar
