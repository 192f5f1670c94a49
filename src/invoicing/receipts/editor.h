/*
 * Declares the two parts of the receipt editor: the lines with their grid and panel, and the view
 * that sets them between the header pages and the totals. The controls are bound to columns of
 * rcphead and rcpitem, so a grid cell and a panel field of the same column show one value of the
 * current row. Changes travel from the lines to the view through a callback, and the view writes
 * the totals into the header.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "controls/fields/edit_field.h"
#include "controls/grid/grid.h"
#include "invoicing/receipts/tables.h"
#include "master/code_lists/code_and_name.h"
#include "master/drivers/driver_block.h"
#include "master/partners/trader_block.h"

namespace vestar {

/// A receipt's lines: the grid in which they are typed, and the panel of the current one with its rate and tax.
/// Whatever changes an amount keeps gross = net + tax.
struct ReceiptLines : Container {
    ReceiptLines();

    // The cells are members of their own, apart from the panel's fields, because the constructor
    // hangs change handlers on them and makes the grid's columns from them.
    TextField cellCode{rcpitem.amounts.sifra, {.name = "ctlrcpitemgrdsifra"}};
    TextField cellText{rcpitem.amounts.tekst, {.name = "ctlrcpitemgrdtekst"}};
    TextField cellNet{rcpitem.amounts.iznbp, {.name = "ctlrcpitemgrdiznbp"}};
    TextField cellGross{rcpitem.amounts.iznos, {.name = "ctlrcpitemgrdiznos"}};
    // Rows that the grid appends itself may lack the link to their receipt;
    // ReceiptModel::beforeSave fills it in.
    Grid grid1{rcpitem, {.name = "grid1", .localNavigation = true, .allowAddNew = true}};

    // Shown for orientation only: the code is typed in the grid, where finding a service fills the
    // line.
    TextField code{rcpitem.amounts.sifra, {.readOnly = true, .tabStop = false}};
    TextField text{rcpitem.amounts.tekst, {.tabStop = false}};
    TextField net{rcpitem.amounts.iznbp, {.tabStop = false}};
    // Has no caption because it shares the labelled row of the tax.
    TextField rate{rcpitem.amounts.por_stopa, {.caption = "", .name = "fldpor_stopa", .tabStop = false}};
    TextField tax{rcpitem.amounts.iznpor, {.tabStop = false}};
    TextField gross{rcpitem.amounts.iznos, {.tabStop = false}};
    TextField cashDesk{rcpitem.amounts.blgcode, {.tabStop = false}};
    TextField attachment{rcpitem.amounts.sifpri, {.tabStop = false}};

    /// After any change of a line's amounts.
    std::function<void()> onAmountsChanged;

private:
    // Runs a rule on the current row, redraws, then raises onAmountsChanged; every handler of an
    // amount goes through it, so that the totals follow.
    void apply(const std::function<Record(const Record&)>& rule);
};

/// The editor of a receipt: the header on two pages, the lines, the totals and the attachments beneath them.
struct ReceiptView : EditorView {
    ReceiptView();

    TraderBlock customer{rcphead.customer, {"Komitent"}, TinRule::CountryAndOib};
    CodeAndName transport{"vrsta prij. sredstva", rcphead.source.brdtransmeancode, rcphead.source.brdtransmeanname,
                          "opis"};
    TextField registration{rcphead.source.idtrmcrossbrd};
    TextField number{rcphead.docrefnum};
    DriverBlock driver{rcphead.driver};
    // A new receipt takes its currency from the receipt type, and it cannot be typed over here.
    TextField currency{rcphead.cid_val, {.name = "fldcurrcode", .mask = "XXX", .readOnly = true}};
    TextField currencyName{rcphead.kid_val, {.caption = "", .name = "fldcurrname", .readOnly = true}};

    TraderBlock issuer{rcphead.issuer, {"Izdavatelj"}, TinRule::CountryAndOib};
    TextField declarant{rcphead.issuer.rep, {.caption = "Deklarant"}};
    TextField lrn{rcphead.source.gdlocrefnum};
    TextField mrn{rcphead.source.gdrefnum};
    TextField serviceDate{rcphead.purchdate};
    TextField place{rcphead.docplace, {.toolTip = "Obavezan podatak - mjesto podnošenja deklaracije"}};
    // A save replaces an empty date, or one before 1950, with today's.
    TextField date{rcphead.docdate, {.toolTip = "Obavezan podatak - datum podnošenja deklaracije"}};
    // The receipt's own cash desk, preset from its type; the one in the lines is set per line from
    // the service.
    TextField cashDesk{rcphead.blgcode, {.caption = "Blagajna:"}};
    TextField voucherType{rcphead.blgdoctype, {.caption = ""}};
    TextField voucherNumber{rcphead.blgdocrefnum, {.caption = ""}};

    ReceiptLines lines;
    // The totals are read-only because they follow from the lines: recalc sets them while typing
    // and the model sums them again before a save.
    TextField totalNet{rcphead.totals.totalnettoamount, {.readOnly = true}};
    TextField totalTax{rcphead.totals.totaltaxamount, {.readOnly = true}};
    TextField total{rcphead.totals.totalamount, {.readOnly = true}};
    EditField attachments{rcphead.prilozi, {.lines = 3}};

private:
    void recalc();
    // Runs when the attachments field is entered, and fills it only while it is blank.
    void composeAttachments();
};

} // namespace vestar
