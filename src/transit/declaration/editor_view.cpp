/*
 * Arranges the fields of the declaration view into its four pages. The fields already exist when
 * the constructor body runs; the three page functions only place them, and the items bring a page
 * of their own.
 */
#include "transit/declaration/editor_view.h"

#include "platform/cursor/cursor.h"

namespace vestar {

DeclarationView::DeclarationView() {
    // Puts the box number in front of the title that the group already has, so this must run just
    // once per view.
    guarantees.setTitle("52. " + guarantees.title());
    pages.addPages({basicPage(), otherPage(), securityPage()});
    // The items are handed the header's table each time their page is activated. The callback
    // holds `this`, so the view must stay at its address while the page can call it.
    pages.addPage(Page{"pgitem", "Imenovanja", items}).onActivate = [this] { items.pageActivated(gdhead); };
    setContent(pages);
    departureVehicle.carryInto(borderVehicle);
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

} // namespace vestar
