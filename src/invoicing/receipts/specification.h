#pragma once

#include "app/parameters/parameter_form.h"
#include "controls/fields/combo_field.h"
#include "platform/cursor/cursor.h"

namespace vestar {

/// The parameters of "Specifikacija izdanih potvrda", as its report reads them in `curspecrcppara`.
struct ReceiptSpecificationParameters : Layout {
    ReceiptSpecificationParameters() : Layout("curspecrcppara", "curspecrcppara") {}
    Date startdate{this, "startdate"};
    Text starttime{this, "starttime", 8};
    Date enddate{this, "enddate"};
    Text endtime{this, "endtime", 8};
    Logical cash{this, "cash"};
    Logical notcash{this, "notcash"};
    Logical payable{this, "payable"};
    Logical notpayable{this, "notpayable"};
    Text traderid{this, "traderid", 40};
    Text tradername{this, "tradername", 120};
    Text ouaccntcode{this, "ouaccntcode", 10};
};
extern const ReceiptSpecificationParameters receiptSpecificationParameters;

/// A row of the specification, `curspecrcp`: one receipt, with its net split by the tax status of its lines.
struct ReceiptSpecificationRow : Layout {
    ReceiptSpecificationRow();
    Text cid_val, docrefnum;
    Logical docisstor;
    Date docdate;
    Text doctime, customername, customertin, drivername, blgcode, blgdoctype, blgdocrefnum, kid_val, ouaccntcode;
    Number iznbp, iznpor, iznos;
    Number iznopor, iznnepod, iznoslizv, iznoslost, iznosltuz, iznnijeel; ///< the net by tax status "00" to "05"
    Text crou, uq_id;
};
extern const ReceiptSpecificationRow receiptSpecificationRow;

/// The receipts that were issued in the period of `parameters`, of the office `ouaccntcode` (all offices when it is
/// empty) and of the customer `traderid` (all when it is empty), by currency, office, customer and time.
Cursor receiptSpecification(const Record& parameters);
/// The one row of `curspecrcppara`, with the name of the chosen customer.
Cursor receiptSpecificationParameterRow(const Record& parameters);

/// The window of the specification: the period with its times, the office and the customer.
class ReceiptSpecificationView : public ParameterView {
public:
    ReceiptSpecificationView();

    TextField startTime{receiptSpecificationParameters.starttime, {.caption = "", .mask = "##:##:##"}};
    TextField endTime{receiptSpecificationParameters.endtime, {.caption = "", .mask = "##:##:##"}};
    TextField office{receiptSpecificationParameters.ouaccntcode,
                     {.caption = "poslovnica (šifra u računovodstvu)", .name = "fldouaccntcode"}};
    ComboField customer{
        receiptSpecificationParameters.traderid, {}, {.caption = "Kupac:", .name = "fldtraderid", .width = 45}};
};

} // namespace vestar
