/*
 * Builds the editor forms of those code lists that need masks, captions, grouped fields or a grid.
 * The functions take their columns from the global table objects and return a new layout with each
 * call; `codeLists` stores them uncalled, as the recipe for an editor. Most need just a `Form` of
 * fields. Locations and cash desks use a container class instead, because a country field and a
 * grid have to live on as members beside the layout that shows them.
 */
#include "master/code_lists/forms.h"

#include "app/editor/editor_view.h"
#include "controls/grid/grid.h"
#include "master/code_lists/code_and_name.h"
#include "master/code_lists/tables.h"

namespace vestar {
namespace {

/// The tariff's numbers are compared at their full width.
QWidget* commodityCode(const Text& column) {
    auto* code = new TextField(column);
    // Pads the typed code with blanks for the search: with a column 11 wide, "0101" is looked up
    // as "0101" and seven blanks. Longer text is not cut. The width is captured by value, so the
    // function does not depend on the `column` reference.
    code->lookupSearchValue = [width = column.width](const Value& typed) { return typed.text().leftJustified(width); };
    return code;
}

struct LocationFields : Container {
    // Holds both text fields as members, so it must live as long as the form; a local variable in
    // `locationForm` would be destroyed on return. Choosing a code writes the country's name into
    // `ctyname` of the same row.
    CountryField country{unloccode.ctycode, unloccode.ctyname, "Država:"};
    LocationFields() { setContent(Form{field(unloccode.loccode), field(unloccode.locname), country}); }
};

/// A cash desk with its opening amounts per business unit and currency.
struct CashDeskFields : Container {
    // Edits the rows embedded in `blgsif.bgnamnts`, so the form relies on the document that the
    // cash desks' code list declares for them.
    Grid openings{
        bgnamnts,
        {.caption = "Početno stanje", .name = "grdbgnamnts", .rows = 4, .localNavigation = true, .allowAddNew = true}};
    CashDeskFields() {
        openings.setColumns({GridColumn::editable(bgnamnts.ouaccntcode), GridColumn::editable(bgnamnts.cid_val),
                             GridColumn::editable(bgnamnts.nid_val), GridColumn::editable(bgnamnts.kid_val),
                             GridColumn::editable(bgnamnts.amount)});
        // The expressions that number the vouchers are memos and get three lines.
        const auto expression = [](const Memo& column) { return field(column, {.lines = 3}); };
        setContent(Column{Form{field(blgsif.sifra), field(blgsif.naziv),
                               Labelled{"Valuta", field(blgsif.currcode), field(blgsif.currname)},
                               expression(blgsif.uplrefnumexp), expression(blgsif.isprefnumexp), field(blgsif.oufilter),
                               field(blgsif.uploblid), field(blgsif.ispoblid)},
                          openings});
    }
};

} // namespace

// Takes arguments, unlike the other forms; `coded` wraps it into the function without arguments
// that a code list expects.
Item basicCodesForm(const BasicCodes& table, const char* mask) {
    return Form{field(table.sifra, {.mask = mask}), field(table.opis), field(table.en_opis)};
}

// Not `basicCodesForm`, since `en_comment` belongs to `GdPackagesKind` and cannot be reached
// through `BasicCodes`.
Item packageKindForm() {
    const auto& kind = gdpackageskind;
    return Form{field(kind.sifra, {.mask = "NN"}), field(kind.opis), field(kind.en_opis),
                field(kind.en_comment, {.lines = 5})};
}

Item measurementUnitForm() {
    return Form{field(taric_mea_unt.sucode), field(taric_mea_unt.hr_desc), field(taric_mea_unt.abbrv)};
}

Item sensitiveGoodsForm() {
    // `unit` and `words` have the same type, so swapping them compiles unnoticed. For the
    // guarantee the words are in `minstopa`, despite its name.
    const auto minimum = [](const char* caption, const Number& amount, const Text& unit, const Text& words) {
        return Labelled{caption, "iznos", field(amount), field(unit), "opis", field(words)};
    };
    const auto& goods = sensgoods;
    return Form{Labelled{"Tar. br.:", field(goods.dtarbr), field(goods.tarbr)}, field(goods.opis, {.caption = "Opis:"}),
                minimum("Minimalni iznos pojedinačnog jamstva :", goods.mingarizn, goods.mingarimj, goods.minstopa),
                minimum("Minimalna količina :", goods.minkolizn, goods.minkolmje, goods.minkol),
                field(goods.ne_koristi, {.tabStop = false})};
}

Item currencyForm() {
    return Form{Labelled{"Šifra", "3 -z", field(valuta.sifra), "3-s", field(valuta.tekst)}, field(valuta.imeval),
                field(valuta.kozn)};
}

// The mask follows the column's 11 digits with 8 decimals: three before the point and eight after
// it. A wider column needs a longer mask.
Item exchangeRateForm() {
    return Form{Labelled{"Šifra", "3 -z", field(tecaji.nid_val), "3-s", field(tecaji.cid_val)}, field(tecaji.jedinica),
                field(tecaji.stecaj, {.mask = "999.99999999"})};
}

Item taxTariffForm() {
    // The rate has 5 digits with 2 decimals, hence the mask "999.99"; it is a percentage, so 25
    // stands for 25 %.
    const auto& tariff = por_tarifa;
    return Form{field(tariff.sifra, {.caption = "Šifra:"}),
                field(tariff.sifra_por, {.caption = "Porez:"}),
                Labelled{"Stopa", field(tariff.stopa, {.mask = "999.99"}), "%"},
                field(tariff.iznos),
                field(tariff.obr_osn),
                field(tariff.napomena, {.caption = "Napomena :", .lines = 5})};
}

Item unitOfMeasureForm() {
    return Form{field(jedmje.sifra, {.caption = "Šifra:"}), field(jedmje.puni_tekst, {.caption = "Opis:"}),
                field(jedmje.car_sif, {.caption = "Car. šif.:"}),
                field(jedmje.koeficijen, {.caption = "Koeficijent :"}),
                field(jedmje.jm_br_dec, {.caption = "Broj decimala :"})};
}

Item tariffTextForm() {
    return Form{commodityCode(usertarifftext.commodcode), field(usertarifftext.hr_text, {.lines = 10})};
}

Item tradeNameForm() {
    return Form{commodityCode(goodstariffnames.commodcode), field(goodstariffnames.goodsname)};
}

Item countryForm() {
    // `CountryField` uses the same format for its code, so the codes stored elsewhere match the
    // spelling kept here. The numeric code needs no such format.
    const auto capitals = [](const Text& column) { return field(column, {.format = "!"}); };
    return Form{Labelled{"Šifra", "ISO 2s", capitals(drzave.isoa2), "ISO 3s", capitals(drzave.isoa3), "ISO 3z",
                         field(drzave.ison3)},
                field(drzave.naziv),
                field(drzave.en_name),
                field(drzave.geocode),
                field(drzave.regcode),
                field(drzave.eu),
                field(drzave.wto),
                field(drzave.ug_slob_tr)};
}

Item locationForm() {
    return new LocationFields;
}

Item cashDeskForm() {
    return new CashDeskFields;
}

} // namespace vestar
