#pragma once

#include "platform/cursor/cursor.h"

namespace vestar {

/// What the turnover file covers: the period (`startdate` from `starttime` up to `enddate` before `endtime`, a time
/// of "00:00:00" counting as none), the business unit (`ouaccntcode`, all when empty) and the kinds of document.
struct TurnoverParameters : Layout {
    TurnoverParameters() : Layout("sacolinkpara") {}
    Date startdate{this, "startdate"};
    Text starttime{this, "starttime", 8};
    Date enddate{this, "enddate"};
    Text endtime{this, "endtime", 8};
    Text ouaccntcode{this, "ouaccntcode", 10};
    Logical uplisp{this, "uplisp"}; ///< the section `blagprom`
    Logical inv{this, "inv"};       ///< `racuni` and `s_racuni`
    Logical odo{this, "odo"};       ///< `odobrenja` and `s_odobrenja`
    Logical rcp{this, "rcp"};       ///< `potvrde`
};
extern const TurnoverParameters turnoverParameters;

/// The turnover file for the accounting program: UTF-8 without whitespace between elements, root `prometi`, and a
/// section for each kind chosen, empty when the period has none of it. Cash-desk vouchers (`blagprom`) are summed by
/// type, desk, number, date and unit; invoices (`racuni`) are there at their issue and, once reversed, in `s_racuni`
/// at their reversal; the posting notices of free-of-charge invoices (`odobrenja`, `s_odobrenja`) carry only the
/// lines that can be credited; receipts are in `potvrde`. Amounts are right-aligned in 12 characters with a decimal
/// comma, rates in 12 with eight decimals, tax rates in 6. It only reads, and shows its progress.
QByteArray turnoverFile(const Record& parameters);

} // namespace vestar
