/*
 * Describes the code lists as rows of data and turns each row into a module of the application.
 * `installCodeLists` walks the rows from `codeLists`, registers the row's table and adds a
 * `CodeListFactory`, which applies the row's order, columns, form and sources. What a row leaves
 * empty falls back to a default, so a plain list needs little more than its table and caption. Two
 * helpers for other modules look up a country's name by its code.
 */
#include "master/code_lists/code_lists.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "framework/lookup/lookup_cache.h"
#include "master/code_lists/forms.h"
#include "master/code_lists/tables.h"
#include "platform/cursor/cursor.h"

namespace vestar {

// The code is trimmed before the search and the name after it. A blank code returns before any
// look-up, and an unknown one gives a null string, which `isEmpty()` also reports as empty.
QString countryName(const QString& code) {
    if (code.trimmed().isEmpty())
        return {};
    const auto country = dbGetLookupRec("DRZAVE_ID", "isoa2", code.trimmed());
    return country ? country->value("naziv").text().trimmed() : QString();
}

// A blank or unknown code, or a country with a blank name, leaves the name already in the row
// untouched; nothing is cleared here.
void nameCountry(Cursor& row, const Text& code, const Text& name) {
    if (const QString found = countryName(row[code]); !found.isEmpty())
        row.set(name, found);
}
namespace {

// The rows fill this aggregate by position, so the order of the members matters: a new one belongs
// at the end, or the positional rows need changing. The table is held by reference and must
// outlive the row, which the global table objects do.
struct CodeList {
    const Table& table;
    const char* caption;
    OrderKeys order = {};
    std::function<Item()> form = {};      ///< none: a field for each column
    std::vector<GridColumn> columns = {}; ///< none: every column
    const char* module = nullptr;         ///< none: the table's name
    Sources document = {};                ///< none: the table alone
};

// Binds the table and mask now but builds the form when the editor asks for it. The table is
// captured by reference and the mask as a pointer, so pass a global table and a string literal,
// not locals.
std::function<Item()> coded(const BasicCodes& table, const char* mask) {
    return [&table, mask] { return basicCodesForm(table, mask); };
}

// Sorts by the code, whatever the table calls that column.
CodeList byCode(const CustomsCodes& table, const char* caption) {
    return {table, caption, {table.code}};
}

// Two modules share this one table, so the module name must be given: by default both would be
// registered under the table's name.
CodeList countries(const char* module) {
    return {drzave, "Države", {drzave.naziv}, countryForm, {}, module};
}

// The masks given to `coded` have one character per character of the code column: "N" for
// `gdguatype`, which is 1 wide, and "99" for `gdtransmean`, which is 2 wide. Change both together.
// The cash desks bring their own sources because their form also edits the opening amounts
// embedded in `blgsif.bgnamnts`; their sort order is therefore repeated inside the table source.
std::vector<CodeList> codeLists() {
    return {
        {gdpackageskind, "Vrste pakiranja", {gdpackageskind.sifra}, packageKindForm},
        {gdctrlrescodes, "Kontrolni kodovi", {}, coded(gdctrlrescodes, "NN")},
        {gddoctype, "Vrste dokumenata", {gddoctype.sifra}},
        {gdguatype, "Vrste garancija", {}, coded(gdguatype, "N")},
        {gdtransmean, "Vrste prijevoznih sredstava", {}, coded(gdtransmean, "99")},
        {gdtransmode, "Vrste prometa", {}, coded(gdtransmode, "99")},
        {transacttypes, "Vrste trgovinskih poslova", {}, coded(transacttypes, "##")},
        byCode(gdprevdoctype, "Vrste prethodnih dokumenata"),
        byCode(specment, "Posebne napomene"),
        byCode(specmentgua, "Posebne napomene - jamstva"),
        byCode(specmentoth, "Posebne napomene - ostalo"),
        byCode(specmentpip, "Posebne napomene - učesnici u proceduri"),
        byCode(specmentval, "Posebne napomene"),
        byCode(undangoods, "UN popis opasnih tvari"),
        byCode(geoinfo, "Zemljopisne informacije"),
        byCode(ctyreg, "Režimi"),
        byCode(custproc, "Carinska procedura"),
        byCode(comnatproc, "Carinska procedura - dodatna (Zajednice i nacionalna)"),
        byCode(pref, "Preferencijal"),
        byCode(taric_add_cod, "Dodatne šifre"),
        byCode(taric_cer_cod, "TARIC - certifikati i dokumenti"),
        {taric_mea_unt,
         "TARIC - jedinice mjere",
         {taric_mea_unt.sucode},
         measurementUnitForm,
         {GridColumn(taric_mea_unt.sucode).wide(5), GridColumn(taric_mea_unt.abbrv).wide(14),
          GridColumn(taric_mea_unt.hr_desc).wide(27)}},
        {gdsanpoisons, "Popis otrovnih tvari", {gdsanpoisons.sifra}},
        {sensgoods, "Osjetljiva roba", {}, sensitiveGoodsForm},
        {custtariffquote, "Carinske kvote"},
        {ntarules, "Uvjeti i pravila"},
        {valuta, "Valute", {valuta.sifra}, currencyForm},
        {tecaji,
         "Tečajna lista",
         {},
         exchangeRateForm,
         {tecaji.cid_val, tecaji.nid_val, tecaji.jedinica, tecaji.stecaj}},
        {.table = parit, .caption = "Pariteti (INCOTERMS)", .order = {parit.sifra}, .module = "paritet"},
        {por_tarifa, "Porezna tarifa", {por_tarifa.sifra}, taxTariffForm, {}, "taxtariff"},
        {.table = porezi, .caption = "Vrste poreza", .order = {porezi.sifra}, .module = "taxtypes"},
        {jedmje, "Jedinice mjere", {jedmje.sifra}, unitOfMeasureForm},
        {usertarifftext, "Tarifni tekstovi", {usertarifftext.hr_text}, tariffTextForm},
        {goodstariffnames, "Trgovački nazivi", {goodstariffnames.goodsname}, tradeNameForm},
        countries("drzave"),
        countries("teclist"),
        {unloccode, "UN šifre lokacija", {unloccode.ctycode, unloccode.loccode}, locationForm},
        {invtypes,
         "Vrste računa",
         {invtypes.sifra},
         {},
         {invtypes.sifra, invtypes.opis, invtypes.invgroup, invtypes.payincash, invtypes.notpayable, invtypes.currcode,
          invtypes.blgsif}},
        {usluge,
         "Usluge",
         {usluge.sifra},
         {},
         {usluge.sifra, usluge.tekst, usluge.iznbezpor, usluge.por_stopa, usluge.iznpor, usluge.iznsapor}},
        {rcptypes,
         "Vrste potvrda",
         {rcptypes.sifra},
         {},
         {rcptypes.sifra, rcptypes.opis, rcptypes.rcpgroup, rcptypes.currcode, rcptypes.blgsif}},
        {prilozi, "Prilozi", {prilozi.sifra}},
        {.table = blgsif,
         .caption = "Blagajne",
         .order = {blgsif.naziv},
         .form = cashDeskForm,
         .columns = {blgsif.sifra, blgsif.naziv, blgsif.currcode, blgsif.currname, blgsif.oufilter},
         .document = {tableSource(blgsif).orderBy({blgsif.naziv}),
                      embeddedSource(bgnamnts, blgsif.bgnamnts, 5, filled(bgnamnts.cid_val))}},
    };
}

struct CodeListFactory : StandardFactory {
    explicit CodeListFactory(const CodeList& list) : StandardFactory(list.table, list.caption, list.order) {
        // Set only when given, so that the other lists keep the source made from the table alone.
        if (!list.document.isEmpty())
            setDocument(list.document);
        // Passed on even when empty, which stands for every column.
        viewer().columns(list.columns);
        // An empty `std::function` tests false, and the editor then keeps its field for each
        // column.
        if (list.form)
            editor().showing(list.form);
    }
};

} // namespace

void installCodeLists(Registry& registry) {
    for (const CodeList& list : codeLists()) {
        registry.addTables({&list.table});
        // For example, `parit` is registered as "paritet", while `valuta`, which names no module,
        // goes by its table's name.
        registry.addFactory<CodeListFactory>(list.module ? list.module : list.table.layoutName(), list);
    }
}

} // namespace vestar
