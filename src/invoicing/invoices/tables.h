#pragma once

#include "invoicing/documents.h"
#include "master/customs_offices/tables.h"
#include "master/drivers/tables.h"

namespace vestar {

/// The look-up of an invoice's type, which returns the whole row of `invtypes`.
inline constexpr LookupRef invoiceTypeLookup{"INVTYPES_ID", "sifra", "DEFAULT"};

/// A service invoice. Its lines are `invitem` rows.
struct InvHead : Table {
    InvHead();

    // The invoice
    Text docrefnum{this, "docrefnum", 20, {.caption = "Račun br.", .indexed = true}};     ///< number/premises/device
    Text doctype{this, "doctype", 10, {.caption = "Vrsta", .lookup = invoiceTypeLookup}}; ///< `invtypes.sifra`
    Text invtype{this, "invtype", 10, {.caption = "Vrsta računa"}};
    Text fltgroup{this, "fltgroup", 10, {.caption = "Grupa:"}}; ///< the type's `invgroup`: one numbering
    Date docdate{this, "docdate", {.caption = "Datum"}};
    Text doctime{this, "doctime", 8, {.caption = "Vrijeme"}}; ///< hh:mm:ss of the first save
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};
    Date purchdate{this, "purchdate", {.caption = "Datum usluge:"}};
    Date duedate{this, "duedate", {.caption = "Dospijeće"}};
    Number duedays{this, "duedays", 3, 0, {.caption = "Dana"}};
    Text okdocrefnum{this, "okdocrefnum", 20, {.caption = "Broj odobrenja:", .indexed = true}}; ///< of a gratis one
    Memo prilozi{this, "prilozi", {.caption = "Prilozi:"}};
    Text ouaccntcode{this, "ouaccntcode", 10, {.caption = "Poslovnica", .indexed = true}};
    Text devaccntcode{this, "devaccntcode", 10, {.caption = "Naplatni uređaj"}};

    // Payment and currency
    Logical payincash{this, "payincash", {.caption = "Gotovina"}};
    Logical notpayable{this, "notpayable", {.caption = "Gratis"}};
    Text cid_val{this, "cid_val", 3, {.caption = "Valuta:"}};
    Text kid_val{this, "kid_val", 5, {.caption = "Oznaka valute"}};
    Number tecaj{this, "tecaj", 11, 6, {.caption = "Tečaj"}}; ///< of `cid_val`; the lines are in that currency
    DocumentTotals totals{this};
    Number totalforpayamount{this, "totalforpayamount", 15, 2, {.caption = "Za platiti"}};

    // Parties
    Issuer issuer{this, "issuer", "Izdavatelj"};
    Text issuerrepoib{this, "issuerrepoib", 11, {.caption = "OIB:"}};
    Text issuerrepfiscode{this, "issuerrepfiscode", 20, {.caption = "Oznaka operatera"}};
    Trader customer{this, "customer", "Komitent"}; ///< `customerid` is the partner's `skr_naziv`
    Text customertaxnum{this, "customertaxnum", 17, {.caption = "Porezni broj"}};
    Driver driver{this};
    Trader consignee{this, "consignee", "Primatelj"};
    Trader consignor{this, "consignor", "Pošiljatelj"};
    Issuer expimp{this, "expimp", "Uvoznik/izvoznik"};
    Text expimpcontrrefnum{this, "expimpcontrrefnum", 35, {.caption = "Uvozni zaključak"}};
    Date expimpcontrdate{this, "expimpcontrdate", {.caption = "od"}};

    // What it charges for
    SourceDeclaration source{this};
    Text destcustoffrefnum{this, "destcustoffrefnum", 8, {.caption = "ci", .lookup = customsOfficeLookup}};
    Text declcustoffrefnum{this, "declcustoffrefnum", 8, {.caption = "CI prijave", .lookup = customsOfficeLookup}};
    Number totalnumpackages{this, "totalnumpackages", 8, 0, {.caption = "Broj koleta"}};
    Text goodsdesc{this, "goodsdesc", 280, {.caption = "Opis robe"}};
    Number dutyamount{this, "dutyamount", 15, 2, {.caption = "Carina"}};
    Number vatamount{this, "vatamount", 15, 2, {.caption = "PDV na uvoz"}};
    Number exciseamount{this, "exciseamount", 15, 2, {.caption = "Trošarina"}};

    // Reversal, lock and the cash desk
    Logical docisstor{this, "docisstor", {.caption = "Storniran"}};
    Date stordocdate{this, "stordocdate", {.caption = "Datum storna"}};
    Text stordoctime{this, "stordoctime", 8, {.caption = "Vrijeme storna"}};
    Logical docislocked{this, "docislocked", {.caption = "Zaključan", .writtenApart = {WrittenApart::office}}};
    Text blgcode{this, "blgcode", 4, {.caption = "Blagajna:", .lookup = {"BLGSIF_ID", "sifra"}}};
    Text blgdoctype{this, "blgdoctype", 10, {.caption = "Vrsta blag. dokumenta"}};
    Text blgdocrefnum{this, "blgdocrefnum", 20, {.caption = "Blag. dokument"}}; ///< blank until booked
    Text storblgcode{this, "storblgcode", 4, {.caption = "Blagajna storna"}};
    Text storblgdoctype{this, "storblgdoctype", 10, {.caption = "Vrsta blag. dokumenta storna"}};
    Text storblgdocrefnum{this, "storblgdocrefnum", 20, {.caption = "Blag. dokument storna"}};

    // Fiscalisation and the e-invoice
    Text fispaycode{this, "fispaycode", 1, {.caption = "Način plaćanja:"}}; ///< G, K, C, T or O
    Text fisseccode{this, "fisseccode", 32, {.caption = "Zaštitni kod:", .writtenApart = {WrittenApart::send}}};
    Text fisjir{this, "fisjir", 36, {.caption = "JIR:", .writtenApart = {WrittenApart::taxAuthority}}};
    Logical fisdelayeddelivery{
        this, "fisdelayeddelivery", {.caption = "Naknadna dostava računa", .writtenApart = {WrittenApart::send}}};
    /// Of an invoice that the tax authority reads, the premises mark and the sequential number of `docrefnum`, by
    /// which it places the invoice; a blank and 0 for any other (fiscalPlaceOf()).
    Text fispremises{this, "fispremises", 20, {.caption = "Oznaka poslovnog prostora"}};
    Integer fisordinal{this, "fisordinal", {.caption = "Redni broj računa"}};
    Text einvoiceid{this, "einvoiceid", 40, {.caption = "eRačun", .writtenApart = {WrittenApart::eInvoices}}};
    Text einvstat{this, "einvstat", 40, {.caption = "Status eRačuna", .writtenApart = {WrittenApart::eInvoices}}};

    CreatorStamps stamps{this};
    Version docversion{this, "Račun"};
};

/// A line of an invoice, in the invoice's currency, with the amounts in the national currency beside it.
struct InvItem : Table {
    InvItem() : Table("invitem") {}
    ServiceAmounts amounts{this};
    Number kolicina{this, "kolicina", 12, 3, {.caption = "Količina"}};
    Text por_tar{this, "por_tar", 10, {.caption = "Porezna tarifa"}};
    Number iznbp_dom{this, "iznbp_dom", 14, 2, {.caption = "Iznos bez PDV-a (dom.)"}};
    Number iznpor_dom{this, "iznpor_dom", 14, 2, {.caption = "PDV (dom.)"}};
    Number iznos_dom{this, "iznos_dom", 14, 2, {.caption = "Iznos sa PDV-om (dom.)"}};
    Text blgdoctype{this, "blgdoctype", 10, {.caption = "Vrsta blag. dokumenta"}};
    Text blgdocrefnum{this, "blgdocrefnum", 20, {.caption = "Blag. dokument"}};
    Text storblgcode{this, "storblgcode", 4, {.caption = "Blagajna storna"}};
    Text storblgdoctype{this, "storblgdoctype", 10, {.caption = "Vrsta blag. dokumenta storna"}};
    Text storblgdocrefnum{this, "storblgdocrefnum", 20, {.caption = "Blag. dokument storna"}};
};

extern const InvHead invhead;
extern const InvItem invitem;

} // namespace vestar
