#pragma once

#include "master/articles/tables.h"
#include "master/partners/trader.h"

namespace vestar {

/// The goods invoice of a firm for which the office reports Intrastat: the declarations are compiled from these.
struct InstInvHead : Table {
    InstInvHead();

    Logical docislocked{
        this, "docislocked", {.caption = "Zaključan"}};     ///< a locked invoice is neither saved nor deleted
    Text doctype{this, "doctype", 1, {.caption = "Vrsta"}}; ///< "R" invoice, "K" correction of a retailer's receipt
    Text docrefnum{this, "docrefnum", 20, {.caption = "Broj računa", .indexed = true}};
    Date docdate{this, "docdate", {.caption = "Datum", .indexed = true}}; ///< selects the month of a declaration
    Text doctime{this, "doctime", 8, {.caption = "Vrijeme"}};             ///< "hh:mm:ss"
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};
    Date purchdate{this, "purchdate", {.caption = "Datum isporuke"}};

    Trader customer{this, "customer", "Kupac"};
    Trader issuer{this, "issuer", "Izdavatelj"};
    Text issuerrepoib{this, "issuerrepoib", 11, {.caption = "OIB"}};

    Text ctydestcode{this, "ctydestcode", 2, {.caption = "Zemlja odredišta", .lookup = countryLookup}};
    Text ctydestname{this, "ctydestname", 40, {.caption = "Naziv zemlje odredišta"}};
    Text ctydispexpcode{this, "ctydispexpcode", 2, {.caption = "Zemlja otpreme", .lookup = countryLookup}};
    Text ctydispexpname{this, "ctydispexpname", 40, {.caption = "Naziv zemlje otpreme"}};

    Text dlvtermcode{this, "dlvtermcode", 3, {.caption = "Paritet", .lookup = {"PARIT", "sifra", "DEFAULT"}}};
    Text dlvtermdesc{this, "dlvtermdesc", 40, {.caption = "Opis pariteta"}};
    Text dlvplacecode{this, "dlvplacecode", 1, {.caption = "Mjesto isporuke"}}; ///< "1" Croatia, "2" EU, "3" outside
    Text dlvplacename{this, "dlvplacename", 40, {.caption = "Naziv mjesta isporuke"}};
    Text transactcode{
        this, "transactcode", 2, {.caption = "Vrsta posla", .lookup = {"TRANSACTTYPES", "sifra", "DEFAULT"}}};
    Text transactdesc{this, "transactdesc", 80, {.caption = "Opis vrste posla"}};
    Text transmeancode{
        this, "transmeancode", 2, {.caption = "Vrsta prijevoza", .lookup = {"TRANSMODE", "sifra", "DEFAULT"}}};
    Text transmeanname{this, "transmeanname", 35, {.caption = "Naziv vrste prijevoza"}};
    Text transmeanid{this, "transmeanid", 35, {.caption = "Prijevozno sredstvo"}};

    Text cid_val{this, "cid_val", 3, {.caption = "Valuta"}};
    Text kid_val{this, "kid_val", 3, {.caption = "Šifra valute"}}; ///< read by the specification; nothing writes it

    Number totalnumitems{this, "totalnumitems", 8, 0, {.caption = "Stavaka"}};
    Number totalnettomass{this, "totalnettomass", 16, 3, {.caption = "Neto masa"}};  ///< typed, compared with the lines
    Number totalgrossmass{this, "totalgrossmass", 16, 3, {.caption = "Bruto masa"}}; ///< nothing writes it
    Number totalnettoamount{this, "totalnettoamount", 16, 2, {.caption = "Vrijednost"}};
    Number totaldiscountamount{this, "totaldiscountamount", 16, 2, {.caption = "Popust"}};
    Number totalchargeamount{this, "totalchargeamount", 16, 2, {.caption = "Zaračunato"}};
    Number totalexpfrnamt{this, "totalexpfrnamt", 16, 2, {.caption = "Troškovi u inozemstvu"}};
    Text totalexpfrncurr{this, "totalexpfrncurr", 3, {.caption = "Valuta troškova u inozemstvu"}};
    Number totalexpdomamt{this, "totalexpdomamt", 16, 2, {.caption = "Troškovi u zemlji"}};
    Text totalexpdomcurr{this, "totalexpdomcurr", 3, {.caption = "Valuta troškova u zemlji"}};
    Number totalamount{this, "totalamount", 16, 2, {.caption = "Ukupno"}};

    Text catalogueid{this, "catalogueid", 10, {.caption = "Katalog"}};
    /// How a declaration finds a line's article: "C" within the catalogue, "S" with the issuer as supplier.
    Text goodscodesource{this, "goodscodesource", 1};

    // Who saved it first, where and when
    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 64, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Uneseno"}};

    Version docversion{this, "Račun"};
};

inline constexpr int itemnumWidth = 4;

/// A line of an invoice.
struct InstInvItem : Table {
    InstInvItem() : Table("instinvitem") {}

    Text itemnum{
        this, "itemnum", itemnumWidth, {.caption = "Br."}}; ///< right-aligned, "   1" to "9999"; lines are read by it
    Text goodscode{this, "goodscode", 40, {.caption = "Šifra artikla", .lookup = articleLookup}};
    Text commodcode{this, "commodcode", 10, {.caption = "Tarifna oznaka", .lookup = {"CUSTTARIFF", "tarbr"}}};
    Text goodsdesc{this, "goodsdesc", 80, {.caption = "Opis robe"}};
    Text goodsdesc_dom{this, "goodsdesc_dom", 80, {.caption = "Opis robe (HR)"}};
    Text goodsmeacode{this, "goodsmeacode", 2, {.caption = "Jed. mjere", .lookup = {"JEDMJE", "car_sif"}}};
    Text goodsmeadesc{this, "goodsmeadesc", 20, {.caption = "Naziv jed. mjere"}};
    Number goodsquantity{this, "goodsquantity", 16, 3, {.caption = "Količina"}};
    Text cn8meacode{this, "cn8meacode", 2, {.caption = "Pos. jed.", .lookup = {"JEDMJE", "car_sif"}}};
    Text cn8meadesc{this, "cn8meadesc", 20, {.caption = "Naziv pos. jed."}};
    Number goodscn8quantity{this, "goodscn8quantity", 16, 3, {.caption = "Količina u pos. jed."}};
    Number nettomass{this, "nettomass", 16, 3, {.caption = "Neto masa"}};
    Number nettomasscoef{this, "nettomasscoef", 15, 6, {.caption = "Masa / 1"}}; ///< kg per unit, as the catalogue
    Number sumeacoef{this, "sumeacoef", 15, 6, {.caption = "Pos. jed. / 1"}};    ///< per unit, as the catalogue
    Text ctyorigcode{this, "ctyorigcode", 2, {.caption = "Podrijetlo", .lookup = countryLookup}};
    Text ctyorigname{this, "ctyorigname", 40, {.caption = "Zemlja podrijetla"}};
    Number nettoamount{this, "nettoamount", 16, 2, {.caption = "Iznos"}};
    Number discountamount{this, "discountamount", 16, 2, {.caption = "Popust"}};
    Number chargeamount{this, "chargeamount", 16, 2, {.caption = "Zaračunato"}};
    Number amount{this, "amount", 16, 2, {.caption = "Neto iznos"}};
    Number expfrnamt{this, "expfrnamt", 16, 2, {.caption = "Troškovi u inozemstvu"}};
    Text expfrncurr{this, "expfrncurr", 3, {.caption = "Valuta troškova u inozemstvu"}};
    Number expdomamt{this, "expdomamt", 16, 2, {.caption = "Troškovi u zemlji"}};
    Text expdomcurr{this, "expdomcurr", 3, {.caption = "Valuta troškova u zemlji"}};
};

extern const InstInvHead instinvhead;
extern const InstInvItem instinvitem;

/// The member of an invoice's document object that lists its lines.
inline constexpr char linesMember[] = "items";

/// The `itemnum` of the line at this place: right-aligned in its four characters.
QString lineNumber(int number);

} // namespace vestar
