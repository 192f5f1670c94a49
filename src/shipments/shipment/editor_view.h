/*
 * Declares the fields of the shipment editor and binds each to a column: the header's to
 * `zbpos_z`, the consignment's to `pojpos_z`. `ShipmentView` owns one `ConsignmentForm`, which it
 * shows directly or lends to `ConsignmentItems`, so code that works on consignment fields finds
 * them in the same place for every kind. Members are constructed in the order of declaration, and
 * that order matters in `ShipmentView`, whose later members refer to earlier ones.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "app/editor/item_frame.h"
#include "master/customs_offices/office_field.h"
#include "master/partners/trader_block.h"
#include "shipments/shipment/tables.h"

namespace vestar {

struct ShipmentKind;

/// The parties, goods and charges of one consignment.
struct ConsignmentForm : Container {
    // The kind is used during construction to choose the layout and is not kept, so the form
    // cannot be switched to another kind afterwards.
    explicit ConsignmentForm(const ShipmentKind& kind);

    // Can be typed only in a consolidated shipment; a single one's consignment takes the number of
    // its header when it is saved.
    TextField id{pojpos_z.id_pojpos};
    PartnerIdField importer{pojpos_z.id_uvoz, "Uvoznik"};
    PartnerIdField user{pojpos_z.id_koris, "Korisnik"};
    PartnerIdField forwarder{pojpos_z.id_otpr, "Otpremnik"};
    PartnerIdField sender{pojpos_z.id_posilj, "Pošiljalac"};
    PartnerIdField foreignForwarder{pojpos_z.id_inootpr, "Ino otpremnik"};
    TextField foreignPosition{pojpos_z.inosped_pozicija};
    CustomsOfficeField clearanceOffice{pojpos_z.id_ci_carin, pojpos_z.tx_ci_carin, "CI carinjenja:"};

    // "Podaci o robi"
    EditField goods{pojpos_z.opirobe, {.lines = 3}};
    EditField packaging{pojpos_z.opikoleta, {.lines = 2}};
    EditField marks{pojpos_z.signo, {.lines = 2}};
    EditField remark{pojpos_z.napomena, {.lines = 2}};
    EditField documents{pojpos_z.popr_dok, {.lines = 2}};
    TextField terms{pojpos_z.id_parit, {.caption = "Paritet", .format = "!"}};
    TextField termsText{pojpos_z.opiparit, {.caption = "", .mask = QString(20, u'X')}};
    // The arrived packages and mass, which `consignmentTotals()` adds up into the header's
    // `pristiglo_koleta` and `pristiglo_brutto`.
    TextField packages{pojpos_z.brkoleta, {.mask = "999999"}};
    TextField mass{pojpos_z.brutto, {.mask = "99,999,999.99"}};
    // The figures to unload are columns of their own and may differ from the arrived ones; their
    // sums become the header's `sklbrkol` and `sklbrutto`.
    TextField packagesToUnload{pojpos_z.sklbrkol, {.mask = "999999"}};
    TextField massToUnload{pojpos_z.sklbrutto, {.mask = "99,999,999.99"}};
    TextField volume{pojpos_z.volumen};
    TextField loadingMetres{pojpos_z.lade_m};
    TextField chargedMass{pojpos_z.obr_kg};
    CheckField adr{pojpos_z.adr};
    Grid values{pojpos_zfakvripos,
                {.caption = "Vrijednost", .name = "ctlfakvripos", .rows = 4, .localNavigation = true}};

    // "Obračun troškova"
    Grid charges{pojpos_zobracun, {.caption = "Troškovi", .name = "ctlobracun", .localNavigation = true}};
    TextField scheme{pojpos_z.id_schobr};

private:
    // Also sets whether `adr` is visible, which depends on the kind.
    Page goodsPage(const ShipmentKind& kind);
    Page chargesPage(const ShipmentKind& kind);
};

/// A consolidated shipment's consignments: their list, and the form of the current one.
struct ConsignmentItems : ItemFrame {
    explicit ConsignmentItems(ConsignmentForm& form);
};

/// A shipment of any kind: its header, and its consignments on the page "pgitem".
struct ShipmentView : EditorView {
    // `kind` must point to a kind that outlives the view; null is not allowed.
    explicit ShipmentView(const ShipmentKind* kind);

    // "Osnovni podaci"
    PartnerIdField partner{zbpos_z.inosped_id, "Partner"};
    TextField partnerPosition{zbpos_z.inosped_pozicija};
    TextField ownPosition{zbpos_z.pozicija};
    PartnerIdField carrier{zbpos_z.prev_id, "Prijevoznik"};
    PartnerIdField borderForwarder{zbpos_z.grsped_id, "Otpremnik na granici"};
    TextField vehicleKind{zbpos_z.vozilo_vrsta_id};
    TextField vehicle{zbpos_z.vozilo_regbr};
    TextField trailer{zbpos_z.vozilo_regbr_prik, {.caption = ""}};
    TextField driver{zbpos_z.vozac_id};
    CustomsOfficeField borderOffice{zbpos_z.ci_granica_id, zbpos_z.ci_granica_tx, "CI granična"};
    TextField borderDate{zbpos_z.ci_gr_datum};
    TextField borderReference{zbpos_z.ci_gr_kontbr};
    CustomsOfficeField declarationOffice{zbpos_z.ci_prijave_id, zbpos_z.ci_prijave_tx, "CI prijava"};
    TextField declarationDate{zbpos_z.ci_pr_datum};
    TextField declarationReference{zbpos_z.ci_pr_kontbr};
    TextField transitDocument{zbpos_z.oznaka_provoznog_dokumenta};
    TextField transitDocumentKind{zbpos_z.vrsta_provoznog_dokumenta};
    TextField date{zbpos_z.datum_izrade};
    TextField place{zbpos_z.docplace, {.toolTip = "Obavezan podatak - mjesto podnošenja deklaracije"}};
    TextField number{zbpos_z.zbirpos_id};
    TextField issuer{zbpos_z.issuerrep};

    // The declared figures are independent of the consignments: `consignmentTotals()` does not
    // touch them, so they can differ from the arrived ones below.
    TextField declaredCount{zbpos_z.prijavljeno_posiljki, {.mask = "999999"}};
    TextField declaredMass{zbpos_z.prijavljeno_brutto, {.mask = "99,999,999.99"}};
    TextField declaredPackages{zbpos_z.prijavljeno_koleta, {.mask = "999999"}};
    // The number of consignments, not a sum of a column. Two consignments with 10 and 15 packages
    // give 2 here and 25 in `arrivedPackages`.
    TextField arrivedCount{zbpos_z.pristiglo_posiljki, {.mask = "999999"}};
    TextField arrivedMass{zbpos_z.pristiglo_brutto, {.mask = "99,999,999.99"}};
    TextField arrivedPackages{zbpos_z.pristiglo_koleta, {.mask = "999999"}};
    TextField storedMass{zbpos_z.sklbrutto, {.mask = "99,999,999.99"}};
    TextField storedPackages{zbpos_z.sklbrkol, {.mask = "999999"}};

    // "Pošiljke": a single shipment's one consignment, or the list of a consolidated one's
    ConsignmentForm consignment;
    // Holds a value only for consolidated kinds. Declared after `consignment`, whose form it is
    // given, so that it is destroyed first.
    std::optional<ConsignmentItems> items;

    PageFrame pages;

    // Bound last of the data members, so no initialiser of a member above may read it.
    const ShipmentKind& kind;

private:
    Page basicPage();
};

} // namespace vestar
