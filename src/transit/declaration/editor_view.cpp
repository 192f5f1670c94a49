#include "transit/declaration/editor_view.h"

#include "platform/cursor/cursor.h"

namespace vestar {
namespace {

void repeatIn(Field& source, Field& target) {
    source.updateRuledObjects = [&source, &target](const Record&) {
        target.setValue(source.value());
        source.setUpdatedStatus(false, &source); // or merely passing through it would repeat it again
    };
}

} // namespace

DeclarationView::DeclarationView() {
    guarantees.setTitle("52. " + guarantees.title());
    pages.addPages({basicPage(), otherPage(), securityPage()});
    pages.addPage(Page{"pgitem", "Imenovanja", items}).onActivate = [this] { itemsPageActivated(); };
    setContent(pages);
    repeatIn(departureVehicle.fldId, borderVehicle.fldId);
    repeatIn(departureVehicle.fldNat, borderVehicle.fldNat);
}

Page DeclarationView::basicPage() {
    const Box consignment{"Pošiljka", Form{dispatchCountry, destinationCountry, loadingPlace, authorisedConsignee},
                          Row{itemCount, packageCount, grossMass}};
    const Box transport{"Prijevoz", Form{departureVehicle, borderVehicle, borderMode, inlandMode}, containerised};
    const Box offices{"Carinarnice", Form{departureOffice, destinationOffice}};
    return Page{"pghead",
                "Osnovni podaci",
                Row{type, security, lrn, mrn, date, place},
                Row{consignor, consignee},
                Row{consignment, transport},
                Row{Column{offices, guarantees, seals}, transitOffices}};
}

Page DeclarationView::otherPage() {
    return Page{"pgostalo", "Ostali podaci",
                Row{principal, Column{Row{carnetHolder, authorisedLocation}, controlResult}}, Row{carrier, driver},
                Stretch{}};
}

Page DeclarationView::securityPage() {
    return Page{
        "pgheadsec", "Sigurnosni podaci", Row{securityConsignor, securityConsignee},
        Row{Form{circumstances, paymentMethod, commercialReference, conveyanceReference, unloadingPlace}, itinerary}};
}

/// A stored declaration goes straight to its item's form when there is nothing to choose from.
void DeclarationView::itemsPageActivated() {
    const Cursor* head = findCursor(gdhead.cursorAlias());
    const Cursor* rows = findCursor(gditem.cursorAlias());
    if (head && rows && head->state() != RowState::New && (rows->count() == 1 || rows->state() == RowState::New))
        items.showForm();
    else if (items.currentWidget() == items.listPage())
        items.grid1.setFocus();
}

} // namespace vestar
