/*
 * Sets up the grids for a declaration's small tables. Each constructor hands its layout and
 * options to Grid and sets the columns, and four of them then tie a code column to a description
 * or name. Packages and produced documents do this with describeInto, which writes through the
 * grid's cursor, while countries and transit offices use fills. The same first two also call
 * enterOnLastRow, which acts only when the options allow new rows. The layout that is passed in
 * must outlive the grid, since describeInto keeps references to its columns.
 */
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
    // The handler runs long after this call and holds the field and both columns by reference, so
    // none of them may be a temporary. A row without the list's column stands for a code that was
    // not found: with KeepsDescription nothing is written then and the earlier text stays.
    code.updateRuledObjects = [&code, &description, &describedInList, unlisted](const Record& row) {
        if (row.has(describedInList))
            code.boundCursor()->set(description, row[describedInList]);
        else if (unlisted == UnlistedKind::EmptiesDescription)
            code.boundCursor()->set(description, QString());
    };
}

// The mask and the format are set over whatever `options` brings, so a caller can add only other
// settings, such as a tooltip or a pick mode.
GridColumn code(const Text& column, const QString& mask, FieldOptions options = {}) {
    options.mask = mask;
    options.format = "!";
    return GridColumn::editable(column, std::move(options));
}

} // namespace

// Works on its own copy, so a shared constant such as ctl::packagesGrid stays unchanged. The flag
// set here is the one that enterOnLastRow tests while the grid is being constructed.
GridOptions growing(GridOptions options, const QString& name) {
    options.name = name;
    options.allowAddNew = true;
    options.highlightRow = false;
    return options;
}

void enterOnLastRow(Grid& grid) {
    if (!grid.options().allowAddNew)
        return;
    // The cursor is asked for at each entry, not once here, as it can be absent or another by
    // then. Without rows there is nothing to move to, and count() - 1 would be -1.
    grid.onEnter = [&grid] {
        Cursor* rows = grid.boundCursor();
        if (!rows || rows->count() == 0)
            return;
        // Blank rows at the end are the first place to type into, not to be passed over.
        int last = rows->count() - 1;
        // With rows 0 to 2 filled and 3 and 4 blank, `last` starts at 4, drops to 3 because row 3
        // is blank, and stops there because row 2 is not. If all are blank, the test for `last >
        // 0` ends the walk at row 0.
        while (last > 0 && grid.isBlankLine(last - 1))
            --last;
        rows->moveTo(last);
    };
}

PackagesGrid::PackagesGrid(const PackagesLayout& rows, GridOptions options, UnlistedKind unlisted, int marksCharacters)
    : Grid(rows, std::move(options)) {
    const QString numberTip = "Broj paketa / komada  - obavezan podatak\nZa rasuto (šifre VQ,VG,VL,VY,VR,VO)upisati 0";
    setColumns({code(rows.packageskind, "XX", {.toolTip = "Šifra vrsta pakiranja - obavezan podatak"}).pixelsWide(33),
                GridColumn::editable(rows.packagesnum, {.toolTip = numberTip}).masked("99999", "Z").pixelsWide(47),
                GridColumn::editable(rows.packagesmarandnum).charactersWide(marksCharacters)});
    // `complinf` has no column in this grid, so the description goes through the cursor and not
    // through a cell.
    describeInto(cellField(rows.packageskind), rows.complinf, gdpackageskind.opis, unlisted);
    enterOnLastRow(*this);
}

ProducedDocumentsGrid::ProducedDocumentsGrid(const ProducedDocumentsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({code(rows.doctype, "XXXX").pixelsWide(40), GridColumn::editable(rows.docref).pixelsWide(257)});
    describeInto(cellField(rows.doctype), rows.complinf, gddoctype.opis);
    enterOnLastRow(*this);
}

PreviousDocumentsGrid::PreviousDocumentsGrid(const PreviousDocumentsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    // Here `complinf` is a column to type into, so no description is tied to the type.
    setColumns({code(rows.doctype, "NNNNN").pixelsWide(54), GridColumn::editable(rows.docref).pixelsWide(187),
                GridColumn::editable(rows.complinf).pixelsWide(124)});
}

SpecialMentionsGrid::SpecialMentionsGrid(const SpecialMentionsLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns({code(rows.addinfocode, "XXXXX").pixelsWide(47), GridColumn::editable(rows.addinfotext).pixelsWide(222),
                GridColumn::editable(rows.expfromec).pixelsWide(82), code(rows.expfromctycode, "XX").pixelsWide(117)});
}

CountriesGrid::CountriesGrid(const CountriesLayout& rows, GridOptions options) : Grid(rows, std::move(options)) {
    setColumns({code(rows.ctycode, "XX").pixelsWide(26), GridColumn(rows.ctyname).skipped().pixelsWide(152)});
    // The name is a skipped column because it follows from the code.
    cellField(rows.ctycode).fills(rows.ctyname, drzave.naziv.name);
}

TransitOfficesGrid::TransitOfficesGrid(const TransitOfficesLayout& rows, GridOptions options)
    : Grid(rows, std::move(options)) {
    setColumns(
        {code(rows.custoffrefnum, "XXXXXXXX", {.pickMode = PickMode::Filtered}).pixelsWide(68),
         GridColumn(rows.custoffname).skipped().pixelsWide(152),
         GridColumn::editable(rows.arrtime, {.toolTip = "Datum i vrijeme, npr. 31.12.2026 14:30"}).pixelsWide(152)});
    // As with countries, the office's name comes from its code and its column is skipped.
    cellField(rows.custoffrefnum).fills(rows.custoffname, carine.tekst.name);
}

} // namespace vestar
