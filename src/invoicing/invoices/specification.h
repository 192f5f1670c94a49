#pragma once

#include "platform/cursor/cursor.h"

namespace vestar {

/// The parameters of the specification of issued invoices, as its window hands them over: `startdate`, `starttime`,
/// `enddate`, `endtime`, the kinds `cash`, `notcash`, `payable`, `notpayable`, and `ouaccntcode`.
struct SpecInvParameters : Layout {
    SpecInvParameters() : Layout("curspecinvpara") {}
    Date startdate{this, "startdate"};
    Text starttime{this, "starttime", 8};
    Date enddate{this, "enddate"};
    Text endtime{this, "endtime", 8};
    Logical cash{this, "cash", {.caption = "gotovinski"}};
    Logical notcash{this, "notcash", {.caption = "bezgotovinski"}};
    Logical payable{this, "payable", {.caption = "naplativi"}};
    Logical notpayable{this, "notpayable", {.caption = "gratis"}};
    Text ouaccntcode{this, "ouaccntcode", 10, {.caption = "poslovnica (šifra u računovodstvu)"}};
};
extern const SpecInvParameters specInvParameters;

/// One row of the specification: an invoice at its issue, or its posting notice, or either negated at its reversal,
/// with its net split by the tax status of its lines.
struct SpecInvRow : Layout {
    SpecInvRow() : Layout("curspecinv") {}
    Text cid_val{this, "cid_val", 3};
    Text docrefnum{this, "docrefnum", 20};
    Logical docisstor{this, "docisstor"};
    Date docdate{this, "docdate"};
    Text doctime{this, "doctime", 8};
    Text doctypeind{this, "doctypeind", 1}; ///< "1" the invoice, "2" its posting notice
    Logical payincash{this, "payincash"};
    Text drivername{this, "drivername", 35};
    Text blgcode{this, "blgcode", 4};
    Text blgdoctype{this, "blgdoctype", 10};
    Text blgdocrefnum{this, "blgdocrefnum", 20};
    Text kid_val{this, "kid_val", 5};
    Text ouaccntcode{this, "ouaccntcode", 10};
    Number iznbp{this, "iznbp", 16, 2};
    Number iznpor{this, "iznpor", 16, 2};
    Number iznos{this, "iznos", 16, 2};
    Number iznopor{this, "iznopor", 16, 2};     ///< net of taxable lines, and of lines of an unknown status
    Number iznnepod{this, "iznnepod", 16, 2};   ///< not subject to tax
    Number iznoslizv{this, "iznoslizv", 16, 2}; ///< exempt: export
    Number iznoslost{this, "iznoslost", 16, 2}; ///< exempt: other
    Number iznosltuz{this, "iznosltuz", 16, 2}; ///< exempt: home country
    Number iznnijeel{this, "iznnijeel", 16, 2}; ///< no tax element
    Text crou{this, "crou", 10};
    Text uq_id{this, "uq_id", 10};
};
extern const SpecInvRow specInvRow;

/// The invoices issued and reversed in the period, with their posting notices: a row at the issue time of each, and
/// one negated at its reversal time. A time of "00:00:00" counts as no time: a start takes the whole first day, an
/// end nothing of the last. Kinds of which both or neither are chosen do not narrow; an empty business unit is all.
/// Ordered by currency, business unit, date, time and kind of document.
Cursor issuedInvoiceRows(const Record& parameters);

/// The parameters as one row, for the heading of the report.
Cursor issuedInvoiceHeading(const Record& parameters);

} // namespace vestar
