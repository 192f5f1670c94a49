/*
 * Lays out the declaration's form: three tabs for the header, the source invoices and the items,
 * the last being a list with an edit form of its own. The fields are members declared with their
 * columns and captions; the constructors here arrange them and add what depends on the clock or on
 * another cursor, namely the choice of years and the strictness of the tariff code. The invoice
 * buttons send task names that the editor handles.
 */
#include "intrastat/declaration/editor_view.h"

#include "platform/environment/clock.h"

namespace vestar {
namespace {

// Delete and reload are offered on the list alone; save, revert, stepping between items and the
// item check belong to the edit form. The info command is on both.
ItemFrameOptions itemOptions() {
    return {.name = "items",
            .editCaption = "Unos/ispravak",
            .saveItemFirst = "Snimite stavku !",
            .listOpenWhileChanged = true,
            .listCommands = {"cmditemnew", "cmditemedit", "|", "cmditemdelete", "|", "cmditemreload", "cmdinfo"},
            .editCommands = {"cmditemnew", "|", "cmditemsave", "cmditemrevert", "|", "cmditemfirst", "cmditemprev",
                             "cmditemnext", "cmditemlast", "|", "cmdinfo", "cmdvalidateitem"}};
}

/// A code of a year already closed may have left the tariff since, so it need not be in it any more.
bool isClosedYear(const QString& year) {
    // toInt() gives 0 for an empty or non-numeric year, which the lower bound turns into "not
    // closed". With a clock in 2024, "2023" is closed, while "2024" and "" are not, so their codes
    // must be in the tariff.
    const int number = year.trimmed().toInt();
    return number >= 2000 && number < today().year();
}

} // namespace

QList<Choice> declarationYears() {
    QList<Choice> years;
    // The current year is included, so in 2015 the list is 2013, 2014, 2015. A clock set before
    // 2013 gives an empty list.
    for (int year = 2013; year <= today().year(); ++year)
        years << Choice(QString::number(year), QString::number(year));
    return years;
}

IntrastatItems::IntrastatItems() : ItemFrame(institem, itemOptions()) {
    // The first argument gives the columns of the list, the second the form for one item. The two
    // value columns carry the same mask as their fields, so list and form show amounts alike.
    setPages({institem.itemnum, institem.cn8code, institem.goodsdesc, institem.ctydispexpcode, institem.ctyorigcode,
              institem.transactcode, institem.transmodecode, institem.dlvtermcode, institem.dlvplacecode,
              institem.nettomass, institem.cn8meacode, institem.cn8quantity,
              GridColumn(institem.goodsinvvalue).masked(itemValueMask),
              GridColumn(institem.goodsstatvalue).masked(itemValueMask)},
             Row{Column{Form{number, commodityCode}, description, partnerCountry, origin},
                 Column{Form{transaction, transportMode, deliveryTerms, deliveryPlace}},
                 Column{Form{netMass, quantity, unit, invoicedValue, statisticalValue}}});
    netMass.setToolTip("Obavezan podatak  - neto masa ");
    origin.fldValue.setToolTip("Obavezan podatak - zemlja podrijetla");
    // An item's partner country is its own, never the header's.
    partnerCountry.fldValue.setToolTip({});
    // The rule is set anew each time the field is entered, since the header's year can change
    // after the form is built. Without a header row the code must be in the lookup.
    commodityCode.onEnter = [this] {
        const Cursor* head = findCursor(insthead.cursorAlias());
        commodityCode.rules().mustBeInLookup = !(head && head->hasRow() && isClosedYear((*head)[insthead.refperyear]));
    };
}

// These two members are set here because the header file gives them no initialiser. The buttons
// get names of their own, and their tasks are the ones the editor registers for source invoices.
IntrastatView::IntrastatView()
    : year(insthead.refperyear, declarationYears(), {.caption = ""}),
      invoiceBar({Command("cmdnew").named("cmdinvnew").sending("INVOICE_NEW"),
                  Command("cmdedit").named("cmdinvedit").sending("INVOICE_EDIT")}) {
    const InstInvHead& i = instinvhead;
    invoices.setColumns({GridColumn::recordNumber(), i.docrefnum, i.customer.name, i.totalamount, i.totalexpfrnamt,
                         i.totalexpdomamt, i.cid_val, i.docdate, i.issuer.name, i.ctydestcode, i.ctydispexpcode,
                         i.dlvtermcode, i.dlvplacecode, i.transactcode, i.transmeancode, i.totalnettoamount,
                         i.totalnumitems});
    for (TraderBlock* block : {&principal, &psiParty}) {
        block->setToolTip("Ako se koriste polja adresa, sva polja osim naziva zemlje moraju biti popunjena");
        block->fldTin.setToolTip("EORI broj - identifikator gospodarstvenika sastoji se od šifre države i 11 "
                                 "zanmenkaste oznake (OIB) ");
    }
    // The layout is set in the constructor's body, when all the members it refers to have been
    // constructed.
    setContent(Tabs{Page{"pghead", "Osnovni podaci",
                         Row{Column{psiParty, principal},
                             Column{Form{number, date, place, registration, type, flow, Row{month, year}},
                                    Form{itemCount, totalNetMass, totalInvoicedValue, totalStatisticalValue}}}},
                    Page{"pginvoice", "Računi", Column{invoiceBar, invoices}}, Page{"pgitem", "Stavke", items}});
}

} // namespace vestar
