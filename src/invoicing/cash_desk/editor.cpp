#include "invoicing/cash_desk/editor.h"

namespace vestar {

VoucherView::VoucherView() {
    // The cash desk's currency holds over one typed before it was chosen.
    cashDesk.updateRuledObjects = [this](const Record& desk) {
        if (!desk.has(blgsif.sifra.name))
            return;
        cashDeskName.setValue(desk.value(blgsif.naziv.name));
        currency.setValue(desk.value(blgsif.currcode.name));
        currencyName.setValue(desk.value(blgsif.currname.name));
    };
    // As wide as a voucher needs, not as the window is.
    setContent(Row{
        Column{Row{Form{type, number, Labelled{cashDesk.caption(), cashDesk, cashDeskName}}, Form{date, time, place}},
               Box{"Uplaćeno/Isplaćeno", Form{amount, Labelled{currency.caption(), currency, currencyName}}},
               Box{"Uplatio/Isplaćeno", customer}, Box{"Svrha uplate/isplate", reason}},
        Stretch{}});
}

} // namespace vestar
