/*
 * Lays out a list's grid, alone or above a detail grid, and reports entry into it. Both layouts
 * pass through content(), so a derived view can place its own controls around the grids.
 * Configuration comes before the layout is set.
 */
#include "app/list/browser_view.h"

#include "controls/containers/splitter.h"
#include "platform/cursor/cursor.h"

namespace vestar {

BrowserView::BrowserView(GridOptions options) : Container("view"), grid1(std::move(options)) {
    grid1.onEnter = [this] {
        Note note{Note::When, &grid1, grid1.activeColumn()};
        // A grid without a cursor reports record number 0.
        note.data.set("currentrow", grid1.boundCursor() ? grid1.boundCursor()->recno() : 0);
        grid1.notifyParent(note);
    };
}

void BrowserView::arrangeList(const QString& alias, const ListLook& look) {
    grid1.configure({.recordSource = alias, .columns = look.columns, .fieldWidths = true});
    grid1.setRowStyle(look.rowStyle);
    if (!look.detail) {
        setContent(content(grid1));
        return;
    }
    // The source is dereferenced, so a detail must name a layout.
    auto* detail = new Grid(*look.detail->source, {.name = look.detail->name});
    detail->setColumns(look.detail->columns);
    detail->setRowStyle(look.detail->rowStyle);
    setContent(content(new Splitter(Qt::Vertical, {grid1, detail}, {7, 3})));
}

std::vector<GridColumn> gridColumns(const QStringList& fields) {
    std::vector<GridColumn> columns;
    for (const QString& field : fields) {
        // Tested before the "__" prefix, which would drop it. {"__recno__", "__x", "OIB"} gives
        // the record number and "oib".
        if (field.compare("__recno__", Qt::CaseInsensitive) == 0)
            columns.push_back(GridColumn::recordNumber());
        else if (!field.startsWith("__"))
            columns.emplace_back(field.toLower());
    }
    return columns;
}

} // namespace vestar
