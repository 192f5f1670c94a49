#pragma once

// What a new document takes from the office in which it is made.

#include "master/partners/trader.h"

namespace vestar {

class Cursor;

/// The firm as the values of a party's columns.
Record firmAsTrader(const Trader& party);
/// The business unit's place, else the firm's seat.
QString placeOfOffice();
/// The name of the customs office of this reference number; "" when the register lacks it.
QString customsOfficeName(const QString& refNum);

/// What a numbering expression knows of the office as `oapp`: `oapp.company`, `oapp.ou`, `oapp.user` and
/// `oapp.device` with their fields, and the plain facts of the run, as other stored expressions do; but without any
/// secret column, the configuration or the workstation's folders.
Record numberingContext();

/// Fills those of the current row's `crusr`, `crou`, `crdevice` and `crtstamp` that are still empty.
void stampCreator(Cursor& document);

} // namespace vestar
