#pragma once

#include "master/code_lists/tables.h"

namespace vestar {

/// The look-up of a column that holds a partner's name, and of one that holds a partner's code.
inline constexpr LookupRef partnerLookup{"IMENIK", "naziv", "DEFAULT"};
inline constexpr LookupRef partnerCodeLookup{"IMENIK", "skr_naziv", "DEFAULT"};

/// The width of a partner's or a driver's code: the name and "_999".
inline constexpr int partyCodeWidth = 44;

/// The firms that the office deals with.
struct Imenik : Table {
    Imenik() : Table("imenik") {}
    Text naziv{this, "naziv", 40, {.caption = "Naziv", .indexed = true}};
    /// Made from the name at the first save; what documents store as a party's id.
    Text skr_naziv{this, "skr_naziv", partyCodeWidth, {.caption = "Šifra", .indexed = true}};
    Text oib{this, "oib", 11, {.caption = "OIB", .indexed = true}};
    Text eori{this, "eori", 17, {.caption = "EORI", .indexed = true}};
    Text por_br{this, "por_br", 15, {.caption = "Por. br."}};
    Text sif_carobv{this, "sif_carobv", 8, {.caption = "Šif. CURH"}};
    Text sifdjel{this, "sifdjel", 8, {.caption = "Djelatnost"}};
    Text sacocode{this, "sacocode", 10, {.caption = "Šif. rač."}}; ///< in the accounting program

    // The registered seat
    Memo sjedadr{this, "sjedadr", {.caption = "Adresa"}};
    Text sjedpb{this, "sjedpb", 5, {.caption = "Post. br."}};
    Text sjedmje{this, "sjedmje", 30, {.caption = "Mjesto"}};
    Text sjedpokr{this, "sjedpokr", 20, {.caption = "Pokrajina"}};
    // The business address
    Memo dostadr{this, "dostadr", {.caption = "Adresa"}};
    Text dostpb{this, "dostpb", 5, {.caption = "Post. br."}};
    Text dostmje{this, "dostmje", 30, {.caption = "Mjesto"}};
    Text dostpokr{this, "dostpokr", 20, {.caption = "Pokrajina"}};

    Text sif_drza2{this, "sif_drza2", 2, {.caption = "Država", .lookup = countryLookup}}; ///< "HR"
    Text sif_drzave{this, "sif_drzave", 3, {.caption = "Brojčana oznaka države", .lookup = {"DRZAVE_ID", "ison3"}}};
    Text drzava{this, "drzava", 30, {.caption = "Država"}};

    Text zirorn{this, "zirorn", 21, {.caption = "Žiro rn."}};
    Text partija{this, "partija", 21, {.caption = "Partija"}};
    Text id_otpr{this, "id_otpr", partyCodeWidth, {.caption = "Otpremnik", .lookup = partnerCodeLookup}};
    Text osoba_1{this, "osoba_1", 40, {.caption = "Osoba 1"}};
    Text osoba_2{this, "osoba_2", 40, {.caption = "Osoba 2"}};
    Text tel_1{this, "tel_1", 30, {.caption = "Tel 1"}};
    Text tel_2{this, "tel_2", 30, {.caption = "Tel 2"}};
    Text fax_1{this, "fax_1", 30, {.caption = "Fax 1"}};
    Text fax_2{this, "fax_2", 30, {.caption = "Fax 2"}};
    Text email_1{this, "email_1", 30, {.caption = "Email 1"}};
    Text email_2{this, "email_2", 30, {.caption = "Email 2"}};
    Text einvemail{this, "einvemail", 30, {.caption = "eRačun e-mail"}};
    Text ovlpriodo{this, "ovlpriodo", 10, {.caption = "Povl.stat:"}};
    Logical lnasaf{this, "lnasaf", {.caption = "Interno"}}; ///< one of the office's own firms
    Logical lotpremnik{this, "lotpremnik", {.caption = "Otpremnik"}};
    Logical luvoznik{this, "luvoznik", {.caption = "Uvoznik"}};
    Logical lprev{this, "lprev", {.caption = "Prijevoznik"}};
    Memo notes{this, "notes", {.caption = "Napomena"}};
};

extern const Imenik imenik;

} // namespace vestar
