#pragma once

#include "invoicing/documents.h"

namespace vestar {

/// The kinds of cash-desk voucher; only the first three letters of `doctype` count.
struct VoucherType {
    static constexpr const char* payIn = "UPL";
    static constexpr const char* payOut = "ISP";
};

/// A pay-in or pay-out voucher of a cash desk.
struct BlgProm : Table {
    BlgProm();

    Text doctype{this, "doctype", 10, {.caption = "Vrsta"}}; ///< see VoucherType
    Text docrefnum{this, "docrefnum", 20, {.caption = "Broj", .indexed = true}};
    Date docdate{this, "docdate", {.caption = "Datum"}};
    Text doctime{this, "doctime", 8, {.caption = "Vrijeme"}}; ///< hh:mm:ss
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};
    Text blgcode{this, "blgcode", 4, {.caption = "Blagajna", .lookup = {"BLGSIF_ID", "sifra"}}};
    Text blgname{this, "blgname", 60, {.caption = "Naziv blagajne"}};
    Number amount{this, "amount", 15, 2, {.caption = "Iznos"}}; ///< negative for reversed invoices
    Text cid_val{this, "cid_val", 3, {.caption = "Valuta"}};
    Text kid_val{this, "kid_val", 5, {.caption = "Oznaka valute"}};
    Memo customertxt{this, "customertxt", {.caption = "Uplatio/primio"}};
    Memo reasontxt{this, "reasontxt", {.caption = "Svrha"}};
    Text ouaccntcode{this, "ouaccntcode", 10, {.caption = "Poslovnica", .indexed = true}};

    Issuer principal{this, "principal", "Izdavatelj"};
    Trader customer{this, "customer", "Komitent"};

    CreatorStamps stamps{this};
    Version docversion{this, "Blagajnički dokument"};
};

extern const BlgProm blgprom;

} // namespace vestar
