/*
 * Builds the part of the unloading editor that shows items, with the goods found beside the goods
 * declared. One group class serves both sides and gets the columns, package rows and document rows
 * of its side, while Side settles the heading and the control names. The grids for documents and
 * for results of control are set up here too, and a document row that is still unnumbered is
 * completed when the rules of its type field run.
 */
#include "transit/unloading/item_view.h"

#include "platform/cursor/cursor.h"
#include "transit/unloading/status_texts.h"

namespace vestar {
namespace {

// Both sides stand on the same page, so their controls need different names: "goods" becomes
// ctlunlitemdeclgoods on the declared side and ctlunlitemgoods on the found one.
QString controlName(Side side, const QString& what) {
    return (side == Side::Declared ? "ctlunlitemdecl" : "ctlunlitem") + what;
}

/// What the item's status code stands for, beside the code.
GridColumn statusColumn() {
    return GridColumn::computed("status", "Opis stanja", [](const Record& item) { return statusOfItem(item); });
}

/// Left blank, a document that the operator adds would be reported as "document 0 was not presented".
void adoptNewRow(Cursor& documents, const ProducedDocumentsLayout& columns) {
    // A number of zero marks a row as new. Rows that already have one are left alone, so running
    // this again changes neither their number nor the mark that the document was presented.
    if (!documents.hasRow() || !documents[columns.itemnum].isZero())
        return;
    // With documents 1, 2 and 5 in the list, the new one becomes 6; as the only row it becomes 1.
    // The new row takes part in the search but cannot affect it, its own number being zero.
    Decimal highest;
    for (const Record& document : documents.rows())
        highest = std::max(highest, document[columns.itemnum]);
    documents.assign({{columns.itemnum, highest + 1}, {columns.docisprod, true}});
}

} // namespace

QString headingOf(Side side) {
    // The groups of the header use these headings too, so both pages name the sides alike.
    return side == Side::Found ? "Utvrđeno pri istovaru" : "Prijavljeno";
}

PresentedDocumentsGrid::PresentedDocumentsGrid(const ProducedDocumentsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({GridColumn::editable(rows.docisprod).titled("Predočen").charactersWide(1),
                GridColumn::editable(rows.itemnum).titled("R.br.").charactersWide(2),
                GridColumn::editable(rows.doctype).masked("XXXX", "!").charactersWide(4),
                GridColumn::editable(rows.docref).charactersWide(35)});
    // The handler keeps a reference to the layout, which must therefore outlive the grid. The
    // cursor is asked for on each run, so the handler works on the one bound at that time.
    cellField(rows.doctype).updateRuledObjects = [this, &rows](const Record&) { adoptNewRow(*boundCursor(), rows); };
    enterOnLastRow(*this);
}

ControlResultsGrid::ControlResultsGrid(const ControlResultsLayout& rows) : Grid(rows, ctl::resOfCtl) {
    setColumns({GridColumn::editable(rows.ctlind).masked("XX"), GridColumn::editable(rows.desc).wide(35),
                GridColumn::editable(rows.ptrtoattr), GridColumn::editable(rows.corrval)});
}

GoodsGroup::GoodsGroup(Side side, const UnloadedGoods& columns, const PackagesLayout& packageRows,
                       const ProducedDocumentsLayout& documentRows)
    : Group(headingOf(side), controlName(side, "goods")),
      commodityCode(columns.commodcode, ctl::wide(ctl::commCode, 12)),
      grossMass(columns.grossmass, ctl::wide(ctl::grossMass, 12)),
      netMass(columns.nettomass, ctl::wide(ctl::nettoMass, 12)),
      description(columns.goodsdesc, ctl::high(ctl::goodsDesc, 3)),
      packages(packageRows, growing(ctl::high(ctl::packagesGrid, 4), controlName(side, "packagesgrid")),
               UnlistedKind::KeepsDescription, 42),
      documents(documentRows, growing(ctl::high(ctl::prodDocCert, 5), controlName(side, "proddoccert"))),
      containers(columns.containers, ctl::containers), sensitiveCode(columns.sensgoodscode, ctl::sensGoodsCode),
      sensitiveQuantity(columns.sensgoodsquantity, ctl::sensGoodsQuantity) {
    setContent(Column{Row{commodityCode, grossMass, netMass}, description, packages, documents,
                      Row{containers, sensitiveCode, sensitiveQuantity}});
}

// In the declared documents and in the packages Ctrl+S is the document's save, refused while the item is changed.
UnloadingItems::UnloadingItems() : ItemFrame(gdunlitem, {.savedWithDocument = false, .gridsSaveItem = false}) {
    // Every column of the item but the lists of packages and documents, each found beside as declared.
    const UnloadedGoods& f = gdunlitem.found;
    const UnloadedGoods& d = gdunlitem.declared;
    // The first argument lists the columns of the item list, the second the form for a single
    // item: number and status on top, the two sides next to each other below.
    setPages({gdunlitem.itemnum, gdunlitem.shpstatcode, statusColumn(), f.commodcode, d.commodcode, f.goodsdesc,
              d.goodsdesc, f.grossmass, d.grossmass, f.nettomass, d.nettomass, f.containers, f.sensgoodscode,
              d.sensgoodscode, f.sensgoodsquantity, d.sensgoodsquantity},
             Column{Form{Row{number, status}}, Row{found, declared}});
    listBar.add({"|", "cmditemreload"});
}

} // namespace vestar
