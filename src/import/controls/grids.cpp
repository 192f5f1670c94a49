#include "import/controls/grids.h"

namespace vestar {
namespace {

GridColumn cell(const Text& column, const QString& mask = {}, const QString& format = {}) {
    return GridColumn::editable(column, {.mask = mask, .format = format});
}

GridOptions growing(const QString& name, const QString& caption, int rows = 3) {
    return {.caption = caption, .name = name, .rows = rows, .localNavigation = true, .allowAddNew = true};
}

// The header's lists have a page of their own to fill, an item's share its pages with many boxes.
constexpr int headerRows = 10;

} // namespace

ImportPackagesGrid::ImportPackagesGrid(const PackagesLayout& rows, GridOptions options)
    : PackagesGrid(rows, std::move(options), UnlistedKind::EmptiesDescription) {}

ImportPreviousDocumentsGrid::ImportPreviousDocumentsGrid(const ImportPreviousDocumentsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({cell(rows.doctype, "X", "!"), cell(rows.doccode, "NNNNN", "!").titled("Vrsta"),
                GridColumn::editable(rows.docref)});
}

OtherMentionsGrid::OtherMentionsGrid(const OtherMentionsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({cell(rows.addinfocode, "XXXXX"), GridColumn::editable(rows.addinfodate),
                GridColumn::editable(rows.addinfotext).wide(30)});
}

ParticipantsGrid::ParticipantsGrid(const ParticipantsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    // The country is typed as it stands on the papers, so its column's list does not apply here.
    setColumns({cell(rows.addinfocode, "XXXXX"), GridColumn::editable(rows.tin).titled("TIN/EORI"),
                GridColumn::editable(rows.name).wide(35),
                GridColumn::editable(rows.strandnum).titled("Adresa").wide(35),
                GridColumn::editable(rows.postcode).titled("PB"), GridColumn::editable(rows.city),
                GridColumn::editable(rows.ctycode, {.rules = FieldRules{}}),
                GridColumn::editable(rows.ctyname).titled("Država").wide(20)});
}

TaxCalculationGrid::TaxCalculationGrid(GridOptions options) : Grid(aisgditemtaxcalcdata, std::move(options)) {
    const auto& rows = aisgditemtaxcalcdata;
    setColumns({cell(rows.measuretype, "XXX", "!"), cell(rows.taxtype, "XXX", "!").titled("Davanje"),
                GridColumn::editable(rows.taxbase), GridColumn::editable(rows.basesigle).titled(" ").wide(5),
                GridColumn::editable(rows.taxrate), cell(rows.ratesigle, {}, "!").titled(" ").wide(5),
                GridColumn::editable(rows.taxamount).titled("Iznos davanja")});
}

namespace ctl {

const GridOptions headPackages = growing("ctlpackagesgrid", "31. Pakiranja", headerRows),
                  itemPackages = growing("ctlitempackagesgrid", "31. Pakiranja"),
                  headProdDocCert =
                      growing("ctlproddoccert", "44/2. Predočene isprave / Potvrde i odobrenja", headerRows),
                  itemProdDocCert = growing("ctlitemproddoccert", "44/2. Predočene isprave / Potvrde i odobrenja"),
                  headPrevAdmRef = growing("ctlprevadmref", "40. Skraćena deklaracija/Prethodna isprava", headerRows),
                  itemPrevAdmRef = growing("ctlitemprevadmref", "40. Skraćena deklaracija/Prethodna isprava"),
                  headSpecMentOth = growing("ctlspecmentoth", "44/1. Posebne napomene - ostalo"),
                  itemSpecMentOth = growing("ctlitemspecmentoth", "44/1. Posebne napomene - ostalo"),
                  headSpecMentPip = growing("ctlspecmentpip", "44/1. Posebne napomene - učesnici"),
                  itemSpecMentPip = growing("ctlitemspecmentpip", "44/1. Posebne napomene - učesnici"),
                  itemTaxCalcData = {.caption = "47. Obračun davanja",
                                     .name = "ctlitemtaxcalcdata",
                                     .rows = 3,
                                     .localNavigation = true};

} // namespace ctl
} // namespace vestar
