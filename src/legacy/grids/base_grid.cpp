/*
 * Builds the right-click menu of an older form's grid as nested callbacks, and lets the form
 * replace the cursor under that grid. The constructor installs the copy entry, lets the find,
 * filter and sort helpers work on the grid, then wraps the callback that stands there and adds the
 * entries that depend on the moment of opening. saveGridStatus and restoreGridStatus work as a
 * pair: `cgRecordSource` carries the alias from one to the other. The code generator turns the
 * columns, as they stand on the screen, into a snippet through gridColumnString.
 */
#include "legacy/grids/base_grid.h"

#include "controls/grid/grid.h"
#include "controls/metrics.h"
#include "data/database/db.h"
#include "legacy/data/data_files.h"
#include "legacy/dialogs/find_dialogs.h"
#include "legacy/grids/grid_sort.h"
#include "platform/cursor/cursor.h"
#include "platform/environment/prompts.h"
#include "platform/expression/value_text.h"
#include "platform/files/delimited.h"
#include "platform/sql/database.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>

namespace vestar {
namespace {

bool hasUserColumn(const Cursor& cursor) {
    const int index = cursor.columnIndex("korisnik");
    return index >= 0 && cursor.columns()[index].type == ColumnType::Text;
}

} // namespace

QString developerMarker() {
    return userDataFolder() + "/wygrid.txt";
}

QString generatedCodeFile() {
    return userDataFolder() + "/GSG.TXT";
}

BaseGrid::BaseGrid(Grid& grid, BaseGridOptions options) : m_grid(grid), m_options(options) {
    m_grid.contextMenu = [this](QMenu& menu) {
        // The cursor is asked for at each opening and not captured, because saveGridStatus and
        // restoreGridStatus bind the grid to other cursors.
        const Cursor* cursor = m_grid.boundCursor();
        QAction* copy = menu.addAction("Kopiraj u Clipboard", [this] {
            const Cursor& rows = *m_grid.boundCursor();
            QGuiApplication::clipboard()->setText(
                pastedRows(rows.columns(), rows.rows(), [](const Value& value) { return convToChar(value); }));
        });
        copy->setEnabled(m_options.lcopy && cursor && !cursor->isEmpty());
        menu.addSeparator();
    };
    offerFindAndFilter(m_grid);
    if (m_options.lsort)
        m_sort = std::make_unique<GridSort>(m_grid, m_options.sqlSort);
    // This wrapping comes last, so that `before` holds whatever the grid's callback is after the
    // helpers above. The capture is moved out before the new callback is assigned; assigning
    // without it would drop the earlier entries.
    m_grid.contextMenu = [this, before = std::move(m_grid.contextMenu)](QMenu& menu) {
        before(menu);
        if (QFile::exists(developerMarker()))
            menu.addAction("Genereira kod za grid", [this] { generateCode(); });
        if (const Cursor* cursor = m_grid.boundCursor(); cursor && hasUserColumn(*cursor))
            menu.addAction("Korisnik je ?", [this] { getkorisnik(); });
    };
}

BaseGrid::~BaseGrid() {
    // The callbacks hold `this`, so the grid must not call them once this object is gone.
    m_grid.contextMenu = nullptr;
}

void BaseGrid::saveGridStatus() {
    const Cursor* shown = m_grid.boundCursor();
    if (!shown || shown == m_detached.get())
        return;
    cgRecordSource = shown->alias();
    // No rows, and the columns that the grid's columns show.
    m_detached = std::make_unique<Cursor>(shown->alias(), shown->columns());
    m_grid.bind(*m_detached);
}

void BaseGrid::restoreGridStatus() {
    if (!cgRecordSource) {
        notify("this.cgRecordSource ... nije definiran !");
        return;
    }
    if (Cursor* found = m_grid.findCursor(*cgRecordSource)) {
        m_grid.bind(*found);
        m_detached.reset();
    }
}

void BaseGrid::getkorisnik() {
    const Cursor* cursor = m_grid.boundCursor();
    if (!cursor || !cursor->hasRow())
        return;
    const QString value = cursor->value("korisnik").text();
    if (value.contains('#')) {
        tell("Korisnik je uređaj " + value + " kod unosa nije vodila evidencija korisnika !",
             Question::Icon::Information, "Poruka");
        return;
    }
    // The developer's user table belongs to the host application; without it nobody is known.
    QList<Record> users;
    // Without the table the list stays empty, and the message falls back to the raw value.
    if (db().hasTable("q7kor"))
        users = db().rows(Sql{"SELECT prezime, ime FROM q7kor WHERE sifrak = ?", {value.trimmed().toLongLong()}});
    if (users.isEmpty())
        tell("Korisnik je '" + value + "' ili se kod unosa nije vodila evidencija korisnika !",
             Question::Icon::Information, "Poruka");
    else
        tell("Korisnik je " + users[0].value("prezime").text().trimmed() + ' ' + users[0].value("ime").text().trimmed(),
             Question::Icon::Information, "Poruka");
}

QString gridColumnString(const Grid& grid, bool withAlias) {
    const GridConfiguration& config = grid.configData();
    QStringList entries;
    const QHeaderView& header = *grid.horizontalHeader();
    // Walks the columns from left to right as the operator arranged them, leaving out the hidden
    // ones.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (column < 0 || column >= int(config.columns.size()) || header.isSectionHidden(column))
            continue;
        // With record source `kupci`, the column `naziv` becomes `kupci.naziv` with the alias, and
        // `kupci.naziv` becomes `naziv` without it. A name that already has a dot is left alone in
        // the first case.
        QString source = config.columns[column].name;
        if (withAlias && !source.contains('.'))
            source = config.recordSource + '.' + source;
        else if (!withAlias && source.startsWith(config.recordSource + '.', Qt::CaseInsensitive))
            source = source.mid(config.recordSource.size() + 1);
        entries << QString("   %1#%2#%3")
                       .arg(source, grid.headerCaption(column))
                       .arg(pixelsAt96Dpi(grid, grid.columnWidth(column)));
    }
    return entries.join(";\r");
}

void BaseGrid::generateCode() {
    if (!QFile::exists(developerMarker()))
        return;
    const bool withAlias =
        prompts().ask({.text = "Dodati Alias na kolone", .title = "Poruka", .buttons = {"Da", "Ne"}}) == 0;
    QString init = gridColumnString(m_grid, withAlias);
    // Quotes are escaped first, because the second replacement inserts quotes that must stay bare:
    // each line break closes one string literal and opens the next on a new line.
    init.replace('"', "\\\"").replace("\r", "\"\n    \"");
    const QStringList lines{
        "//!GSG_V1.0_START Grid Source Generator",
        "grid.build(" + m_grid.configData().recordSource + ",",
        "    \"" + init + "\");",
        "//!GSG_V1.0_END",
    };
    QFile file(generatedCodeFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return tell("Datoteku " + file.fileName() + " nije moguće zapisati: " + file.errorString(),
                    Question::Icon::Warning, "Pazite");
    file.write((lines.join('\n') + '\n').toUtf8());
    // Closed before it is opened for viewing, so that the whole text has left the buffer.
    file.close();
    prompts().openUrl(QUrl::fromLocalFile(file.fileName()));
}

} // namespace vestar
