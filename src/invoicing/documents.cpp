/*
 * Builds the shared column groups and the values that a new document takes from the logged-in
 * office. Each constructor passes the owning layout to its columns together with their names,
 * sizes and captions, and for some a lookup or an index. The groups hold column definitions, not
 * data: a value lives in a Record and is reached with the column as its key, as issuerDefaults()
 * does.
 */
#include "invoicing/documents.h"

#include "framework/context/app.h"
#include "master/office/document_defaults.h"

namespace vestar {
// The Trader base sets up the party's own columns first; the three added here are named from the
// same role, so they stay apart from the columns of other parties in the layout.
Issuer::Issuer(Layout* owner, const QString& role, const char* caption)
    : Trader(owner, role, caption), rep(owner, {role, "rep"}, 60, {.caption = "Ispostavio:"}),
      tel(owner, {role, "tel"}, 30, {.caption = "Tel.:"}), fax(owner, {role, "fax"}, 30, {.caption = "Fax:"}) {}

// The parameters are the columns to fill, not values to read.
Record issuerDefaults(const Issuer& issuer, const Text& place, const Text& unit) {
    const AppContext& office = app();
    // Chosen for each number on its own: a unit with a telephone but no fax gets its own telephone
    // and the firm's fax. The accounting code below has no such fallback and stays empty where the
    // unit has none.
    const auto orFirm = [](const QString& ofUnit, const QString& ofFirm) { return isEmpty(ofUnit) ? ofFirm : ofUnit; };
    return firmAsTrader(issuer).merge(Record{{issuer.rep, office.user.fullName()},
                                             {place, placeOfOffice()},
                                             {issuer.tel, orFirm(office.ou.tel1, office.company.tel_1)},
                                             {issuer.fax, orFirm(office.ou.fax1, office.company.fax_1)},
                                             {unit, office.ou.accntcode}});
}

// The names carry no role, so a layout can take this group once. knjfaktpoz gets just the owner,
// since its type brings the rest of the definition.
ServiceAmounts::ServiceAmounts(Layout* owner)
    : sifra(owner, "sifra", 40, {.caption = "Šifra:", .lookup = {"USLUGA_ID", "sifra", "USLUGE"}}),
      tekst(owner, "tekst", 80, {.caption = "Opis:"}), iznbp(owner, "iznbp", 14, 2, {.caption = "Iznos bez PDV-a"}),
      por_stopa(owner, "por_stopa", 5, 2, {.caption = "Stopa PDV-a"}),
      iznpor(owner, "iznpor", 14, 2, {.caption = "PDV:"}),
      iznos(owner, "iznos", 14, 2, {.caption = "Iznos sa PDV-om:"}),
      blgcode(owner, "blgcode", 10, {.caption = "Blagajna:", .lookup = {"BLGSIF_ID", "sifra"}}),
      sifpri(owner, "sifpri", 10, {.caption = "Prilog:"}),
      mustbepayed(owner, "mustbepayed", {.caption = "Ne može se odobriti"}), knjfaktpoz(owner) {}

// One digit wider than the line amounts, 15 against 14, since these hold their sums.
DocumentTotals::DocumentTotals(Layout* owner)
    : totalnettoamount(owner, "totalnettoamount", 15, 2, {.caption = "Ukupno bez PDV-a:"}),
      totaltaxamount(owner, "totaltaxamount", 15, 2, {.caption = "PDV:"}),
      totalamount(owner, "totalamount", 15, 2, {.caption = "Ukupno:"}) {}

// declarationHeader() addresses these columns by name as plain strings and skips a name that it
// does not find. Renaming a column here without changing it there loses the value silently.
SourceDeclaration::SourceDeclaration(Layout* owner)
    : gdtype(owner, "gdtype", 10, {.caption = "Vrsta prijave"}),
      gdlocrefnum(owner, "gdlocrefnum", 22, {.caption = "LRN", .indexed = true}),
      gdrefnum(owner, "gdrefnum", 25, {.caption = "MRN:", .indexed = true}),
      gddate(owner, "gddate", {.caption = "datum"}),
      idtrmcrossbrd(owner, "idtrmcrossbrd", 27, {.caption = "registracija"}),
      brdtransmeancode(owner, "brdtransmeancode", 2,
                       {.caption = "vrsta prij. sredstva", .lookup = {"TRANSMEAN", "sifra"}}),
      brdtransmeanname(owner, "brdtransmeanname", 60, {.caption = "Vrsta prijevoznog sredstva"}),
      id_parit(owner, "id_parit", 3, {.caption = "Paritet", .lookup = {"PARIT", "sifra"}}),
      opiparit(owner, "opiparit", 40, {.caption = "Opis pariteta"}),
      goodscurrcode(owner, "goodscurrcode", 3, {.caption = "Valuta robe"}),
      brutto(owner, "brutto", 16, 3, {.caption = "Bruto"}),
      totalgrossmass(owner, "totalgrossmass", 16, 3, {.caption = "Uk. bto."}),
      totalnettomass(owner, "totalnettomass", 16, 3, {.caption = "Uk. neto"}),
      brkoleta(owner, "brkoleta", 8, 0, {.caption = "Broj koleta"}),
      totalgoodsvalue(owner, "totalgoodsvalue", 16, 2, {.caption = "Vrijednost robe"}),
      totalgoodsvaluedv(owner, "totalgoodsvaluedv", 16, 2, {.caption = "Vrijednost robe (dom.)"}) {}

CreatorStamps::CreatorStamps(Layout* owner)
    : crusr(owner, "crusr", 10, {.caption = "Operater"}), crou(owner, "crou", 10, {.caption = "Poslovnica"}),
      crdevice(owner, "crdevice", 64, {.caption = "Računalo"}), crtstamp(owner, "crtstamp", {.caption = "Uneseno"}) {}

} // namespace vestar
