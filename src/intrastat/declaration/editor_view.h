/*
 * Declares the fields of the declaration's form, each tied to a column of the header or item
 * table, so that editor and layout can reach them by name. IntrastatItems holds the item fields
 * and is itself a member of IntrastatView, which adds the header fields and the invoice list.
 * Totals, item number and registration number are read-only, because they are computed or given
 * from outside rather than typed. The constructors arrange the fields into pages.
 */
#pragma once

#include "app/commands/command_bar.h"
#include "app/editor/editor_view.h"
#include "app/editor/item_frame.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/edit_field.h"
#include "controls/grid/grid.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "master/code_lists/code_and_name.h"
#include "master/partners/trader_block.h"

namespace vestar {

/// Values are in whole kuna, grouped by thousands as every amount is: an item's twelve digits, the header's sixteen.
inline constexpr char itemValueMask[] = "999,999,999,999";
// Four digits more than an item's mask leave room for the sum: 10,000 items of 999,999,999,999
// come to 9,999,999,999,990,000, which still fits.
inline constexpr char totalValueMask[] = "9,999,999,999,999,999";

/// The items of a declaration: their list on "Pregled", the form of the current one on "Unos/ispravak".
struct IntrastatItems : ItemFrame {
    IntrastatItems();

    // A change of this field makes the editor's processNote() look up the supplementary unit and
    // fill `unit`. Whether the code must be in the lookup is decided on entering the field, by the
    // header's year.
    TextField commodityCode{institem.cn8code, {.caption = "Tarifni broj", .mask = "NNNNNNNN"}};
    EditField description{institem.goodsdesc, {.caption = "Opis robe", .width = 40, .lines = 3}};
    TextField netMass{institem.nettomass, {.caption = "Neto masa", .toolTip = "Obavezan podatak - neto masa "}};
    // Read-only, since the items are numbered by the program as they are compiled or changed.
    TextField number{institem.itemnum, {.caption = "Br. stavke", .readOnly = true}};
    // Each choice pairs the text shown with the code stored, so the column holds "1", "2" or "3",
    // or nothing for the empty choice. The editor compares that code with the invoice's when it
    // lists the lines behind an item.
    ComboField deliveryPlace{institem.dlvplacecode,
                             {"",
                              {"1 - teritorij Hrvatske", "1"},
                              {"2 - teritorij druge zemlje članice", "2"},
                              {"3 - teritorij izvan EU-a", "3"}},
                             {.caption = "Mjesto isporuke"}};
    CodeAndName deliveryTerms{
        "Uvjeti isporuke:", institem.dlvtermcode, institem.dlvtermdesc, "tekst", {.mask = "XXX", .format = "!"}};
    // The mask has no decimal places, so the value is entered in whole units.
    TextField invoicedValue{institem.goodsinvvalue, {.caption = "Fakturna vrijednost", .mask = itemValueMask}};
    // The caption names both meanings because the flow decides which applies: for arrivals the
    // country of dispatch, for dispatches the destination.
    CountryField partnerCountry{institem.ctydispexpcode, institem.ctydispexpname, "Zemlja namjene/isporuke"};
    CountryField origin{institem.ctyorigcode, institem.ctyorigname, "Zemlja podrijetla"};
    CodeAndName transaction{
        "Vrsta posla", institem.transactcode, institem.transactdesc, "opis", {.mask = "XX", .format = "!"}};
    TextField statisticalValue{institem.goodsstatvalue, {.caption = "Statistička vrijednost", .mask = itemValueMask}};
    TextField quantity{institem.cn8quantity, {.caption = "Količina robe "}};
    CodeAndName transportMode{"Vrsta prometa", institem.transmodecode, institem.transmodedesc, "opis", {.mask = "XX"}};
    // Filled from the nomenclature when the commodity code changes, but not read-only, so it can
    // still be set by hand.
    CodeAndName unit{"Jed.mje:", institem.cn8meacode, institem.cn8meadesc, "tekst1"};
};

/// A declaration: its header on "Osnovni podaci", the source invoices it was compiled from on "Računi", its items on
/// "Stavke".
struct IntrastatView : EditorView {
    IntrastatView();

    TextField date{insthead.decldate, {.caption = "Datum", .toolTip = "Obavezan podatak - datum podnošenja"}};
    TextField place{insthead.declplace, {.caption = "Mjesto"}};
    TextField number{insthead.declrefnum, {.caption = "Oznaka:"}};
    // This and the other totals are read-only because summing the items writes them; a typed
    // figure would be overwritten at the next change of an item.
    TextField itemCount{
        insthead.totalnumitems,
        {.caption = "Stavaka", .toolTip = "Obavezan podatak:\nVrijednost je jednaka broju stavaka.", .readOnly = true}};
    // The stored code is the letter, or the digit "0" for the empty form, which differs from the
    // empty choice that stores no type.
    ComboField type{insthead.typeofdecl,
                    {"",
                     {"I - Izvorni obrazac", "I"},
                     {"N - Nadomjesni obrazac", "N"},
                     {"B - Brisanje", "B"},
                     {"0 - Prazan obrazac", "0"}},
                    {.caption = "Vrsta obrasca"}};
    TraderBlock principal{insthead.principal, {"Zastupnik/Deklarant"}, TinRule::CountryAndOib};
    // The reporting unit, whose source invoices a compilation gathers; a rebuild takes the unit
    // from the header.
    TraderBlock psiParty{insthead.psiparty, {"Obveznik / Izvještajna jedinica"}, TinRule::CountryAndOib};
    // Customs gives this number, so it cannot be typed, and a copied declaration does not take it
    // over.
    TextField registration{insthead.regrefnum, {.caption = "Evidencijski broj", .readOnly = true}};
    // Months are two-character texts with a leading zero, "03" and not "3", the same form in which
    // a CompileParameter carries them.
    ComboField month{insthead.refpermonth,
                     {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"},
                     {.caption = "Referentni period:"}};
    // Has no initialiser here because its choices depend on the current date; the constructor
    // supplies them.
    ComboField year;
    // The code chosen here steers more than the printout: "1" makes a rebuild look for invoices
    // where the unit is the buyer, and anything else for those where it is the issuer.
    ComboField flow{insthead.goodsflowdir, {"", {"1 - Prijem", "1"}, {"2 - Otprema", "2"}}, {.caption = "Tok robe"}};
    TextField totalNetMass{insthead.totalnettomass, {.caption = "Neto masa", .readOnly = true}};
    TextField totalStatisticalValue{insthead.totalgoodsstatvalue,
                                    {.caption = "Statistička vrijednost", .mask = totalValueMask, .readOnly = true}};
    TextField totalInvoicedValue{insthead.totalgoodsinvvalue,
                                 {.caption = "Fakturna vrijednost", .mask = totalValueMask, .readOnly = true}};

    CommandBar invoiceBar;
    // The row current in this list is the invoice that INVOICE_EDIT opens.
    Grid invoices{instinvhead, {.name = "gridinvoices"}};

    // The editor asks this frame whether an item is being edited before it compiles, and turns it
    // to its list page afterwards.
    IntrastatItems items;
};

/// The years that a declaration may be for: from the first one, 2013, to the current one.
QList<Choice> declarationYears();

} // namespace vestar
