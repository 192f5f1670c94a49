/*
 * Ties the fields of the voucher window to the columns of `blgprom`. The constructor lays them out
 * and gives the cash desk field the callback that fills other fields from the chosen desk.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/edit_field.h"
#include "invoicing/cash_desk/tables.h"

namespace vestar {

/// The editor of a pay-in or pay-out voucher. Choosing the cash desk puts in its name and currency.
struct VoucherView : EditorView {
    // The callback set here does nothing when the record it gets has no `blgsif.sifra`, so the
    // name and currency then stay as they are.
    VoucherView();

    // The row takes the short code, not the caption. VoucherModel and the print forms find the
    // kind of voucher by that code.
    ComboField type{
        blgprom.doctype,
        {Choice("Uplatnica", QString(VoucherType::payIn)), Choice("Isplatnica", QString(VoucherType::payOut))},
        {.caption = "Vrsta", .name = "Ctlblgdoctype"}};
    TextField number{blgprom.docrefnum, {.caption = "broj"}};
    TextField date{blgprom.docdate, {.caption = "Datum", .toolTip = "Obavezan podatak - datum podnošenja deklaracije"}};
    TextField time{blgprom.doctime,
                   {.caption = "Vrijeme",
                    .toolTip = "Obavezan podatak - datum podnošenja deklaracije",
                    .mask = "99:99:99",
                    .maxLength = 8}};
    TextField place{blgprom.docplace,
                    {.caption = "Mjesto", .toolTip = "Obavezan podatak - mjesto podnošenja deklaracije"}};
    TextField cashDesk{blgprom.blgcode, {.caption = "Blagajna:", .mask = "XXXX"}};
    // Read-only because it follows the chosen desk; it is still bound to a column of the voucher.
    TextField cashDeskName{blgprom.blgname, {.caption = "", .name = "fldname", .readOnly = true}};
    TextField amount{blgprom.amount, {.caption = "Iznos:", .name = "fldamount"}};
    TextField currency{blgprom.cid_val, {.caption = "Valuta", .name = "fldcid_val", .mask = "XXX", .format = "!"}};
    TextField currencyName{blgprom.kid_val, {.caption = "", .name = "fldkid_val"}};
    EditField customer{blgprom.customertxt, {.caption = "", .lines = 3}};
    EditField reason{blgprom.reasontxt, {.caption = "", .lines = 4}};
};

} // namespace vestar
