/*
 * Provides a table of towns and a screen that shows it in a run-time grid. `installTowns`
 * registers the table that the screen's query reads. The screen sets up its adapter, runs the
 * query and builds the grid on the resulting cursor, in that order.
 */
#pragma once

#include "controls/containers/container.h"
#include "data/devlib/data_cursor.h"
#include "framework/component/registry.h"
#include "legacy/grids/init_string.h"
#include "platform/schema/table.h"

namespace vestar {

struct Towns : Table {
    Towns() : Table("mjesta_s") {}
    Text naziv{this, "naziv", 20};
    Text posta{this, "posta", 5};
};
inline const Towns mjesta;

inline void installTowns(Registry& registry) {
    registry.addTables({&mjesta});
}

/// Towns in a run-time grid, as an adapter's query gives them. With `searchByQuery` each search queries again.
struct TownsScreen : Container {
    DataSession session;
    DataCursor adapter{session, "mjesta"};
    RuntimeGrid grid;

    explicit TownsScreen(const QString& where = {}, bool searchByQuery = false) : Container("host") {
        adapter.updateTable = "mjesta_s";
        adapter.keyField = "uq_id";
        // `where` is a bare SQL condition without its keyword; when empty, the clause is left out.
        // Ordering by key keeps the rows in a fixed order that tests can compare.
        adapter.sqlParser("select uq_id, naziv, posta from mjesta_s" + (where.isEmpty() ? "" : " where " + where) +
                          " order by uq_id");
        adapter.initCa();
        if (searchByQuery)
            grid.sqlFilterMode = &adapter;
        grid.build(adapter.cursor(), "mjesta.naziv#Mjesto;posta#Pošta");
        setContent(grid);
        resize(500, 300);
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
    // Reads the adapter's cursor rather than the grid's cells, so the names come in the cursor's
    // order.
    QStringList towns() const {
        QStringList names;
        for (const Record& row : adapter.cursor().rows())
            names << row.value("naziv").text();
        return names;
    }
};

} // namespace vestar
