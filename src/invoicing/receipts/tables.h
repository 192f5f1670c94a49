/*
 * Describes the two tables of a receipt, the header and its service lines, as objects whose
 * members are the columns. A line belongs to the header whose uq_id its puq_id holds. Code
 * elsewhere uses the members of the two shared constants both to build queries and to read or set
 * values in records, so renaming a column means changing the text here.
 */
#pragma once

#include "invoicing/documents.h"
#include "master/drivers/tables.h"

namespace vestar {

/// A receipt for services charged at fixed amounts. It is never fiscalised, locked or reversed.
struct RcpHead : Table {
    RcpHead();

    // May be empty until the save, when the model numbers the receipt.
    Text docrefnum{this, "docrefnum", 20, {.caption = "Potvrda br.:", .indexed = true}};
    Date docdate{this, "docdate", {.caption = "Datum"}};
    Text doctime{this, "doctime", 8, {.caption = "Vrijeme"}};          ///< hh:mm:ss
    Text doctype{this, "doctype", 10, {.caption = "Vrsta dokumenta"}}; ///< "RECEIPT"
    Text rcptype{this, "rcptype", 10, {.caption = "Vrsta", .lookup = {"RCPTYPES_ID", "sifra"}}};
    Text fltgroup{this, "fltgroup", 10, {.caption = "Grupa"}}; ///< the type's `rcpgroup`: one numbering
    Text ouaccntcode{this, "ouaccntcode", 10, {.caption = "Poslovnica", .indexed = true}};
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};
    Date purchdate{this, "purchdate", {.caption = "Datum usluge:"}};
    Memo prilozi{this, "prilozi", {.caption = "Prilozi:"}};

    Text cid_val{this, "cid_val", 3, {.caption = "Valuta:"}};
    Text kid_val{this, "kid_val", 5, {.caption = "Oznaka valute"}};
    Number tecaj{this, "tecaj", 11, 6, {.caption = "Tečaj"}};
    Text sacocode{this, "sacocode", 20, {.caption = "Knjig. pozicija"}};
    Text blgcode{this, "blgcode", 4, {.caption = "Blagajna:", .lookup = {"BLGSIF_ID", "sifra"}}};
    Text blgdoctype{this, "blgdoctype", 10, {.caption = "Vrsta blag. dokumenta"}};
    Text blgdocrefnum{this, "blgdocrefnum", 20, {.caption = "Blag. dokument"}};

    Issuer issuer{this, "issuer", "Izdavatelj"};
    // The specification filters on this trader's id, while name and address are kept in the
    // receipt itself.
    Trader customer{this, "customer", "Komitent"};
    Text customertaxnum{this, "customertaxnum", 17, {.caption = "Porezni broj"}};
    Driver driver{this};
    Trader consignor{this, "consignor", "Pošiljatelj"};
    Trader consignee{this, "consignee", "Primatelj"};

    SourceDeclaration source{this};
    // Derived from the stored lines and rewritten by the model at every save, so a value set by
    // hand does not last.
    DocumentTotals totals{this};

    CreatorStamps stamps{this};
    Version docversion{this, "Potvrdu"};
};

/// A service charged on a receipt.
struct RcpItem : Table {
    // Adds only the amounts to what Table brings.
    RcpItem() : Table("rcpitem") {}
    ServiceAmounts amounts{this};
};

extern const RcpHead rcphead;
extern const RcpItem rcpitem;

} // namespace vestar
