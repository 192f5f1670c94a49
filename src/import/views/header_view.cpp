/*
 * Lays out the import declaration from fields that the view holds as members. The constructor
 * takes the three header pages from builder functions, then adds the frames of the invoice lines
 * and of the items as pages of their own. The builders create no fields: what a field is bound to
 * is decided where it is declared, and a field that no builder places appears on no page.
 */
#include "import/views/header_view.h"

namespace vestar {

ImportHeaderView::ImportHeaderView() {
    seals.setTitle("Carinske oznake (plombe)");
    pages.addPages({basicPage(), otherPage(), mentionsPage()});
    // Activating the page hands its frame the header table that the lines belong to. The callback
    // captures this, so the view must stay at one address for as long as pages can call it; the
    // items page below works the same way.
    pages.addPage(Page{"pginvoice", "Faktura", invoice}).onActivate = [this] { invoice.pageActivated(aisgdhead); };
    pages.addPage(Page{"pgitem", "Imenovanja", items}).onActivate = [this] { items.pageActivated(aisgdhead); };
    setContent(pages);
    arrivalVehicle.carryInto(borderVehicle);
}

// In the order of the boxes of the paper form, in three columns, the procedure, guarantee and payment under them. The
// third column puts its captions above its fields, so that the page fits a screen 1280 wide.
Page ImportHeaderView::basicPage() {
    return Page{"pghead",
                "Osnovni podaci",
                Row{type, lrn, ourReference, Stretch{}},
                Row{Column{exporter, exporterAeo, consignee, consigneeAeo, declarant, declarantAeo, representation},
                    Column{Form{itemCount, packageCount, commercialReference, dispatchCountry, destinationCountry,
                                containerised, deliveryTerms, deliveryPlace, deliveryPlaceName, currency, goodsValue,
                                exchangeRate, grossMass, netMass, transaction}},
                    Column{borderMode, inlandMode, entryOffice, importOffice, placeOfGoods, origin, arrivalVehicle,
                           borderVehicle},
                    Stretch{}},
                Row{procedure, guarantee, Stretch{}},
                Row{payment, deferredPayment, valuation, Stretch{}},
                Stretch{}};
}

Page ImportHeaderView::otherPage() {
    // One row for each of the two warehouses: type, identifier, country.
    const Box warehouses{"Skladište", Form{Row{warehouseType1, warehouse1, warehouseCountry1},
                                           Row{warehouseType2, warehouse2, warehouseCountry2}}};
    return Page{
        "pgostalo", "Ostali podaci",
        Row{Column{principal, Form{representative}},
            Column{Form{authorisedLocation, agreedLocationCode, agreedLocation, otherCustomsPlace}, warehouses, seals},
            Column{Form{date, place, mrn, goodsSubmitted}}},
        Row{previousDocuments, producedDocuments, packages}};
}

Page ImportHeaderView::mentionsPage() {
    // The discount and the charge in the last box are columns of aisgdhead, while the costs and
    // the six indicators above them belong to aisgdheadspecmentval.
    return Page{
        "pgspecment", "Posebne napomene",
        Box{"44/1. Posebne napomene - vrijednosti", costs.layOut(),
            Row{Column{relatedParties, priceInfluenced}, Column{restrictions, conditions},
                Column{royalties, proceeds}}},
        Row{otherMentions, participants},
        Box{"Vrijednosti koje utječu na fakturnu vrijednost robe", Row{Form{discount}, Form{charge}, Stretch{}}}};
}

} // namespace vestar
