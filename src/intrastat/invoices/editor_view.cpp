#include "intrastat/invoices/editor_view.h"

#include "framework/context/app.h"
#include "master/articles/article_view.h"
#include "platform/environment/clock.h"

namespace vestar {
namespace {

ItemFrameOptions lineOptions() {
    return {.name = "lines", .saveItemFirst = "Snimite stavku !", .itemAfterPlainTask = true};
}

/// A code of a year already closed may have left the tariff, so it need not be in it any more.
bool isOfClosedYear(const Value& date) {
    if (date.isNull() || isEmpty(date))
        return false;
    const int year = date.date().year();
    return year >= 2000 && year < today().year();
}

} // namespace

SourceInvoiceLines::SourceInvoiceLines() : ItemFrame(instinvitem, lineOptions()) {
    setPages(
        {instinvitem.itemnum, instinvitem.goodscode, instinvitem.commodcode, instinvitem.goodsdesc,
         instinvitem.goodscn8quantity, instinvitem.cn8meacode, instinvitem.nettomass, instinvitem.nettoamount,
         instinvitem.discountamount, instinvitem.chargeamount, instinvitem.amount, instinvitem.ctyorigcode,
         instinvitem.expfrnamt, instinvitem.expdomamt},
        // The expenses, each with its currency, stand under the quantities, so that the amounts beside them leave the
        // form within a screen 1280 wide.
        Row{Column{Form{number, goodsCode}, description, origin},
            Column{Form{commodityCode, Row{quantity, unit},
                        Row{supplementaryQuantity, supplementaryUnit, supplementaryFactor}, Row{netMass, massFactor},
                        Row{foreignExpenses, foreignCurrency}, Row{domesticExpenses, domesticCurrency}}},
            Column{Form{invoicedAmount, discount, charge, amount}}});
    origin.fldValue.setToolTip("Obavezan podatak - zemlja podrijetla");
    commodityCode.onEnter = [this] {
        const Cursor* head = findCursor(instinvhead.cursorAlias());
        commodityCode.rules().mustBeInLookup =
            !(head && head->hasRow() && isOfClosedYear((*head)[instinvhead.docdate]));
    };
    // Until a rule has worked them out.
    massFactor.setVisible(false);
    supplementaryFactor.setVisible(false);
}

SourceInvoiceView::SourceInvoiceView() {
    catalogue.setItems(catalogueChoices());
    destination.fldValue.setToolTip("Obavezan podatak - zemlja odredišta");
    // The code list gives the name, which the operator may still put in other words.
    transport.fldName.setEditable(true);
    const Item document = Form{number, date, place, Row{catalogue}};
    const Item trade =
        Form{destination,   dispatch,
             transaction,   Labelled{"Podaci o prijevozu", transport.fldValue, transport.fldName, vehicle},
             deliveryTerms, deliveryPlace};
    const Item totals = Form{currency,
                             totalValue,
                             totalDiscount,
                             totalCharge,
                             total,
                             Row{foreignExpenses, foreignCurrency},
                             Row{domesticExpenses, domesticCurrency},
                             lineCount,
                             totalNetMass};
    // The parties stand one under the other, and the invoice's data under them, so that the page fits a screen 1280
    // wide.
    setContent(Tabs{Page{"pghead", "Osnovno",
                         Row{Column{customer, issuer, Form{issuerOib}, document}, Column{trade, totals}, Stretch{}}},
                    Page{"pgitem", "Stavke", lines}});
}

} // namespace vestar
