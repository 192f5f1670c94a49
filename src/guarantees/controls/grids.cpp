#include "guarantees/controls/grids.h"

#include "controls/fields/field.h"
#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"
#include "platform/cursor/cursor.h"

namespace vestar {
namespace {

/// Unlike a name, the description outlives its code, unless `unlisted` says otherwise.
void describeInto(Field& code, const Text& description, const Text& describedInList,
                  UnlistedKind unlisted = UnlistedKind::KeepsDescription) {
    code.updateRuledObjects = [&code, &description, &describedInList, unlisted](const Record& row) {
        if (row.has(describedInList))
            code.boundCursor()->set(description, row[describedInList]);
        else if (unlisted == UnlistedKind::EmptiesDescription)
            code.boundCursor()->set(description, QString());
    };
}

GridColumn code(const Text& column, const QString& mask, FieldOptions options = {}) {
    options.mask = mask;
    options.format = "!";
    return GridColumn::editable(column, std::move(options));
}

} // namespace

GridOptions growing(GridOptions options, const QString& name) {
    options.name = name;
    options.allowAddNew = true;
    options.highlightRow = false;
    return options;
}

void enterOnLastRow(Grid& grid) {
    if (!grid.options().allowAddNew)
        return;
    grid.onEnter = [&grid] {
        if (Cursor* rows = grid.boundCursor(); rows && rows->count() > 0)
            rows->moveTo(rows->count() - 1);
    };
}

PackagesGrid::PackagesGrid(const PackagesLayout& rows, GridOptions options, UnlistedKind unlisted)
    : Grid(rows, std::move(options)) {
    const QString numberTip = "Broj paketa / komada  - obavezan podatak\nZa rasuto (šifre VQ,VG,VL,VY,VR,VO)upisati 0";
    setColumns({code(rows.packageskind, "XX", {.toolTip = "Šifra vrsta pakiranja - obavezan podatak"}),
                GridColumn::editable(rows.packagesnum, {.toolTip = numberTip}).masked("99999", "Z"),
                GridColumn::editable(rows.packagesmarandnum)});
    describeInto(cellField(rows.packageskind), rows.complinf, gdpackageskind.opis, unlisted);
    enterOnLastRow(*this);
}

ProducedDocumentsGrid::ProducedDocumentsGrid(const ProducedDocumentsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({code(rows.doctype, "XXXX"), GridColumn::editable(rows.docref)});
    describeInto(cellField(rows.doctype), rows.complinf, gddoctype.opis);
    enterOnLastRow(*this);
}

PreviousDocumentsGrid::PreviousDocumentsGrid(const PreviousDocumentsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({code(rows.doctype, "NNNNN"), GridColumn::editable(rows.docref), GridColumn::editable(rows.complinf)});
}

SpecialMentionsGrid::SpecialMentionsGrid(const SpecialMentionsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({code(rows.addinfocode, "XXXXX"), GridColumn::editable(rows.addinfotext),
                GridColumn::editable(rows.expfromec), code(rows.expfromctycode, "XX")});
}

CountriesGrid::CountriesGrid(const CountriesLayout& rows, GridOptions options) : Grid(rows, std::move(options)) {
    setColumns({code(rows.ctycode, "XX"), GridColumn(rows.ctyname).skipped()});
    cellField(rows.ctycode).fills(rows.ctyname, drzave.naziv.name);
}

TransitOfficesGrid::TransitOfficesGrid(const TransitOfficesLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({code(rows.custoffrefnum, "XXXXXXXX", {.pickMode = PickMode::Filtered}),
                GridColumn(rows.custoffname).skipped(),
                GridColumn::editable(rows.arrtime, {.toolTip = "Datum i vrijeme, npr. 31.12.2026 14:30"})});
    cellField(rows.custoffrefnum).fills(rows.custoffname, carine.tekst.name);
}

} // namespace vestar
