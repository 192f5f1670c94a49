#include "controls/older/memo_grid.h"

#include "controls/fields/field_options.h"
#include "framework/controller/controller.h"
#include "platform/diagnostics/error.h"

#include <QApplication>

namespace vestar {

MemoGrid::MemoGrid(const Layout& recordSource, const DeclaredColumn& dataSource, GridOptions options)
    : Grid(recordSource, std::move(options)), m_dataSource(dataSource),
      m_focusWatch(connect(qApp, &QApplication::focusChanged, this, &MemoGrid::focusMoved)) {
    setLocalNavigation(true);
}

// QWidget's own teardown moves the focus away, when this part of the grid is already gone.
MemoGrid::~MemoGrid() {
    disconnect(m_focusWatch);
}

void MemoGrid::readMemoData() {
    readMemoData(openCursor(FieldSource(m_dataSource).alias).value(m_dataSource.name).text());
}

void MemoGrid::readMemoData(const QString& text) {
    Cursor& shown = openCursor(boundAlias());
    Cursor read = shown;
    read.clear();
    memoToCursor(read, text, dataFormat, fldDelimiter);
    shown = read;
    resetStatus();
    refreshNode();
}

void MemoGrid::writeMemoData(const DeclaredColumn& target) {
    Cursor rows = openCursor(boundAlias());
    rows.setFilter(dataFormat == MemoForm::Delimited ? memoDataRule : RowTest());
    openCursor(FieldSource(target).alias).set(target.name, cursorToMemo(rows, dataFormat, fldDelimiter));
}

Cursor& MemoGrid::openCursor(const QString& alias) const {
    if (Cursor* open = findCursor(alias))
        return *open;
    throw Error(QString("Tablica %1 nije otvorena.").arg(alias));
}

// The rows are saved with their memo, so once the grid is left nothing is pending that should forbid moving in them.
void MemoGrid::focusMoved(const QWidget* from, const QWidget* to) {
    if (!isAncestorOf(from) || isAncestorOf(to))
        return;
    if (Controller* form = controller())
        form->setDataManMode(boundAlias(), DataManMode::Browse);
}

std::vector<MemoGrid*> memoGrids(const QWidget& form) {
    std::vector<MemoGrid*> grids;
    for (QTableView* table : form.findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<MemoGrid*>(table))
            grids.push_back(grid);
    return grids;
}

} // namespace vestar
