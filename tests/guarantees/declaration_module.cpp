/*
 * Supplies a small declaration module for tests: one table, one form that places the controls, and
 * an office that registers both. The factory ties the head row and its embedded lines to the form,
 * and installDeclarations makes it known under "declarations", the name that start opens. The
 * controls and the sources refer to the columns of the one shared head object, so a column must be
 * the same in both places for typed data to reach the stored row.
 */
#include "guarantees/declaration_module.h"

#include "app/screens.h"
#include "data/database/db.h"
#include "guarantees/declaration_controls.h"
#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"
#include "tariff/calculator/calculation_row.h"

namespace vestar {

// The extern declaration in the header gives this const object external linkage, so every test
// file uses the same columns.
const Declarations head;

namespace {

// Found packages need a layout apart from gditempackages, because both package grids stand in one
// form and each has its own source.
const PackagesLayout foundPackages{"foundpackages"};

struct DeclarationView : EditorView {
    TextField lrn{head.locrefnum, ctl::locRefNum};
    ComboField type{head.typeofdecl, ctl::declarationTypes, ctl::typeOfDecl};
    ComboField payment{head.trchgmethpay, ctl::paymentMethods, ctl::trChgMethPay};
    NamedCode office{head.office, head.officename, ctl::depCustOff};
    NamedCode country{head.country, head.countryname, ctl::ctyDest};
    NamedCode mode{head.mode, head.modename, ctl::brdTransMode};
    VehicleFields vehicle{head.idtrm, head.nattrm, ctl::trmDep};
    SealsGroup seals{head.sealsnum, head.sealsid};
    ControlResultGroup result{head.ctrlrescode, head.ctrlresdatelimit};
    GuaranteeGroup guarantees{head.gua1, head.gua2, head.totalgoodsvalue};
    CountriesGrid itinerary;
    TransitOfficesGrid offices;

    CalculationGroup calculation{head.goodsvalue, head.izndav, head.sensqty};
    PackagesGrid packages;
    ProducedDocumentsGrid documents;
    PreviousDocumentsGrid previous;
    SpecialMentionsGrid mentions;

    // Must stay declared before status, which is constructed with it; members are initialised in
    // the order of their declaration.
    UnloadingRemarksGroup remarks{head};
    UnloadingStatusField status{head.shpstatcode, remarks};
    PackagesGrid found{foundPackages, growing(ctl::packagesGrid, "found")};
    IncidentGroup incident{head};
    TranshipmentGroup transhipment{head};

    DeclarationView() {
        // The layout only arranges members that are already constructed. Tests open pages by the
        // first name, such as "pgitem", not by the title.
        setContent(
            Tabs{Page{"pghead", "Zaglavlje",
                      Row{Column{Form{lrn, type, payment, office, country, mode, vehicle}, guarantees, seals, result},
                          Column{offices, itinerary}}},
                 Page{"pgitem", "Stavka", Row{packages, documents}, calculation, Row{previous, mentions}},
                 Page{"pgunl", "Istovar", status, Row{remarks, found}, Row{incident, transhipment}}});
    }
};

struct DeclarationFactory : StandardFactory {
    DeclarationFactory() : StandardFactory(head, "Deklaracije") {
        // Each embedded source keeps its lines in a Memo column of head, so the lines need no
        // tables of their own and head is the only table registered below. The found packages
        // differ from the others: they start from 0 and do not allow adding.
        setDocument({tableSource(head),
                     embeddedSource(gditemguaamtcalc, head.calculation, 10, filled(gditemguaamtcalc.fakvrido)),
                     embeddedSource(gditempackages, head.packages, 2, filled(gditempackages.packageskind)),
                     embeddedSource(gditemproddoccert, head.documents, 2, filled(gditemproddoccert.doctype)),
                     embeddedSource(gditemprevadmref, head.previous, 2, filled(gditemprevadmref.doctype)),
                     embeddedSource(gditemspecment, head.mentions, 2, filled(gditemspecment.addinfocode)),
                     embeddedSource(gdheaditinerary, head.itinerary, 2, filled(gdheaditinerary.ctycode)),
                     embeddedSource(gdheadtrcustoff, head.offices, 2, filled(gdheadtrcustoff.custoffrefnum)),
                     embeddedSource(foundPackages, head.found, 0, filled(foundPackages.packageskind)).withoutAdd()});
        editor().shownIn<DeclarationView>();
    }
};

void installDeclarations(Registry& registry) {
    registry.addTables({&head});
    registry.addFactory<DeclarationFactory>("declarations");
}

} // namespace

// The office is constructed with the module before the body runs, so the database is there for the
// inserts. The holder of "EURO" contains an apostrophe, which puts a quote character into the data
// that lookups meet.
DeclarationOffice::DeclarationOffice() : office({.module = installDeclarations}) {
    const QString guarantees[][5] = {
        {"KUNA", "K111", "1", "", "HR1"}, {"EURO", "E222", "0", "EUR", "HR'2"}, {"DRUGI", "D333", "2", "HRK", "HR3"}};
    for (const auto& [grn, code, type, currency, holder] : guarantees)
        insertRow(db(), gua,
                  {{gua.refnum, grn},
                   {gua.acccode, code},
                   {gua.type, type},
                   {gua.refamtcurr, currency},
                   {gua.owner.tin, holder}});
    insertRow(db(), carine, {{carine.offcode, "SI006044"}, {carine.tekst, "Koper"}});
    insertRow(db(), carine, {{carine.offcode, "HR040126"}, {carine.tekst, "Pula"}});
}

Screen DeclarationOffice::start() {
    return office.openComponent("viewer", "declarations").press("cmdnew");
}

Record DeclarationOffice::save(const Screen& editor) {
    editor.key("Ctrl+S");
    // Gives the last row as the table is read, so a test that stores several documents gets only
    // that one. With no row stored there is no last one to take, hence the empty Record.
    const auto stored = select(head).rows(db());
    return stored.isEmpty() ? Record() : stored.last();
}

} // namespace vestar
