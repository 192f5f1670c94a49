#pragma once

#include "guarantees/declared_guarantee.h"
#include "guarantees/layouts.h"
#include "master/customs_offices/tables.h"
#include "master/drivers/tables.h"
#include "tariff/calculator/calculation_row.h"

namespace vestar {

inline constexpr LookupRef transportModeLookup{"TRANSMODE", "sifra", "DEFAULT"};
inline constexpr LookupRef dangerousGoodsLookup{"UNDANGOODS", "goodcode", "DEFAULT"};

/// The options of a column that is empty or holds a code of that list.
constexpr ColumnOptions listed(const char* caption, LookupRef list) {
    return {.caption = caption, .lookup = list, .mustBeInLookup = true};
}

/// A transit declaration at departure. The numbers in the comments are the boxes of the paper form.
struct GdHead : Table {
    GdHead();

    // Numbers and statuses
    Text locrefnum{this, "locrefnum", 22, {.caption = "LRN", .indexed = true}}; ///< given by the first save
    Text movrefnum{this,
                   "movrefnum",
                   21,
                   {.caption = "MRN",
                    .indexed = true,
                    .writtenApart = {WrittenApart::customs, "MOVREFNUM"}}}; ///< given by customs
    Text custstatcode{this,
                      "custstatcode",
                      3,
                      {.caption = "Status",
                       .writtenApart = {WrittenApart::customs, "CUSTSTAT"}}}; ///< the number of the dominant message
    Text finstatcode{this,
                     "finstatcode",
                     3,
                     {.caption = "Naplata",
                      .writtenApart = {WrittenApart::office, "FINSTAT"}}}; ///< "inv" invoiced, "rcp" receipt issued
    Text ourrefnum{this, "ourrefnum", 40, {.caption = "Pozicija"}};        ///< in the outside work-flow service

    // The declaration
    Text typeofdecl{this, "typeofdecl", 9, {.caption = "Vrsta"}}; ///< 1
    Date decldate{this, "decldate", {.caption = "Datum"}};
    Text declplace{this, "declplace", 35, {.caption = "Mjesto"}};
    Text nctsaccdoclngcode{this, "nctsaccdoclngcode", 2, {.caption = "Jezik prateće isprave"}}; ///< blank is "HR"
    Number totalnumitems{this, "totalnumitems", 8, 0, {.caption = "Stavki"}};                   ///< 5
    Number totalnumpackages{this, "totalnumpackages", 8, 0, {.caption = "Pakiranja"}};          ///< 6
    Number totalgrossmass{this, "totalgrossmass", 16, 3, {.caption = "Uk. bto."}};
    Number totalgoodsvalue{this, "totalgoodsvalue", 16, 2, {.caption = "Vrijednost robe (Kn)"}};

    // Parties
    Trader consignor{this, "consignor", "Pošiljatelj"}; ///< 2
    Trader consignee{this, "consignee", "Primatelj"};   ///< 8
    Text authconsigneetin{this, "authconsigneetin", 17, {.caption = "EORI/TIN povl. prim."}};
    Trader principal{this, "principal", "Glavni obveznik"}; ///< 50
    Text principalidhldtir{this, "principalidhldtir", 17, {.caption = "TIN vlasnika TIR karneta"}};
    Text representativename{this, "representativename", 80, {.caption = "Deklarant"}};
    Text representativecompany{this, "representativecompany", 40, {.caption = "Zastupan po:"}};
    Trader carrier{this, "carrier", "Prijevoznik"};
    TransitDriver driver{this};

    // Countries, offices and places
    Text ctydispexpcode{this, "ctydispexpcode", 2, listed("Zemlja otpreme", countryLookup)}; ///< 15
    Text ctydispexpname{this, "ctydispexpname", 40, {.caption = "Naziv zemlje otpreme"}};
    Text ctydestcode{this, "ctydestcode", 2, listed("Zemlja odredišta", countryLookup)}; ///< 17
    Text ctydestname{this, "ctydestname", 40, {.caption = "Naziv zemlje odredišta"}};
    Text depcustoffrefnum{this, "depcustoffrefnum", 8, listed("Otpremna CI", customsOfficeLookup)}; ///< C
    Text depcustoffname{this, "depcustoffname", 40, {.caption = "Otpremna carinarnica"}};
    Text destcustoffrefnum{this, "destcustoffrefnum", 8, listed("Odredišna CI", customsOfficeLookup)}; ///< 53
    Text destcustoffname{this, "destcustoffname", 40, {.caption = "Odredišna carinarnica"}};
    Memo transitcustoff{this, "transitcustoff"}; ///< 51: rows of `gdheadtrcustoff`
    Text placeloadcode{this, "placeloadcode", 17, {.caption = "Šifra mjesta utovara"}};
    Text authlocgoodscode{this, "authlocgoodscode", 35, {.caption = "Šifra odobrenog mjesta robe"}};
    Text agrlocgoodscode{this, "agrlocgoodscode", 17, {.caption = "Šifra dogovorenog mjesta robe"}};
    Text agrlocgoods{this, "agrlocgoods", 35, {.caption = "Dogovoreno mjesto robe"}};
    Text custsubplace{this, "custsubplace", 17, {.caption = "Drugo carinsko mjesto"}};

    // Transport and control
    Text idtrmdep{this, "idtrmdep", 27, {.caption = "Vozilo u polasku"}}; ///< 18
    Text nattrmdep{this, "nattrmdep", 2, listed("Nacionalnost u polasku", countryLookup)};
    Logical containerisedind{this, "containerisedind", {.caption = "Kontejner"}}; ///< 19
    Text idtrmcrossbrd{this, "idtrmcrossbrd", 27, {.caption = "Vozilo"}};         ///< 21
    Text nattrmcrossbrd{this, "nattrmcrossbrd", 2, listed("Nacionalnost na granici", countryLookup)};
    Text typetrmcrossbrd{this, "typetrmcrossbrd", 2, {.caption = "Vrsta vozila na granici"}};
    Text brdtransmode{this, "brdtransmode", 2, listed("Promet na granici", transportModeLookup)}; ///< 25
    Text brdtransmodedesc{this, "brdtransmodedesc", 60, {.caption = "Vrsta prometa na granici"}};
    Text inltransmode{this, "inltransmode", 2, listed("Unutarnji promet", transportModeLookup)}; ///< 26
    Text inltransmodedesc{this, "inltransmodedesc", 60, {.caption = "Vrsta unutarnjeg prometa"}};
    Text ctrlrescode{
        this, "ctrlrescode", 2, {.caption = "Rezultat kontrole", .lookup = {"CTRLRESCODES", "sifra"}}}; ///< D
    Date ctrlresdatelimit{this, "ctrlresdatelimit", {.caption = "Rok isporuke"}};
    Number sealsnum{this, "sealsnum", 8, 0, {.caption = "Broj plombi"}};
    Text sealsid{this, "sealsid", 200, {.caption = "Oznake plombi"}}; ///< separated by ";"

    DeclaredGuarantee gua1{this, ""}; ///< 52
    DeclaredGuarantee gua2{this, "2"};

    // Safety and security
    Logical security{this, "security", {.caption = "Sigurnost"}};
    Text speccircind{this, "speccircind", 1, {.caption = "Posebne okolnosti"}};
    Text trchgmethpay{this, "trchgmethpay", 1, {.caption = "Plaćanje prijevoza"}};
    Text commrefnum{this, "commrefnum", 70, {.caption = "Broj komerc. isprave"}};
    Text conveyancerefnum{this, "conveyancerefnum", 35, {.caption = "Broj prijevoza"}};
    Text placeunloadcode{this, "placeunloadcode", 35, {.caption = "Šifra mjesta istovara"}}; ///< 27
    Trader consignorsec{this, "consignorsec", "Pošiljatelj (sigurnost)"};
    Trader consigneesec{this, "consigneesec", "Primatelj (sigurnost)"};
    Memo itinerary{this, "itinerary"}; ///< rows of `gdheaditinerary`

    // Who saved it first, where and when
    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 64, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Uneseno"}};

    Version docversion{this, "Prijavu"};
};

/// One goods item of a declaration. Type, countries and parties are filled only where the items differ in them.
struct GdItem : Table {
    GdItem() : Table("gditem") {}

    // The goods
    Text itemnum{this, "itemnum", 5, {.caption = "Br."}}; ///< 32
    Text commodcode{
        this, "commodcode", 22, {.caption = "Šifra robe", .lookup = tariffLookup}}; ///< 33; for sensitive goods
    Text goodsdesc{this, "goodsdesc", 280, {.caption = "Opis robe"}};               ///< 31
    Memo containers{this, "containers", {.caption = "Kontejneri"}};                 ///< separated by ";"
    Number grossmass{this, "grossmass", 16, 3, {.caption = "Bruto masa"}};          ///< 35
    Number nettomass{this, "nettomass", 16, 3, {.caption = "Neto masa"}};           ///< 38
    Text sensgoodscode{this, "sensgoodscode", 2, {.caption = "Šifra osjetljivosti robe"}};

    // The sums of the calculation lines
    Number goodsvalue{this, "goodsvalue", 15, 2, {.caption = "Vrijednost robe (Kn)"}};
    Number izndav{this, "izndav", 15, 2, {.caption = "Mogući dug (Kn)"}};
    Number sensgoodsquantity{this, "sensgoodsquantity", 11, 3, {.caption = "Količina osj. robe"}};

    // What the header leaves open
    Text typeofdecl{this, "typeofdecl", 9, {.caption = "Vrsta"}};
    Text ctydispexpcode{this, "ctydispexpcode", 2, listed("Zemlja otpreme", countryLookup)};
    Text ctydispexpname{this, "ctydispexpname", 40, {.caption = "Naziv zemlje otpreme"}};
    Text ctydestcode{this, "ctydestcode", 2, listed("Zemlja odredišta", countryLookup)};
    Text ctydestname{this, "ctydestname", 40, {.caption = "Naziv zemlje odredišta"}};
    Trader consignor{this, "consignor", "Pošiljatelj"};
    Trader consignee{this, "consignee", "Primatelj"};

    // Safety and security
    Text trchgmethpay{this, "trchgmethpay", 1, {.caption = "Plaćanje prijevoza"}};
    Text commrefnum{this, "commrefnum", 70, {.caption = "Broj komerc. isprave"}};
    Text undanggoodscode{
        this, "undanggoodscode", 4, {.caption = "UN šifra opasne robe", .lookup = dangerousGoodsLookup}};
    Trader consignorsec{this, "consignorsec", "Pošiljatelj (sigurnost)"};
    Trader consigneesec{this, "consigneesec", "Primatelj (sigurnost)"};

    // Rows of the layouts `gditempackages`, `gditemprevadmref` and so on
    Memo packages{this, "packages"};       ///< 31
    Memo prevadmref{this, "prevadmref"};   ///< 40
    Memo proddoccert{this, "proddoccert"}; ///< 44
    Memo specment{this, "specment"};       ///< 44
    Memo guaamtcalc{this, "guaamtcalc"};

    // Items stored before there was a table of packages carry these; nothing reads them.
    Text packageskind{this, "packageskind", 2};
    Number packagesnum{this, "packagesnum", 5, 0};
    Text packagesmarandnum{this, "packagesmarandnum", 42};
};

extern const GdHead gdhead;
extern const GdItem gditem;

/// The member of a declaration's document object that lists its items.
inline constexpr char itemsMember[] = "Items";
/// The `type` under which that object is handed to another editor.
inline constexpr char declarationHandOver[] = "GD";

/// The `typeofdecl` of a movement under a TIR carnet.
inline constexpr char tirDeclaration[] = "TIR";
/// The `speccircind` of road transport.
inline constexpr char roadCircumstances[] = "C";
/// The last day on which the company's retired access codes were valid.
inline const QDate accessCodesRetired{2012, 6, 20};

/// Whether the declaration's movement is under a TIR carnet.
bool isUnderCarnet(const Record& head);

/// Whether packages of this kind are bulk goods, which have no number and count as one.
bool isBulk(const QString& packagesKind);

} // namespace vestar
