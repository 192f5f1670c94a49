/*
 * Builds column descriptions as plain values for a grid to be configured with. The constructors
 * record a name and, where given, a declaration or a live field; the other functions copy a
 * column, change the copy and return it. Calls can therefore be chained, and a column used in
 * several grids stays as it was.
 */
#include "controls/grid/grid_column.h"

#include "controls/fields/field.h"

namespace vestar {

// Only the address of the declaration is kept, so it has to outlive the column and its copies.
GridColumn::GridColumn(const DeclaredColumn& column) : name(column.name), declared(&column) {}

GridColumn::GridColumn(const QString& field) : name(field) {}

GridColumn::GridColumn(Field& cell) : name(cell.source().shape.name), declared(cell.source().declared), cell(&cell) {}

GridColumn GridColumn::editable(const DeclaredColumn& column, FieldOptions options) {
    GridColumn made(column);
    made.ownCell = std::move(options);
    return made;
}

GridColumn GridColumn::computed(const QString& name, const QString& caption,
                                std::function<Value(const Record&)> compute) {
    GridColumn made = GridColumn(name).titled(caption);
    made.compute = std::move(compute);
    return made;
}

GridColumn GridColumn::recordNumber() {
    // An empty caption still counts as one, so the header stays blank and does not fall back to
    // the name.
    GridColumn made = GridColumn("__recno__").titled("");
    made.showsRecno = true;
    return made;
}

GridColumn GridColumn::titled(const QString& text) const {
    GridColumn changed = *this;
    changed.caption = text;
    return changed;
}

GridColumn GridColumn::wide(int characters) const {
    GridColumn changed = *this;
    changed.width = characters;
    return changed;
}

GridColumn GridColumn::pixelsWide(int newPixels) const {
    GridColumn changed = *this;
    changed.pixels = newPixels;
    return changed;
}

// Replaces both settings: leaving out the format clears one given earlier.
GridColumn GridColumn::masked(const QString& newMask, const QString& newFormat) const {
    GridColumn changed = *this;
    changed.mask = newMask;
    changed.format = newFormat;
    return changed;
}

GridColumn GridColumn::styled(RowStyle newStyle) const {
    GridColumn changed = *this;
    changed.style = std::move(newStyle);
    return changed;
}

GridColumn GridColumn::hidden() const {
    GridColumn changed = *this;
    changed.visible = false;
    return changed;
}

GridColumn GridColumn::skipped() const {
    GridColumn changed = *this;
    changed.enterable = false;
    return changed;
}

} // namespace vestar
