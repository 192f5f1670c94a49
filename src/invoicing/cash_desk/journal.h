#pragma once

#include "app/parameters/parameter_form.h"
#include "platform/cursor/cursor.h"

namespace vestar {

/// The parameters of "Promet blagajne", as its report reads them in `curblgprompara`.
struct CashJournalParameters : Layout {
    CashJournalParameters() : Layout("curblgprompara", "curblgprompara") {}
    Date startdate{this, "startdate"};
    Text starttime{this, "starttime", 8};
    Date enddate{this, "enddate"};
    Text endtime{this, "endtime", 8};
    Text ouaccntcode{this, "ouaccntcode", 10};
    Logical cash{this, "cash"};
    Logical notcash{this, "notcash"};
    Logical payable{this, "payable"};
    Logical notpayable{this, "notpayable"};
};
extern const CashJournalParameters cashJournalParameters;

/// A row of the journal, `curblgprom`: one voucher of the period.
struct CashJournalRow : Layout {
    CashJournalRow() : Layout("curblgprom", "curblgprom") {}
    Text cid_val{this, "cid_val", 3};
    Text docrefnum{this, "docrefnum", 20};
    Date docdate{this, "docdate"};
    Text doctime{this, "doctime", 8};
    Text doctype{this, "doctype", 10};
    Text blgcode{this, "blgcode", 4};
    Text blgname{this, "blgname", 80};
    Text kid_val{this, "kid_val", 5};
    Text ouaccntcode{this, "ouaccntcode", 10};
    Number iznupl{this, "iznupl", 16, 2}; ///< a pay-in voucher's amount
    Number iznisp{this, "iznisp", 16, 2}; ///< a pay-out voucher's amount
    Number izndon{this, "izndon", 16, 2}; ///< the balance carried into the period, on the first row of its group
    Text reasontxt{this, "reasontxt", 240};
    Text crou{this, "crou", 10};
    Text uq_id{this, "uq_id", 10};
};
extern const CashJournalRow cashJournalRow;

struct CashJournal {
    /// The vouchers of the period by business unit, cash desk, currency and time. The first row of each group carries
    /// the balance before the period: the cash desk's opening amount for that unit and currency, plus the pay-ins and
    /// minus the pay-outs of every earlier voucher. A voucher of another type counts for nothing.
    Cursor rows;
    /// The cash desks whose opening amounts could not be read, and so are missing from their balances.
    QStringList unreadOpenings;
};

/// The journal of the period of `parameters` (a bound of "00:00:00" as in the specifications), of the business unit
/// `ouaccntcode`, of all units when it is empty.
CashJournal cashJournal(const Record& parameters);
/// The one row of `curblgprompara`.
Cursor cashJournalParameterRow(const Record& parameters);

/// The window of the journal: the period with its times and the business unit.
class CashJournalView : public ParameterView {
public:
    CashJournalView();

private:
    TextField startTime{ColumnSpec(cashJournalParameters.starttime), {.caption = "", .mask = "##:##:##"}};
    TextField endTime{ColumnSpec(cashJournalParameters.endtime), {.caption = "", .mask = "##:##:##"}};
    TextField unit{ColumnSpec(cashJournalParameters.ouaccntcode),
                   {.caption = "poslovnica (šifra u računovodstvu)", .name = "fldouaccntcode"}};
};

} // namespace vestar
