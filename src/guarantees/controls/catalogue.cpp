/*
 * Supplies the options with which fields, grids and choice lists are set up, so that places that
 * show the same datum can share its caption, tip, length limit and way of picking. Small builders
 * put together the options of offices, countries, transport modes and coded choices, and modifiers
 * vary a finished set. The constants are built from top to bottom and read the strings above them,
 * so a string has to stay ahead of its users. Static data of another source file must not read
 * them while it is being built, because C++ leaves the order between source files open.
 */
#include "guarantees/controls/catalogue.h"

namespace vestar::ctl {
namespace {

const QString lodgedOn = "Obavezan podatak - datum podnošenja";
// Ends with a line break, so whatever is appended starts on the tip's second line.
const QString forAuthorised = "Obavezan podatak za povlaštenog primatelja / pošiljatelja\n";
// Makes a tip of three lines: who must fill the field, what it holds, and that the mark of the
// permit is entered.
const QString authorisedPlace = forAuthorised + " - odobreno mjesto robe \nUpisuje se oznaka rješenja";
const QString ofDispatch = "Obavezan podatak - zemlja otpreme\n";
const QString ofDestination = "Obavezan podatak - zemlja odredišta\n";
// This and the next string mirror each other: the country is given either on the header or on the
// items, and each side's tip says to leave it blank when the other side has it.
const QString unlessOnItems = "Ostaviti prazno ako se popunjava na stavkama";
const QString unlessOnHeader = "Ostaviti prazno ako je popunjeno na zaglavlju";

// Offices share a limit of 8 characters and filtered picking, so a change here reaches every
// office field below, including the one that takes only the code part.
NamedCodeOptions office(const QString& caption, const QString& toolTip = {}) {
    return {{.caption = caption, .toolTip = toolTip, .format = "!", .maxLength = 8, .pickMode = PickMode::Filtered},
            "tekst"};
}

// Sets no pick mode, unlike office, so the default of FieldOptions applies.
NamedCodeOptions country(const QString& caption, const QString& toolTip = {}) {
    return {{.caption = caption, .toolTip = toolTip, .format = "!", .maxLength = 2}, "naziv"};
}

NamedCodeOptions transportMode(const QString& caption) {
    return {{.caption = caption, .maxLength = 2}, "opis"};
}

/// Shown as "A - Gotovinsko plaćanje".
Choice coded(const QString& code, const QString& text) {
    // The text to show comes first and the bare code second. Lists below that spell out their
    // pairs without this function keep the same order.
    return {code + " - " + text, code};
}

} // namespace

// Like the other modifiers, it changes a copy and returns it. The shared constant stays as it is
// for its other users, and calls can be nested: wide(readOnly(locRefNum), 20).
FieldOptions readOnly(FieldOptions options) {
    options.readOnly = true;
    return options;
}

FieldOptions withoutTabStop(FieldOptions options) {
    options.tabStop = false;
    return options;
}

FieldOptions wide(FieldOptions options, int width) {
    options.width = width;
    return options;
}

FieldOptions high(FieldOptions options, int lines) {
    options.lines = lines;
    return options;
}

// The type of the first argument selects the overload: a field counts text lines and a grid counts
// rows. high(packagesGrid, 5) gives a grid of five rows where the constant has three.
GridOptions high(GridOptions options, int rows) {
    options.rows = rows;
    return options;
}

// The header

const FieldOptions locRefNum{.caption = "LRN", .maxLength = 22};
const FieldOptions movRefNum{.caption = "MRN", .maxLength = 21};
const FieldOptions declDate{.caption = "Datum", .toolTip = lodgedOn};
const FieldOptions declPlace{.caption = "Mjesto", .toolTip = "Obavezan podatak - mjesto podnošenja deklaracije"};
const FieldOptions containerisedInd{.caption = "19. Kontejner"};
const FieldOptions containerised{.caption = "Kontejner"};
const FieldOptions security{.caption = "Sigurnost"};
const FieldOptions typeTrmCrossBrd{.caption = "Vr. prijev. sr. pri prel. gr.", .maxLength = 2};
const FieldOptions placeLoadCode{.caption = "Šifra mjesta utovara", .toolTip = "Obavezan podatak - mjesto utovara"};
const FieldOptions placeUnloadCode{.caption = "27. Šif. mjesta istov."};
// The code of an authorised place may have 35 characters, here as well as in the arrival
// notification, and both fields show the same tip.
const FieldOptions authLocGoodsCode{
    .caption = "Šifra odobrenog mjesta robe", .toolTip = authorisedPlace, .maxLength = 35};
// With the 11 digits of an OIB after "HR" the number has 13 characters. No limit is set here.
const FieldOptions authConsigneeTin{.caption = "EORI/TIN povl. prim.",
                                    .toolTip = forAuthorised + " - EORI/TIN broj (HR + OIB)"};
// The tip tells the operator the rule, but these options do not compute or check the total. Items
// of 120.5 and 79.5 require 200.
const FieldOptions totalGrossMass{.caption = "Uk. bto.",
                                  .toolTip = "Obavezan podatak:\nVrijednost je jednaka zbroju bruto masa po stavkama."};
// An item of 40 pieces, another of 12 packages and two bulk loads make 40 + 12 + 2 = 54.
const FieldOptions totalNumPackages{
    .caption = "6. Ukup. pakir.",
    .toolTip =
        "Obavezan podatak:\nVrijednost je jednaka zbroju rubrika broj komada + broj paketa + 1 za svaki rasuti teret."};
const FieldOptions totalNumItems{.caption = "5. Ukup. broj stavki",
                                 .toolTip = "Obavezan podatak:\nVrijednost je jednaka broju stavaka."};
const FieldOptions commRefNum{.caption = "Broj komerc. isprave"};
const FieldOptions conveyanceRefNum{.caption = "Broj prijevoza"};

// These two are bare captions and not field options, so limits, tips and widths have to come from
// wherever they are used.
const QString trmDep = "18. Ident. i nac. prev. sred. u polasku";
const QString trmCrossBrd = "21. Ident. i nac. prev. sred. prel gran.";

// The item

const FieldOptions itemNum{.caption = "32. Br. stavke"};
const FieldOptions commCode{.caption = "33. Šifra robe", .pickMode = PickMode::Beginning};
const FieldOptions grossMass{.caption = "35. Bruto masa"};
// Only the tip says that sensitive goods need a net mass. The options do not enforce it.
const FieldOptions nettoMass{.caption = "38. Neto masa", .toolTip = "Obavezan podatak za osjetljivu robu - neto masa "};
const FieldOptions sensGoodsCode{.caption = "Šifra osjetljivosti robe", .maxLength = 2};
const FieldOptions sensGoodsQuantity{.caption = "Količina osj. robe"};
const FieldOptions unDangGoodsCode{.caption = "UN šifra opasne robe"};
const FieldOptions goodsDesc{.caption = "31/2. Opis robe"};
// Two lines are only the starting height, and high() can replace it in a single form.
const FieldOptions containers{.caption = "Kontejneri", .lines = 2};

// The arrival notification

const FieldOptions custSubPlace{.caption = "Drugo carinsko mjesto", .maxLength = 17};
const FieldOptions arrNotPlace{.caption = "Obavijest o mjestu dolaska", .maxLength = 35};
const FieldOptions arrNotDate{.caption = "Obavijest o datumu dolaska"};
// For agreed places the code takes 17 characters and the description 35, both for the goods and
// for their arrival. The authorised place further down is a code too, but takes 35.
const FieldOptions agrLocCode{.caption = "Šifra dogovorenog mjesta robe", .maxLength = 17};
const FieldOptions arrAgrLocCode{.caption = "Šifra dogovorenog mjesta dolaska robe", .maxLength = 17};
const FieldOptions agrLocGoods{.caption = "Dogovoreno mjesto robe", .maxLength = 35};
const FieldOptions arrAgrLocGoods{.caption = "Dogovoreno mjesto dolaska robe", .maxLength = 35};
const FieldOptions arrAuthLocGoodsCode{
    .caption = "Šifra odobrenog mjesta dolaska robe", .toolTip = authorisedPlace, .maxLength = 35};
const FieldOptions simProcFlg{.caption = "Pojednostavljena procedura"};
const FieldOptions alrInNcts{.caption = "Postoji u NCTS-u"};

// The non-arrived movement

const FieldOptions docDate{.caption = "Datum", .toolTip = lodgedOn};
const FieldOptions docPlace{.caption = "Mjesto"};
const FieldOptions docRefNum{.caption = "Oznaka dokumenta:"};
const FieldOptions infoTxt{.caption = ""};
const FieldOptions infoOnPaper{.caption = "Postoje dostupne informacije na papiru"};
const FieldOptions tc11Delivered{.caption = "TC11 je potvrđena",
                                 .toolTip = "TC11 (Potvrda prelaska granice) potvrđena/ispostavljena od starne carine"};
const FieldOptions tc11DeliverDate{.caption = "", .toolTip = "Datum izdavanja TC11 Potvrda prelaska granice"};
// Takes only the code part of the office options, for a field without the office's name. The limit
// and the way of picking stay those of the other offices, while cadCustOff below is the variant
// with a name.
const FieldOptions cadCustOffRefNum = office("Nadležna carinarnica na otpremi").code;

// Fixed lists

const FieldOptions typeOfDecl{.caption = "Deklaracija", .toolTip = "Obavezan podatak\nVrsta deklaracije"};
// The item's type depends on the header's. With "T1" on the header the items stay blank, and with
// "T-" each item has to state its own type.
const FieldOptions itemTypeOfDecl{
    .caption = "Deklaracija",
    .toolTip =
        "Obavezan podatak ako je vrsta deklaracije = T-, u ostalim slučajevima ostaviti prazno\nVrsta deklaracije"};
// coded("T1", ...) shows "T1 - Vanjski provoz Zajednice" and carries "T1". "TIR" has no
// description and is therefore given as a single string.
const QList<Choice> declarationTypes{"",
                                     coded("T1", "Vanjski provoz Zajednice"),
                                     coded("T2", "Unutarnji provoz Zajednice"),
                                     coded("T2F", "T2 kroz razlličita fiskalna područja"),
                                     coded("T-", "Mješana T1 i T2 roba"),
                                     coded("T2SM", "Vidi T2 + San Marino"),
                                     "TIR"};

const FieldOptions trChgMethPay{.caption = "S19 Način plaćanja prijevoznih troškova:"};
// The codes have gaps, from D to H and from H to Y, so a code cannot be worked out from its place
// in the list.
const QList<Choice> paymentMethods{"",
                                   coded("A", "Gotovinsko plaćanje"),
                                   coded("B", "Plaćanje kreditnom karticom"),
                                   coded("C", "Plaćanje čekom"),
                                   coded("D", "Drugo"),
                                   coded("H", "Elektroničko plaćanje"),
                                   coded("Y", "Račun s troškovima prijevoza"),
                                   coded("Z", "Nije plaćeno unaprijed")};

const FieldOptions specCircInd{.caption = "Indikator posebnih okolnosti"};
const QList<Choice> specificCircumstances{"",
                                          coded("A", "Poštanske i hitne pošiljke"),
                                          coded("B", "Opskrba brodova i zrakoplova"),
                                          coded("C", "Cestovni prijevoz"),
                                          coded("D", "Prijevoz željeznicom"),
                                          coded("E", "Ovlašteni gospodarski subjekt")};

const FieldOptions shpStatCode{.caption = ""};
// The operator sees only the text, without the code that the lists above put in front of it.
const QList<Choice> unloadingStatuses{{"Ispravno (nema razlika)", "OK"},
                                      {"Postoje razlike", "DI"},
                                      {"Pošiljka nije dopremljena", "NP"},
                                      {"Ostale nepravilnosti", "OT"}};
// OK, DI and NP occur in both unloading lists, but NP speaks of the consignment there and of one
// item here. OT exists only for the whole consignment and NE only for an item, so the lists are
// not interchangeable.
const QList<Choice> unloadingItemStatuses{{"Ispravno (nema razlika)", "OK"},
                                          {"Postoje razlike", "DI"},
                                          {"Stavka nije dopremljena", "NP"},
                                          {"Nova (neprijavljena) stavka", "NE"}};

// Codes with a name

const NamedCodeOptions depCustOff = office("Otpremna carinarnica", "Obavezan podatak - otpremna carinarnica");
const NamedCodeOptions destCustOff = office("53. odredišna carinarnica", "Obavezan podatak - odredišna carinarnica");
const NamedCodeOptions presCustOff = office("Carinarnica podnošenja", "Carinarnica kojoj se roba podnosi");
const NamedCodeOptions cadCustOff = office("Nadležna carinarnica", "Nadležna carinarnica na otpremi");

// The tip has two lines: that the country of dispatch is required, and that it stays blank here
// when it is filled in on the items.
const NamedCodeOptions ctyDispExp = country("15. Otpr./Izv. zemlja", ofDispatch + unlessOnItems);
const NamedCodeOptions ctyDest = country("17. Odredišna zemlja", ofDestination + unlessOnItems);
// The captions equal those of the header fields. Only the second line of the tip differs, and it
// points the operator back to the header.
const NamedCodeOptions itemCtyDispExp = country("15. Otpr./Izv. zemlja", ofDispatch + unlessOnHeader);
const NamedCodeOptions itemCtyDest = country("17. Odredišna zemlja", ofDestination + unlessOnHeader);
const NamedCodeOptions ctyItinerary = country("", "Država provoza");

const NamedCodeOptions inlTransMode = transportMode("26. Vr. prom. u unutaš.");
const NamedCodeOptions brdTransMode = transportMode("25. Vrst.prom na gran.");

// Grids

const GridOptions packagesGrid{
    .caption = "Pakiranja", .name = "ctlitempackagesgrid", .rows = 3, .localNavigation = true};
const GridOptions prodDocCert{.caption = "Predočene isprave / Potvrde i odobrenja",
                              .name = "ctlitemproddoccert",
                              .rows = 3,
                              .localNavigation = true};
const GridOptions prevAdmRef{.caption = "Skraćena deklaracija/Prethodna isprava",
                             .name = "ctlitemprevadmref",
                             .rows = 3,
                             .localNavigation = true};
const GridOptions specMent{
    .caption = "Posebne napomene", .name = "ctlitemspecment", .rows = 3, .localNavigation = true};
// Gives no row count, so the default of GridOptions applies unless high() sets one. The grids for
// events and control results below do the same.
const GridOptions itinerary{.caption = "Plan puta (države provoza)", .name = "ctlitinerary", .localNavigation = true};
// The only grid here that the Tab key passes over, so keyboard entry goes on to the next control.
const GridOptions transitCustOff{.caption = "Provozna carinarnica",
                                 .name = "ctltransitcustoff",
                                 .rows = 3,
                                 .localNavigation = true,
                                 .tabStop = false};
const GridOptions enRouteEvents{.caption = "Događaji na putu", .name = "ctlere", .localNavigation = true};
const GridOptions resOfCtl{.caption = "Rezultati kontrole", .name = "ctlresofctl", .localNavigation = true};

} // namespace vestar::ctl
