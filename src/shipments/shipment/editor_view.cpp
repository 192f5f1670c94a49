/*
 * Builds the editor's pages for the kind of shipment it is given. The view first constructs the
 * consignment form, then adds the page "pgitem", which holds either that form itself (single
 * kinds) or a list frame around the same form (consolidated kinds). The kind also decides
 * captions, which fields are visible and whether a consignment's number can be typed, while the
 * columns behind the fields stay the same.
 */
#include "shipments/shipment/editor_view.h"

#include "shipments/shipment/kinds.h"

namespace vestar {

ConsignmentForm::ConsignmentForm(const ShipmentKind& kind) : Container("consignment") {
    values.setColumns({GridColumn::editable(pojpos_zfakvripos.cid_val, {.mask = "XXX", .format = "!"})
                           .titled("Valuta")
                           .pixelsWide(33),
                       GridColumn::editable(pojpos_zfakvripos.fakvri, {.mask = "999999999.99", .format = "Z"})
                           .titled("Iznos")
                           .pixelsWide(96)});
    charges.setColumns({GridColumn::editable(pojpos_zobracun.sifra).titled("Šifra").pixelsWide(292),
                        GridColumn::editable(pojpos_zobracun.iznbp, {.mask = "999999999.99", .format = "Z"})
                            .titled("Usluga")
                            .pixelsWide(96),
                        GridColumn::editable(pojpos_zobracun.tip_stranke).titled("TipStranke").pixelsWide(82),
                        GridColumn::editable(pojpos_zobracun.ozn_ugo).titled("Ugovor").pixelsWide(152),
                        GridColumn::editable(pojpos_zobracun.iznfix).titled("Fiksno").pixelsWide(103)});
    const Item parties = Row{Form{sender, user, foreignForwarder, Labelled{"Pozicija", foreignPosition}},
                             Form{importer, forwarder, clearanceOffice, id}};
    setContent(Column{parties, Tabs{goodsPage(kind), chargesPage(kind)}});
    // A single shipment's consignment bears its header's number.
    id.setEditable(!kind.isSingle());
}

Page ConsignmentForm::goodsPage(const ShipmentKind& kind) {
    // Building the page also settles this field's visibility. Of the four kinds only the
    // consolidated dispatch passes both tests; the others keep the field in the layout, hidden.
    adr.setVisible(kind.isDispatch() && !kind.isSingle());
    return Page{"pgroba", "Podaci o robi", Row{Column{goods, packaging, marks}, Column{remark, documents, values}},
                Row{Box{"Pristiglo", Row{packages, mass}}, Box{"Istovariti", Row{packagesToUnload, massToUnload}},
                    Form{Labelled{"Paritet", terms, termsText}, volume}, Form{loadingMetres, chargedMass, adr}}};
}

Page ConsignmentForm::chargesPage(const ShipmentKind& kind) {
    return Page{"pgcalc", kind.isSingle() ? "Obračun" : "Obračun troškova", charges, Form{scheme}};
}

// The form is handed in rather than owned, so it must outlive this frame; the columns given with
// it are those of the consignment list.
ConsignmentItems::ConsignmentItems(ConsignmentForm& form)
    : ItemFrame(pojpos_z, {.name = "consignments", .editCaption = "Unos/ispravak", .listOpenWhileChanged = true}) {
    setPages({pojpos_z.id_pojpos, pojpos_z.id_uvoz, pojpos_z.brkoleta, pojpos_z.brutto, pojpos_z.opirobe, pojpos_z.adr},
             form);
    listBar.add({"|", "cmditemreload"});
}

// `shown` must not be null, and the kind must outlive the view, which keeps a reference to it. The
// consignment form is built from `*shown` because the member `kind` is declared later and is not
// bound yet at that point.
ShipmentView::ShipmentView(const ShipmentKind* shown) : consignment(*shown), kind(*shown) {
    pages.addPages({basicPage(), Page{"pgostalo", "Ostali podaci", Stretch{}}});
    if (kind.isSingle()) {
        pages.addPage(Page{"pgitem", "Pošiljke", consignment});
    } else {
        // Reached for consolidated kinds only; for a single one `items` stays empty and must be
        // tested before use.
        items.emplace(consignment);
        pages.addPage(Page{"pgitem", "Pošiljke", *items});
    }
    setContent(pages);
    driver.setVisible(kind.isDispatch() && !kind.isSingle());
}

// Reads `kind` and the captions of fields, so it may run only once all members are constructed, as
// in the constructor's body.
Page ShipmentView::basicPage() {
    const bool dispatch = kind.isDispatch();
    const Item document = Row{number, date, place, issuer, ownPosition};
    const Item parties = Form{Labelled{partner.caption(), partner, partnerPosition}, borderForwarder, carrier};
    const Item transport = Form{vehicleKind, Labelled{vehicle.caption(), vehicle, trailer}, driver,
                                Labelled{transitDocument.caption(), transitDocumentKind, transitDocument}};
    const Item offices =
        Form{borderOffice, Labelled{"MRN/FRN/Kontrolnik, datum", borderReference, borderDate}, declarationOffice,
             Labelled{"MRN/FRN/Kontrolnik, datum", declarationReference, declarationDate}};
    // Both directions show the same columns under different titles: a dispatch's "Otpremljeno" is
    // stored in the `pristiglo_` columns, just as a receipt's "Pristiglo" is.
    const Item quantities =
        Row{Box{dispatch ? "Odjavljeno" : "Prijavljeno", Row{declaredCount, declaredMass, declaredPackages}},
            Box{dispatch ? "Otpremljeno" : "Pristiglo", Row{arrivedCount, arrivedMass, arrivedPackages}},
            Box{"Skladište", Row{storedMass, storedPackages}}, Stretch{}};
    return Page{"pghead", "Osnovni podaci", document, Row{parties, transport}, offices, quantities};
}

} // namespace vestar
