#pragma once

#include "app/parameters/parameter_form.h"
#include "controls/fields/check_field.h"
#include "platform/sql/batch.h"

namespace vestar {

/// The parameters of "Zaključenje blagajne".
struct ClosingParameters : Layout {
    ClosingParameters() : Layout("blgconcpara") {}
    Text starttime{this, "starttime", 8};
    Text endtime{this, "endtime", 8};
    Text ouaccntcode{this, "ouaccntcode", 10};
    Logical inclinv{this, "inclinv"};
    Logical inclrcp{this, "inclrcp"}; ///< offered, but receipts are never booked to the cash desk
};
extern const ClosingParameters closingParameters;

/// What a closing did.
struct ClosingOutcome {
    /// A line for each voucher made: its type, number, cash desk and amount.
    QStringList vouchers;
    /// Each cash desk whose cash was left for a later closing, with the reason.
    Unstored unbooked;
    /// The numbers of the invoices that were deleted while the closing waited for them; the rest of their group is
    /// booked without them.
    QStringList deleted;
};

/// Books into the cash desks the cash invoices of the business unit `ouaccntcode` (those without one when it is
/// empty) that were issued in the period of `parameters` and are not booked yet, locked ones included: one pay-in
/// voucher for each cash desk, currency and voucher type, which the invoices then name. A free-of-charge invoice gives
/// only its lines that must be paid. The reversals of the period give pay-in vouchers of the negative amount in the
/// same way, also for invoices booked earlier. Each voucher is stored with the stamps of its invoices in one
/// transaction, which holds them first and then reads their amounts, so that the voucher holds the invoices as they
/// are stored. It is not made at all when one of them has been booked by someone else since it was selected, or moved
/// to another voucher's group by a save; one that has been deleted meanwhile is left out of it. Each group is a step of
/// its own, done again where the server ends it (stepOfBatch()): a group that never stands is told as not booked, with
/// why, and the others are booked all the same.
ClosingOutcome closeCashDesks(const Record& parameters);

/// The window of the closing, whose "Radi" books and closes it.
class ClosingView : public ParameterView {
public:
    ClosingView();

private:
    TextField startTime{ColumnSpec(closingParameters.starttime), {.caption = "", .mask = "##:##:##"}};
    TextField endTime{ColumnSpec(closingParameters.endtime), {.caption = "", .mask = "##:##:##"}};
    TextField unit{ColumnSpec(closingParameters.ouaccntcode),
                   {.caption = "poslovnica (šifra u računovodstvu)", .name = "fldouaccntcode"}};
    CheckField invoices{ColumnSpec(closingParameters.inclinv), {.caption = "Računi", .name = "fldinclinv"}};
    CheckField receipts{ColumnSpec(closingParameters.inclrcp), {.caption = "Potvrde", .name = "fldinclrcp"}};
};

/// Its task "CONC" runs the closing over the parameters that "SAVE" took.
class ClosingController : public ParameterController {
public:
    ClosingController();
};

} // namespace vestar
