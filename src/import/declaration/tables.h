/*
 * Describes the data of an import declaration as C++ objects whose members are its columns, each
 * declared with its owner and name and mostly a caption, some with a look-up as well. A header
 * record has goods items and invoice lines under it: the lines are compacted into items, and the
 * header's costs are divided into shares on the items. Repeated details such as packages or
 * documents are rows of small embedded layouts, kept in memo columns of the header and the item.
 * The constants declared near the end stand for these tables at run time, and other code uses them
 * to reach a cursor and to name a column.
 */
#pragma once

#include "guarantees/declared_guarantee.h"
#include "guarantees/layouts.h"
#include "master/customs_offices/tables.h"
#include "master/partners/trader.h"

namespace vestar {

// These references are shared so that columns with the same kind of code draw on one list:
// currencyLookup serves the invoice currency as well as vpup1curr and vpip1curr, and
// measurementUnitLookup serves units of both items and invoice lines. A change here reaches each
// column that names the reference.
inline constexpr LookupRef currencyLookup{"VALUTA", "tekst", "DEFAULT"};
inline constexpr LookupRef certificateLookup{"TARIC_CER_COD", "cert_code", "DEFAULT"};
inline constexpr LookupRef deliveryTermsLookup{"PARIT", "sifra", "DEFAULT"};
inline constexpr LookupRef transportModesLookup{"TRANSMODE", "sifra", "DEFAULT"};
inline constexpr LookupRef measurementUnitLookup{"TARIC_MEA_UNT", "sucode", "DEFAULT"};

/// The twenty-three costs of a declaration, in the order in which they are checked and shown: the elements of the
/// customs value cv002 to cv018, sv001 and sv002 left out of and added to the statistical value, pv001 added to the
/// VAT base, and three further elements of the customs value, whose code is in `cvxt1type` and so on.
inline constexpr const char* costCodes[] = {"cv002", "cv003", "cv004", "cv005", "cv006", "cv007", "cv008", "cv009",
                                            "cv010", "cv011", "cv012", "cv013", "cv014", "cv015", "cv016", "cv017",
                                            "cv018", "sv001", "sv002", "pv001", "cvxt1", "cvxt2", "cvxt3"};

/// The amount column of a cost: "cv010", but "cvxt1amt" for the further elements.
QString costAmountColumn(const QString& cost);

/// The amounts of the costs, each in a column named by costAmountColumn(), in the order of `costCodes`.
struct CostAmounts {
    // The owner is the layout on which the columns are declared, either the header's embedded
    // costs or the goods item. Both get the same column names, so a cost of the header and an
    // item's share of it are found under one code.
    explicit CostAmounts(Layout* owner);
    // Deleting the copy constructor also keeps the compiler from supplying a move, so a set of
    // columns stays with the owner it was built for.
    CostAmounts(const CostAmounts&) = delete;

    // Runs parallel to `costCodes`: cv002 is at index 0, cv010 at 8, cv018 at 16, sv001 at 17,
    // pv001 at 19 and cvxt3 at 22. amount() does no range check, so an index must stay below
    // std::size(costCodes). Each Number is held by pointer, which keeps its address independent of
    // the vector's storage.
    std::vector<std::unique_ptr<Number>> amounts;
    Text cvxt1type, cvxt2type, cvxt3type; ///< blank or "CV019" to "CV034"

    /// The amount of `costCodes[index]`.
    const Number& amount(std::size_t index) const { return *amounts[index]; }
    /// The amount of a cost of `costCodes`: `of("cv010")`.
    const Number& of(const char* cost) const;
};

/// The header's costs, before they are divided among the items, each in its own currency.
struct ValueMentionsLayout : Layout {
    using Layout::Layout;
    CostAmounts costs{this};
    // Filled by a member function while the object is still being built. Members are initialised
    // in the order of their declaration, so makeCurrencies() may rely on the Layout base and on
    // `costs`, but must not touch `vpup1` or anything declared below it. Moving this line changes
    // what the function may use.
    std::vector<std::unique_ptr<Text>> currencies = makeCurrencies();
    Number vpup1{this, "vpup1", 15, 2, {.caption = "Vrijednost VPUP"}};
    Number vpip1{this, "vpip1", 15, 2, {.caption = "Vrijednost VPIP"}};
    Text vpup1curr{this, "vpup1curr", 3, {.caption = "Valuta", .lookup = currencyLookup}};
    Text vpip1curr{this, "vpip1curr", 3, {.caption = "Valuta", .lookup = currencyLookup}};
    // The declarations of related parties
    Logical dv07a{this, "dv07a", {.caption = "7(a) Povezane osobe"}};
    Logical dv07b{this, "dv07b", {.caption = "7(b) Utjecaj na cijenu"}};
    Logical dv08a{this, "dv08a", {.caption = "8(a) Ograničenja"}};
    Logical dv08b{this, "dv08b", {.caption = "8(b) Uvjeti"}};
    Logical dv09a{this, "dv09a", {.caption = "9(a) Naknade"}};
    Logical dv09b{this, "dv09b", {.caption = "9(b) Prihod"}};

    /// The currency of `costCodes[index]`: "cv010curr", "cvxt1curr".
    const Text& currency(std::size_t index) const { return *currencies[index]; }

private:
    // Has to yield one column for each entry of `costCodes`, in the same order, because
    // currency(index) and costs.amount(index) are read with one index when the editor looks for
    // the costs in a given currency.
    std::vector<std::unique_ptr<Text>> makeCurrencies();
};

/// Other special mentions of box 44.
struct OtherMentionsLayout : Layout {
    using Layout::Layout;
    Text addinfocode{this,
                     "addinfocode",
                     5,
                     {.caption = "Šifra", .lookup = {"SPECMENTOTH", "spemencode", "DEFAULT"}, .mustBeInLookup = true}};
    Date addinfodate{this, "addinfodate", {.caption = "Datum"}};
    Text addinfotext{this, "addinfotext", 35, {.caption = "Opis"}};
};

/// The participants in the procedure of box 44.
struct ParticipantsLayout : Layout {
    using Layout::Layout;
    // Has the same name and size as the code in OtherMentionsLayout but draws on a different list,
    // SPECMENTPIP instead of SPECMENTOTH, so a code that is valid in one layout need not be valid
    // in the other.
    Text addinfocode{this,
                     "addinfocode",
                     5,
                     {.caption = "Šifra", .lookup = {"SPECMENTPIP", "spemencode", "DEFAULT"}, .mustBeInLookup = true}};
    Text tin{this, "tin", 17, {.caption = "EORI"}};
    Text name{this, "name", 70, {.caption = "Naziv"}};
    Text strandnum{this, "strandnum", 70, {.caption = "Ulica i broj"}};
    Text postcode{this, "postcode", 9, {.caption = "Pošt. br."}};
    Text city{this, "city", 35, {.caption = "Mjesto"}};
    Text ctycode{this, "ctycode", 2, {.caption = "Država", .lookup = countryLookup}};
    Text ctyname{this, "ctyname", 35, {.caption = "Naziv države"}};
};

/// The previous documents of box 40.
struct ImportPreviousDocumentsLayout : Layout {
    using Layout::Layout;
    Text doctype{this, "doctype", 1, {.caption = "Vrsta"}}; ///< the kind of reference, one letter
    Text doccode{this,
                 "doccode",
                 5,
                 {.caption = "Šifra", .lookup = {"PREVDOCTYPE", "doccode", "DEFAULT"}, .mustBeInLookup = true}};
    Text docref{this, "docref", 35, {.caption = "Broj prethodnog dokumenta"}};
    Text complinf{this, "complinf", 26};
};

/// One line of an item's duties and taxes, written by the calculation and editable in its grid.
struct TaxCalculationLayout : Layout {
    using Layout::Layout;
    // Base and rate have four decimals and the amount two, so a product of the two has to be
    // rounded before it fits: 100.1234 at a rate of 2.5 gives 250.3085, which is 250.31 in
    // `taxamount`.
    Text measuretype{this, "measuretype", 3, {.caption = "Mjera"}};
    Text taxtype{this, "taxtype", 3, {.caption = "Vrsta"}};
    Number taxbase{this, "taxbase", 15, 4, {.caption = "Osnovica"}};
    Text basesigle{this, "basesigle", 20, {.caption = "Jed."}};
    Number taxrate{this, "taxrate", 15, 4, {.caption = "Stopa"}};
    Text ratesigle{this, "ratesigle", 20, {.caption = "Jed. stope"}};
    Number taxamount{this, "taxamount", 15, 2, {.caption = "Iznos"}};
};

/// A party of an import declaration: the columns of a Trader and its AEO indicator, `exporteraeoind`.
struct ImportTrader : Trader {
    // The role is the beginning of the column names, as in `exporteraeoind`, so two parties of one
    // table need different roles. The Trader base is built before `aeoind`, which is why the
    // indicator is declared after the columns of the Trader.
    ImportTrader(Layout* owner, const QString& role, const char* caption);
    Text aeoind;
};

/// An import declaration. The numbers in the comments are the boxes of the paper form.
struct AisGdHead : Table {
    // The keys of a record, `uq_id` and `cguid`, and those of its parent, `puq_id` and `pcguid`,
    // come with Table and are therefore not declared in the three tables here. A copy has to
    // replace them, while the columns below are carried over one by one.
    AisGdHead();

    // Numbers and statuses
    Text locrefnum{this, "locrefnum", 22, {.caption = "LRN", .indexed = true}}; ///< given by the first save
    // The mark `writtenApart` is more than a note on who fills the column: copying a declaration
    // asks it through leftBehindByACopy(), so a new declaration does not start with the MRN of the
    // one it was made from. A new column that customs fills needs such a mark, or a place in the
    // editor's own list of exceptions.
    Text movrefnum{this,
                   "movrefnum",
                   21,
                   {.caption = "MRN",
                    .indexed = true,
                    .writtenApart = {WrittenApart::customs, "MOVREFNUM"}}}; ///< given by customs
    Text comrefnum{this, "comrefnum", 35, {.caption = "Komercijalni broj"}};
    Text ourrefnum{this, "ourrefnum", 40, {.caption = "Naš broj"}};
    Text custstatcode{
        this, "custstatcode", 3, {.caption = "Status", .writtenApart = {WrittenApart::customs, "CUSTSTAT"}}};
    Text finstatcode{this,
                     "finstatcode",
                     3,
                     {.caption = "Naplata",
                      .writtenApart = {WrittenApart::office, "FINSTAT"}}}; ///< "inv" invoiced, "rcp" receipt issued
    // Unlike the financial status above, this one has `WrittenApart::copied`, and so it goes along
    // when a declaration is copied. Without that flag the copy would leave it behind like the
    // other columns written apart.
    Text logstatcode{
        this,
        "logstatcode",
        3,
        {.caption = "Logistički status", .writtenApart = {WrittenApart::office, "LOGSTAT", WrittenApart::copied}}};

    // The declaration
    Date decldate{this, "decldate", {.caption = "Datum", .indexed = true}};
    Text declplace{this, "declplace", 35, {.caption = "Mjesto"}};
    Text typeofdecl1{this, "typeofdecl1", 2, {.caption = "Deklaracija 1.1"}};
    Text typeofdecl2{this, "typeofdecl2", 1, {.caption = "Deklaracija 1.2"}};
    Text gdssbmtcode{this, "gdssbmtcode", 1, {.caption = "Roba podnesena"}};

    // Procedure and transaction
    Text reqproc{this, "reqproc", 2, {.caption = "Zahtijevani postupak"}}; ///< 37/1
    Text prevproc{this, "prevproc", 2, {.caption = "Prethodni postupak"}};
    Text comnatproc{this, "comnatproc", 3, {.caption = "Dodatni postupak", .lookup = {"COMNATPROC", "proccode"}}};
    Text methdetval{this, "methdetval", 1, {.caption = "Metoda vrednovanja"}}; ///< 43
    Text transactcode{
        this, "transactcode", 2, {.caption = "Vrsta posla", .lookup = {"TRANSACTTYPES", "sifra", "DEFAULT"}}}; ///< 24
    Text transactdesc{this, "transactdesc", 70, {.caption = "Opis vrste posla"}};
    Text taxmethpay{this, "taxmethpay", 1, {.caption = "Način plaćanja"}};         ///< 47/6
    Text paydefauthref{this, "paydefauthref", 35, {.caption = "Odgoda plaćanja"}}; ///< 48

    // Parties
    ImportTrader exporter{this, "exporter", "Pošiljatelj/izvoznik"};  ///< 2
    ImportTrader consignee{this, "consignee", "Primatelj"};           ///< 8
    ImportTrader declarant{this, "declarant", "Deklarant/zastupnik"}; ///< 14
    Text declarantrepcode{this, "declarantrepcode", 1, {.caption = "Zastupanje"}};
    // A plain Trader, so there is no AEO indicator for this party. Copying skips each header
    // column whose name starts with "principal", so a new column with that beginning would stay
    // behind as well, whether or not it belongs to this party.
    Trader principal{this, "principal", "Podnositelj"}; ///< 54; its `tin` goes out as the declarant's EORI
    Text declrepname{this, "declrepname", 70, {.caption = "Potpisnik"}};
    Text declrepeori{this, "declrepeori", 17, {.caption = "EORI potpisnika"}};
    Text declrepfunc{this, "declrepfunc", 35, {.caption = "Funkcija potpisnika"}};
    Text representativename{this, "representativename", 80, {.caption = "Zastupnik"}};
    Text representativecompany{this, "representativecompany", 40, {.caption = "Zastupan po:"}};
    // The role "exportersec" begins with "exporter", and "consigneesec" with "consignee". A test
    // of column names by the shorter prefix would therefore take in the security party too.
    Trader exportersec{this, "exportersec", "Pošiljatelj (sigurnost)"};
    Trader consigneesec{this, "consigneesec", "Primatelj (sigurnost)"};

    // Countries and places
    Text ctydispexpcode{this, "ctydispexpcode", 2, {.caption = "Zemlja otpreme", .lookup = countryLookup}}; ///< 15a
    Text ctydispexpname{this, "ctydispexpname", 40, {.caption = "Naziv zemlje otpreme"}};
    Text ctydestcode{this, "ctydestcode", 2, {.caption = "Zemlja odredišta", .lookup = countryLookup}}; ///< 17a
    Text ctydestname{this, "ctydestname", 40, {.caption = "Naziv zemlje odredišta"}};
    Text ctyorigcode{this, "ctyorigcode", 2, {.caption = "Zemlja podrijetla", .lookup = countryLookup}}; ///< 34a
    Text ctyorigname{this, "ctyorigname", 40, {.caption = "Naziv zemlje podrijetla"}};
    Text regdestcode{this, "regdestcode", 2, {.caption = "Regija odredišta"}};
    Text dlvtermcode{this, "dlvtermcode", 3, {.caption = "Uvjeti isporuke", .lookup = deliveryTermsLookup}}; ///< 20
    Text dlvtermdesc{this, "dlvtermdesc", 60, {.caption = "Opis uvjeta isporuke"}};
    Text dlvplacecode{this, "dlvplacecode", 1, {.caption = "Šifra mjesta isporuke"}}; ///< "1" in Croatia
    Text dlvplacename{this, "dlvplacename", 35, {.caption = "Mjesto isporuke"}};
    Text placeofgoods{this, "placeofgoods", 35, {.caption = "Mjesto robe"}}; ///< 30
    Text custsubplace{this, "custsubplace", 17, {.caption = "Drugo carinsko mjesto"}};
    Text agrlocgoods{this, "agrlocgoods", 35, {.caption = "Dogovoreno mjesto robe"}};
    Text agrlocgoodscode{this, "agrlocgoodscode", 17, {.caption = "Šifra dogovorenog mjesta robe"}};
    Text authlocgoodscode{this, "authlocgoodscode", 35, {.caption = "Šifra odobrenog mjesta robe"}};

    // Customs offices
    Text impcustoffrefnum{this, "impcustoffrefnum", 8, {.caption = "CI prijave", .lookup = customsOfficeLookup}}; ///< A
    Text impcustoffname{this, "impcustoffname", 40, {.caption = "Carinarnica prijave"}};
    Text entcustoffrefnum{this, "entcustoffrefnum", 8, {.caption = "CI ulaza", .lookup = customsOfficeLookup}}; ///< 29
    Text entcustoffname{this, "entcustoffname", 40, {.caption = "Carinarnica ulaza"}};
    Text depcustoffrefnum{this, "depcustoffrefnum", 8, {.caption = "CI poslovnice", .lookup = customsOfficeLookup}};
    Text depcustoffname{this, "depcustoffname", 40, {.caption = "Carinarnica poslovnice"}};

    // Transport
    Text brdtransmode{
        this, "brdtransmode", 1, {.caption = "Promet na granici", .lookup = transportModesLookup}}; ///< 25
    Text brdtransmodedesc{this, "brdtransmodedesc", 60, {.caption = "Vrsta prometa na granici"}};
    Text inltransmode{this, "inltransmode", 1, {.caption = "Unutarnji promet", .lookup = transportModesLookup}}; ///< 26
    Text inltransmodedesc{this, "inltransmodedesc", 60, {.caption = "Vrsta unutarnjeg prometa"}};
    Text idtrmdest{this, "idtrmdest", 70, {.caption = "Vozilo pri dolasku"}}; ///< 18/1; separated by "/"
    Text nattrmdest{this, "nattrmdest", 2, {.caption = "Nacionalnost pri dolasku", .lookup = countryLookup}};
    Text idtrmcrossbrd{this, "idtrmcrossbrd", 27, {.caption = "Vozilo na granici"}}; ///< 21
    Text nattrmcrossbrd{
        this, "nattrmcrossbrd", 2, {.caption = "Nacionalnost na granici", .lookup = countryLookup}}; ///< 21/2
    Logical containerisedind{this, "containerisedind", {.caption = "Kontejner"}};
    Number sealsnum{this, "sealsnum", 4, 0, {.caption = "Broj plombi"}};
    Text sealsid{this, "sealsid", 200, {.caption = "Oznake plombi"}}; ///< separated by ";"
    Text placeloadcode{this, "placeloadcode", 17, {.caption = "Mjesto utovara"}};

    // Currency and totals
    Text datatrancurr{this, "datatrancurr", 3, {.caption = "Valuta računa", .lookup = currencyLookup}}; ///< 22/1
    // Set to the customs rate of the day when the currency changes or a new declaration is started
    // from another document; the operator can overwrite it. It is 0 when no currency is given or
    // no rate is found, and 1 for "HRK" without a row. A new rate spreads the invoice value again,
    // and with it the costs that are in the invoice currency.
    Number exchgrate{this, "exchgrate", 16, 8, {.caption = "Tečaj"}};                                   ///< 23
    Text intcurrcode{this, "intcurrcode", 3, {.caption = "Valuta"}};
    Number totalgoodsvalue{this, "totalgoodsvalue", 16, 2, {.caption = "Ukupna vrijednost"}};
    Number totalgrossmass{this, "totalgrossmass", 16, 3, {.caption = "Uk. bto."}};
    Number totalnettomass{this, "totalnettomass", 16, 3, {.caption = "Uk. neto"}};
    Number totalnumitems{this, "totalnumitems", 5, 0, {.caption = "Stavki"}};          ///< 5
    // Derived from the items' packages after an item is saved or deleted and after compaction, so
    // a number typed here lasts until the next of these.
    Number totalnumpackages{this, "totalnumpackages", 8, 0, {.caption = "Pakiranja"}}; ///< 6
    Number totaldiscountamount{this, "totaldiscountamount", 16, 2, {.caption = "Ukupni popust"}};
    Number totalchargeamount{this, "totalchargeamount", 16, 2, {.caption = "Ukupni troškovi"}};

    // Guarantee (44/1)
    Text guacode{this, "guacode", 5, {.caption = "Instrument osiguranja"}};
    DeclaredGuarantee gua1{this, "", 35};
    DeclaredGuarantee gua2{this, "2", 35};

    // Warehouses (49)
    Text warehtype1{this, "warehtype1", 1, {.caption = "Tip skladišta"}};
    Text warehid1{this, "warehid1", 35, {.caption = "Oznaka skladišta"}};
    Text warehctycode1{this, "warehctycode1", 2, {.caption = "Država skladišta", .lookup = countryLookup}};
    Text warehtype2{this, "warehtype2", 1, {.caption = "Tip skladišta 2"}};
    Text warehid2{this, "warehid2", 35, {.caption = "Oznaka skladišta 2"}};
    Text warehctycode2{this, "warehctycode2", 2, {.caption = "Država skladišta 2", .lookup = countryLookup}};

    // Rows of the layouts `aisgdheadspecmentval` and so on
    Memo specmentval{this, "specmentval"};
    // While the form is open, the rows are edited in grids with cursors of their own, and a memo
    // is only as fresh as the last storeEmbedded() call. Code that reads a memo from the record
    // has to call it first; code that replaces a memo has to call moveInChildren() afterwards, or
    // the grids go on showing the old rows.
    Memo specmentoth{this, "specmentoth"};
    Memo specmentpip{this, "specmentpip"};
    Memo prevadmref{this, "prevadmref"};
    Memo proddoccert{this, "proddoccert"};
    Memo packages{this, "packages"};

    // Who saved it first, where and when
    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 64, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Uneseno"}};

    Version docversion{this, "Deklaraciju"};
};

/// One goods item of an import declaration.
struct AisGdItem : Table {
    AisGdItem();

    // A number kept as text: compared as text, "10" comes before "2", so sorting on this column
    // does not give the row order from ten items on.
    Text itemnum{this, "itemnum", 5, {.caption = "Br."}}; ///< 32; renumbered in row order
    Text logstatcode{this, "logstatcode", 3, {.caption = "Logistički status"}};

    // The goods
    Text goodsdesc{this, "goodsdesc", 250, {.caption = "Opis robe"}}; ///< 31
    Text tartxt{this, "tartxt", 250, {.caption = "Tarifni tekst"}};
    Text commodcode{this, "commodcode", 10, {.caption = "Tarifna oznaka"}}; ///< 33
    Text mrscode{this, "mrscode", 4, {.caption = "Meursing"}};
    // There are two places for EU additional codes and two for national ones. A choice in the
    // tariff browser writes the four together, so a code that the new choice lacks does not stay
    // behind from the old one.
    Text euaddcode{this, "euaddcode", 4, {.caption = "Dod. šifra EU"}};
    Text euaddcode2{this, "euaddcode2", 4, {.caption = "Dod. šifra EU 2"}};
    Text nataddcode{this, "nataddcode", 4, {.caption = "Nac. dod. šifra"}};
    Text nataddcode2{this, "nataddcode2", 4, {.caption = "Nac. dod. šifra 2"}};
    Text quotacode{this, "quotacode", 6, {.caption = "Kvota"}};                                          ///< 39
    Text preferential{this, "preferential", 3, {.caption = "Povlastica"}};                               ///< 36
    Text ctyorigcode{this, "ctyorigcode", 2, {.caption = "Zemlja podrijetla", .lookup = countryLookup}}; ///< 34a
    Text ctyorigname{this, "ctyorigname", 40, {.caption = "Naziv zemlje podrijetla"}};
    Text ctydispexpcode{this, "ctydispexpcode", 2, {.caption = "Zemlja otpreme", .lookup = countryLookup}};
    Memo containers{this, "containers", {.caption = "Kontejneri"}}; ///< "number:type" separated by ";"
    Text undanggoodscodes{this, "undanggoodscodes", 4, {.caption = "UN šifra opasne robe"}};
    Text sensgoodscode{this, "sensgoodscode", 2, {.caption = "Šifra osjetljivosti robe"}};
    Number sensgoodsquantity{this, "sensgoodsquantity", 11, 3, {.caption = "Količina osj. robe"}};

    // Procedure
    Text reqproc{this, "reqproc", 2, {.caption = "Zahtijevani postupak"}};
    Text prevproc{this, "prevproc", 2, {.caption = "Prethodni postupak"}};
    Text comnatproc{this, "comnatproc", 3, {.caption = "Dodatni postupak", .lookup = {"COMNATPROC", "proccode"}}};
    Text methdetval{this, "methdetval", 1, {.caption = "Metoda vrednovanja"}};

    // Masses and units
    Number grossmass{this, "grossmass", 16, 3, {.caption = "Bruto masa"}};                           ///< 35
    Number nettomass{this, "nettomass", 16, 3, {.caption = "Neto masa"}};                            ///< 38
    Text su1code{this, "su1code", 4, {.caption = "Dop. jedinica", .lookup = measurementUnitLookup}}; ///< 41
    Text su1desc{this, "su1desc", 35, {.caption = "Naziv dop. jedinice"}};
    Number su1quantity{this, "su1quantity", 16, 3, {.caption = "Količina"}};
    Text su2code{this, "su2code", 4, {.caption = "Dop. jedinica 2"}};
    Number su2quantity{this, "su2quantity", 16, 3, {.caption = "Količina 2"}};
    // The units of the calculation are kept apart from the supplementary unit in `su1code`.
    // Choosing a commodity code fills `su1code` but leaves these alone, while a change of unit or
    // quantity in either of them calculates the taxes again.
    Text calcsu1code{this, "calcsu1code", 4, {.caption = "Jedinica obračuna", .lookup = measurementUnitLookup}};
    Text calcsu1desc{this, "calcsu1desc", 35, {.caption = "Naziv jedinice obračuna"}};
    Number calcsu1quantity{this, "calcsu1quantity", 16, 3, {.caption = "Količina obračuna"}};
    Text calcsu2code{this, "calcsu2code", 4, {.caption = "Jedinica obračuna 2", .lookup = measurementUnitLookup}};
    Text calcsu2desc{this, "calcsu2desc", 35, {.caption = "Naziv jedinice obračuna 2"}};
    Number calcsu2quantity{this, "calcsu2quantity", 16, 3, {.caption = "Količina obračuna 2"}};

    // Values
    Number goodsvalue{this, "goodsvalue", 15, 2, {.caption = "Vrijednost robe"}}; ///< 42
    // Normally worked out from the goods value and the cost shares, but a value typed by the
    // operator stays until one of those changes. The statistical value then follows as custvalue +
    // vpip1 + sv002 - sv001: 1000 + 50 + 20 - 30 gives 1040.
    Number custvalue{this, "custvalue", 15, 2, {.caption = "Carinska vrijednost"}};
    Number statvalue{this, "statvalue", 15, 2, {.caption = "Statistička vrijednost"}}; ///< 46
    Number cv001{this, "cv001", 15, 2, {.caption = "CV001"}};                          ///< the invoice value
    // The shares have no currency columns, unlike the header's costs. They are added to and
    // subtracted from the customs value directly, so they have to be in the same currency as that
    // value.
    CostAmounts costs{this};                                                           ///< the item's shares
    // This value and `vpip1` are not in `costCodes`, so a loop over the cost codes does not reach
    // them; code that handles the item's costs has to name them separately.
    Number vpup1{this, "vpup1", 15, 2, {.caption = "Vrijednost VPUP"}};
    Number vpip1{this, "vpip1", 15, 2, {.caption = "Vrijednost VPIP"}};

    // The item's own exporter, where the items differ in it
    ImportTrader exporter{this, "exporter", "Pošiljatelj/izvoznik"};

    // Rows of the layouts `aisgditemspecmentoth` and so on
    Memo prevadmref{this, "prevadmref"};
    Memo proddoccert{this, "proddoccert"};
    Memo packages{this, "packages"};
    Memo specmentoth{this, "specmentoth"};
    Memo specmentpip{this, "specmentpip"};
    Memo taxcalcdata{this, "taxcalcdata"};
};

/// One line of the invoice, from which the items are compacted.
struct AisInvItem : Table {
    // A line points to its item, never the item to its lines, so several lines can share one item.
    // Compacting again builds new items, and the lines' links have to follow them.
    AisInvItem();

    Text itemnum{this, "itemnum", 5, {.caption = "Br."}};
    Text gditemguid{this, "gditemguid", 32}; ///< `cguid` of the item it was compacted into; "" when it is in none
    // The link itself is `gditemguid`; this is the item's number beside it. The two are cleared
    // together when the operator changes `separategditem`, since a number without its key would
    // name an item that the line no longer belongs to.
    Text gditemnum{this, "gditemnum", 5, {.caption = "Imenovanje"}};
    Logical separategditem{this, "separategditem", {.caption = "Posebno imenovanje"}};
    Text goodscode{this, "goodscode", 40, {.caption = "Šifra artikla"}};
    Text goodsdesc{this, "goodsdesc", 250, {.caption = "Opis robe"}};
    // From here to the country of origin, the columns have the names and sizes of those in
    // AisGdItem. Keep them equal when one is changed, so that a value which fits the line also
    // fits the item made from it.
    Text commodcode{this, "commodcode", 10, {.caption = "Tarifna oznaka"}};
    Text mrscode{this, "mrscode", 4, {.caption = "Meursing"}};
    Text euaddcode{this, "euaddcode", 4, {.caption = "Dod. šifra EU"}};
    Text euaddcode2{this, "euaddcode2", 4, {.caption = "Dod. šifra EU 2"}};
    Text nataddcode{this, "nataddcode", 4, {.caption = "Nac. dod. šifra"}};
    Text nataddcode2{this, "nataddcode2", 4, {.caption = "Nac. dod. šifra 2"}};
    Text quotacode{this, "quotacode", 6, {.caption = "Kvota"}};
    Text preferential{this, "preferential", 3, {.caption = "Povlastica"}};
    Text ctyorigcode{this, "ctyorigcode", 2, {.caption = "Zemlja podrijetla", .lookup = countryLookup}};
    Text ctyorigname{this, "ctyorigname", 40, {.caption = "Naziv zemlje podrijetla"}};
    Number goodsquantity{this, "goodsquantity", 16, 3, {.caption = "Količina"}};
    Text goodsmeacode{this, "goodsmeacode", 4, {.caption = "Jed. mjere", .lookup = measurementUnitLookup}};
    Text goodsmeadesc{this, "goodsmeadesc", 35, {.caption = "Naziv jed. mjere"}};
    Number goodscn8quantity{this, "goodscn8quantity", 16, 3, {.caption = "Količina KN8"}};
    Text cn8meacode{this, "cn8meacode", 4, {.caption = "Jed. mjere KN8"}};
    Text su1code{this, "su1code", 4, {.caption = "Dop. jedinica", .lookup = measurementUnitLookup}};
    Text su1desc{this, "su1desc", 35, {.caption = "Naziv dop. jedinice"}};
    Number su1quantity{this, "su1quantity", 16, 3, {.caption = "Dop. količina"}};
    Text calcsu1code{this, "calcsu1code", 4, {.caption = "Jedinica obračuna", .lookup = measurementUnitLookup}};
    Text calcsu1desc{this, "calcsu1desc", 35, {.caption = "Naziv jedinice obračuna"}};
    Number calcsu1quantity{this, "calcsu1quantity", 16, 3, {.caption = "Količina obračuna"}};
    Number nettomass{this, "nettomass", 16, 3, {.caption = "Neto masa"}};
    // Has room for six decimals, but the editor rounds to three when it derives the value itself:
    // 10 kg for 3 pieces give 3.333. A value taken from the catalogue is put in as it is found
    // there.
    Number nettomasscoef{this, "nettomasscoef", 16, 6, {.caption = "kg/1"}}; ///< net mass of one unit
    Number amount{this, "amount", 15, 2, {.caption = "Iznos"}};
    Number discountamount{this, "discountamount", 15, 2, {.caption = "Popust"}};
    // The amount less the discount, set anew when either changes: 120.00 less 20.00 gives 100.00.
    Number nettoamount{this, "nettoamount", 15, 2, {.caption = "Neto iznos"}};
};

// There is one object for each table, and it serves as the table's identity: cursor(aisgditem)
// finds the rows, and the editor compares columns by their address. A second AisGdItem made
// elsewhere would have columns of the same names but would not match in such a comparison.
extern const AisGdHead aisgdhead;
extern const AisGdItem aisgditem;
extern const AisInvItem aisinvitem;

// The embedded tables, by the memo that holds them.
extern const ValueMentionsLayout aisgdheadspecmentval;
// One layout type serves two tables, the header's and the item's, and the object alone tells them
// apart. Passing the header's object where the item's is meant compiles without complaint and
// reaches the wrong rows.
extern const OtherMentionsLayout aisgdheadspecmentoth, aisgditemspecmentoth;
extern const ParticipantsLayout aisgdheadspecmentpip, aisgditemspecmentpip;
extern const ImportPreviousDocumentsLayout aisgdheadprevadmref, aisgditemprevadmref;
extern const ProducedDocumentsLayout aisgdheadproddoccert, aisgditemproddoccert;
extern const PackagesLayout aisgdheadpackages, aisgditempackages;
extern const TaxCalculationLayout aisgditemtaxcalcdata;

/// The type of the hand-over that carries an import declaration, with its items under "Items" and its invoice lines
/// under "InvoiceItems", to a document made from it.
inline constexpr char importDeclarationHandOver[] = "AISGD";

/// The currency that a new row of the header's costs carries in each of its currency columns.
inline constexpr char nationalCurrency[] = "HRK";

} // namespace vestar
