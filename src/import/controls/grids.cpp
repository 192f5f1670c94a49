/*
 * Lays out the grids for the tables inside an import declaration: which columns they show, how
 * wide, and with which masks and headings. The grid classes fix the columns, while the `ctl`
 * options give caption, name and visible rows. Four of the classes take their table as an
 * argument, so one class serves the header and the items with different options; the tax
 * calculation is tied to the item's own table. Captions and widths can thus be changed separately.
 */
#include "import/controls/grids.h"

namespace vestar {
namespace {

// For columns that need a mask, a format or both; an argument left out is passed on as an empty
// string. Columns with neither call GridColumn::editable directly.
GridColumn cell(const Text& column, const QString& mask = {}, const QString& format = {}) {
    return GridColumn::editable(column, {.mask = mask, .format = format});
}

// For lists that the user extends: new rows may be added in the grid itself.
GridOptions growing(const QString& name, const QString& caption, int rows = 3) {
    return {.caption = caption, .name = name, .rows = rows, .localNavigation = true, .allowAddNew = true};
}

// The header's lists have a page of their own to fill, an item's share its first page with many boxes. The item's
// participants fill a page of their own above the duties.
constexpr int headerRows = 10, itemRows = 5;

} // namespace

// The last argument is all that this class adds to PackagesGrid; columns and behaviour otherwise
// come from there.
ImportPackagesGrid::ImportPackagesGrid(const PackagesLayout& rows, GridOptions options)
    : PackagesGrid(rows, std::move(options), UnlistedKind::EmptiesDescription) {}

ImportPreviousDocumentsGrid::ImportPreviousDocumentsGrid(const ImportPreviousDocumentsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({cell(rows.doctype, "X", "!").pixelsWide(19),
                cell(rows.doccode, "NNNNN", "!").titled("Vrsta").pixelsWide(54),
                GridColumn::editable(rows.docref).pixelsWide(257)});
}

OtherMentionsGrid::OtherMentionsGrid(const OtherMentionsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({cell(rows.addinfocode, "XXXXX").pixelsWide(47), GridColumn::editable(rows.addinfodate).pixelsWide(82),
                GridColumn::editable(rows.addinfotext).pixelsWide(222)});
}

// Passing an empty FieldRules for the country replaces the rules of its column. Without that
// argument the column's own list would apply again.
ParticipantsGrid::ParticipantsGrid(const ParticipantsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    // The country is typed as it stands on the papers, so its column's list does not apply here.
    setColumns({cell(rows.addinfocode, "XXXXX").pixelsWide(47),
                GridColumn::editable(rows.tin).titled("TIN/EORI").pixelsWide(131),
                GridColumn::editable(rows.name).pixelsWide(257),
                GridColumn::editable(rows.strandnum).titled("Adresa").pixelsWide(257),
                GridColumn::editable(rows.postcode).titled("PB").pixelsWide(257),
                GridColumn::editable(rows.city).pixelsWide(257),
                GridColumn::editable(rows.ctycode, {.rules = FieldRules{}}).pixelsWide(152),
                GridColumn::editable(rows.ctyname).titled("Država").pixelsWide(152)});
}

// The sigles of base and rate have a blank heading and stand right after their figures, so each
// reads as the unit of the number before it.
TaxCalculationGrid::TaxCalculationGrid(GridOptions options) : Grid(aisgditemtaxcalcdata, std::move(options)) {
    const auto& rows = aisgditemtaxcalcdata;
    setColumns({cell(rows.measuretype, "XXX", "!").pixelsWide(33),
                cell(rows.taxtype, "XXX", "!").titled("Davanje").pixelsWide(33),
                GridColumn::editable(rows.taxbase).pixelsWide(117),
                GridColumn::editable(rows.basesigle).titled(" ").pixelsWide(152),
                GridColumn::editable(rows.taxrate).pixelsWide(117),
                cell(rows.ratesigle, {}, "!").titled(" ").pixelsWide(152),
                GridColumn::editable(rows.taxamount).titled("Iznos davanja").pixelsWide(117)});
}

namespace ctl {

// Packages, documents and previous documents get ten rows on the header and five on an item.
// Mentions use the default of three on both, as do the header's participants, while the item's
// participants pass 0. The tax lines do not go through growing(), because that would allow new
// rows. Header and item grids have separate names, the latter with "ctlitem".
const GridOptions headPackages = growing("ctlpackagesgrid", "31. Pakiranja", headerRows),
                  itemPackages = growing("ctlitempackagesgrid", "31. Pakiranja", itemRows),
                  headProdDocCert =
                      growing("ctlproddoccert", "44/2. Predočene isprave / Potvrde i odobrenja", headerRows),
                  itemProdDocCert =
                      growing("ctlitemproddoccert", "44/2. Predočene isprave / Potvrde i odobrenja", itemRows),
                  headPrevAdmRef = growing("ctlprevadmref", "40. Skraćena deklaracija/Prethodna isprava", headerRows),
                  itemPrevAdmRef = growing("ctlitemprevadmref", "40. Skraćena deklaracija/Prethodna isprava", itemRows),
                  headSpecMentOth = growing("ctlspecmentoth", "44/1. Posebne napomene - ostalo"),
                  itemSpecMentOth = growing("ctlitemspecmentoth", "44/1. Posebne napomene - ostalo"),
                  headSpecMentPip = growing("ctlspecmentpip", "44/1. Posebne napomene - učesnici"),
                  itemSpecMentPip = growing("ctlitemspecmentpip", "44/1. Posebne napomene - učesnici", 0),
                  itemTaxCalcData = {.caption = "47. Obračun davanja",
                                     .name = "ctlitemtaxcalcdata",
                                     .rows = 3,
                                     .localNavigation = true};

} // namespace ctl
} // namespace vestar
