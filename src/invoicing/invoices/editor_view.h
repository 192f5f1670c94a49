#pragma once

#include "app/editor/editor_view.h"
#include "app/editor/item_frame.h"
#include "invoicing/invoices/tables.h"
#include "master/drivers/driver_block.h"
#include "master/partners/trader_block.h"

namespace vestar {

/// The form of the current line of an invoice. Whatever amount the operator types, the others follow, so that its
/// gross is always its net plus its tax; a service picked by its code fills the line.
struct InvoiceLineForm : Container {
    InvoiceLineForm();

    TextField sifra{invitem.amounts.sifra, {.toolTip = "Šifra usluge"}};
    TextField tekst{invitem.amounts.tekst, {.width = 50}};
    TextField iznbp{invitem.amounts.iznbp};
    TextField porStopa{invitem.amounts.por_stopa, {.caption = "Stopa (%)"}};
    TextField iznpor{invitem.amounts.iznpor};
    TextField iznos{invitem.amounts.iznos};
    TextField blgcode{invitem.amounts.blgcode};
    TextField sifpri{invitem.amounts.sifpri};
    ComboField knjfaktpoz;
    CheckField mustbepayed{invitem.amounts.mustbepayed};
};

/// An invoice: its customer, driver and transport on the first page, who issued it and when, its cash desks, source
/// declaration, fiscal codes, reversal and lock on the second; below them its lines and totals. `withDeclaration`
/// adds a page with the declaration's parties and goods.
struct InvoiceView : EditorView {
    explicit InvoiceView(bool withDeclaration = false);

    // The first page
    ComboField doctype;
    TextField invtype{invhead.invtype, {.caption = "", .name = "fldinvtype", .readOnly = true, .tabStop = false}};
    TextField docrefnum{invhead.docrefnum};
    TraderBlock customer{invhead.customer, {"Komitent"}};
    DriverBlock driver{invhead.driver};
    TextField transMeanCode{invhead.source.brdtransmeancode, {.mask = "XX"}};
    TextField transMeanName{invhead.source.brdtransmeanname, {.caption = "", .readOnly = true, .tabStop = false}};
    TextField vehicle{invhead.source.idtrmcrossbrd};
    TextField currcode{invhead.cid_val, {.name = "fldcurrcode", .readOnly = true, .tabStop = false}};
    TextField currname{invhead.kid_val, {.caption = "", .name = "fldcurrname", .readOnly = true, .tabStop = false}};
    ComboField fispaycode;

    // "Ostalo"
    TraderBlock issuer{invhead.issuer, {"Izdavatelj"}};
    TextField docdate{invhead.docdate, {.toolTip = "Obavezan podatak - datum podnošenja deklaracije"}};
    TextField doctime{invhead.doctime, {.mask = "99:99:99"}};
    TextField duedays{invhead.duedays, {.caption = "Dospijeće (dana/datum):", .mask = "999"}};
    TextField duedate{invhead.duedate, {.caption = ""}};
    TextField fltgroup{invhead.fltgroup};
    TextField blgcode{invhead.blgcode};
    TextField storblgcode{invhead.storblgcode};

    // Below the pages
    TextField totalNet{invhead.totals.totalnettoamount, {.readOnly = true, .tabStop = false}};
    TextField totalTax{invhead.totals.totaltaxamount, {.readOnly = true, .tabStop = false}};
    TextField total{invhead.totals.totalamount, {.readOnly = true, .tabStop = false}};
    InvoiceLineForm line;
    ItemFrame items;

    PageFrame pages{"pgframe1"};

private:
    Page firstPage();
    Page otherPage();
    Page declarationPage();
};

/// An invoice on one panel: where and when it was made out, its customer and issuer, its number and its totals.
struct InvoicePanelView : EditorView {
    InvoicePanelView();

    TextField docplace{invhead.docplace, {.toolTip = "Obavezan podatak - mjesto podnošenja deklaracije"}};
    TextField docdate{invhead.docdate, {.toolTip = "Obavezan podatak - datum podnošenja deklaracije"}};
    TraderBlock customer{invhead.customer, {"Komitent"}};
    TraderBlock issuer{invhead.issuer, {"Izdavatelj"}};
    TextField docrefnum{invhead.docrefnum, {.caption = "Račun br.:"}};
    TextField totalNet{invhead.totals.totalnettoamount, {.caption = "Ukupno bez PDV-a:"}};
    TextField total{invhead.totals.totalamount, {.caption = "Ukupno:"}};
    TextField totalTax{invhead.totals.totaltaxamount, {.caption = "PDV:"}};
};

/// The kinds of invoice, by their description.
QList<Choice> invoiceTypeChoices();

} // namespace vestar
