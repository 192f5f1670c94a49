// Set-up, and following the cursor. The operator's moves are in grid_moves.cpp.

#include "controls/grid/grid.h"

#include "controls/fields/field.h"
#include "controls/grid/cell_entry.h"
#include "controls/grid/cell_painter.h"
#include "controls/grid/column_widths.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/header_ordering.h"
#include "controls/metrics.h"
#include "framework/context/app.h"
#include "platform/diagnostics/error_log.h"
#include "platform/values/text.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

namespace vestar {
namespace {

// Keeps a table view in step with a data cursor that it does not own. Changes reach followCursor()
// directly or through the single-shot m_catchUp timer; it asks the model what changed, then redoes
// columns, widths, entry field, current cell and row heights as far as that needs. Moves that Qt
// starts go through Selection to moveToCell() and never set the current cell themselves.
// m_following marks the time when the grid itself is updating, so that such moves are ignored and
// followCursor() does not nest. Model rows are lines: with grouping they include group headers, so
// a line number is not a cursor position.
constexpr int usualRows = 10;
constexpr int fewestRows = 2;
// Rows measured in one pass when texts wrap. A larger number makes each scroll and layout slower.
constexpr int screenfulOfRows = 60;
constexpr int fewestCharacters = 24;
// In pixels. It caps only the size hint; a layout may still make the grid wider.
constexpr int mostWantedWidth = 900;
constexpr int groupIndent = 16; // pixels a level

} // namespace

/// Qt's views move by themselves. This one hands every such move to the grid, which may refuse it.
class Grid::Selection : public QItemSelectionModel {
public:
    explicit Selection(Grid& grid) : QItemSelectionModel(grid.m_model, &grid), m_grid(grid) {}

    // An invalid index is dropped, so Qt cannot clear the current cell this way. While the grid
    // follows its cursor the request is dropped too, or an update would be taken for a move by the
    // operator.
    void setCurrentIndex(const QModelIndex& index, SelectionFlags) override {
        if (index.isValid() && !m_grid.m_following)
            m_grid.moveToCell(index.row(), index.column());
    }
    // The qualified call goes past the override above, which would send the index back to the grid
    // as a move. NoUpdate changes the current cell without selecting anything.
    void show(const QModelIndex& index) { QItemSelectionModel::setCurrentIndex(index, NoUpdate); }

private:
    Grid& m_grid;
};

/// The locked leading columns: a second view over the same model and the same current cell, laid over the left edge
/// of the grid's own, which scrolls beneath it. It edits nothing.
class Grid::LockedColumns : public QTableView {
public:
    // Copies the delegate, selection model, scroll mode and header sizes of the grid, which must
    // therefore be set up before this is made.
    explicit LockedColumns(Grid& grid) : QTableView(&grid), m_grid(grid) {
        setObjectName(grid.objectName() + "_locked");
        setModel(grid.m_model);
        setSelectionModel(grid.m_selection);
        setItemDelegate(grid.itemDelegate());
        setSelectionMode(NoSelection);
        setEditTriggers(NoEditTriggers);
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(grid.verticalScrollMode());
        QHeaderView& rows = *verticalHeader();
        rows.hide();
        rows.setMinimumSectionSize(1);
        rows.setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        QHeaderView& header = *horizontalHeader();
        QHeaderView& main = *grid.horizontalHeader();
        header.setHighlightSections(false);
        header.setMinimumSectionSize(main.minimumSectionSize());
        header.setTextElideMode(Qt::ElideRight);
        header.setFixedHeight(main.height());
        // Qt would select a whole column when its header is pressed or the mouse is dragged across
        // headers, and that moves the current cell.
        disconnect(&header, SIGNAL(sectionPressed(int)), this, nullptr);
        disconnect(&header, SIGNAL(sectionEntered(int)), this, nullptr);

        // A click on a locked header orders as one on the grid's own would.
        connect(&header, &QHeaderView::sectionClicked, &main,
                [&main](int column) { Q_EMIT main.sectionClicked(column); });
        connect(&main, &QHeaderView::sortIndicatorChanged, this, [this] { follow(); });
        connect(&main, &QHeaderView::sectionResized, this, [this] { follow(); });
        connect(&main, &QHeaderView::sectionMoved, this, [this] { follow(); });
        connect(grid.verticalHeader(), &QHeaderView::sectionResized, this,
                [this](int row, int, int height) { setRowHeight(row, height); });
        // The two bars drive each other. This does not loop, because setValue() emits nothing when
        // the value stays the same.
        connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, grid.verticalScrollBar(), &QScrollBar::setValue);
        connect(this, &QTableView::doubleClicked, &grid,
                [&grid](const QModelIndex& index) { Q_EMIT grid.doubleClicked(index); });
    }

    /// Takes the grid's columns, widths and place.
    void follow() {
        // Both views share a model, so a logical column number means the same in each and only the
        // visual places need copying. A column is locked by its visual place: with two locked
        // columns and the first place hidden, only the second is shown here.
        const QHeaderView& main = *m_grid.horizontalHeader();
        QHeaderView& header = *horizontalHeader();
        int width = 0;
        for (int column = 0; column < model()->columnCount(); ++column) {
            const int place = main.visualIndex(column);
            const bool locked = place < m_grid.m_options.lockedColumns && !main.isSectionHidden(column);
            setColumnHidden(column, !locked);
            if (!locked)
                continue;
            header.moveSection(header.visualIndex(column), place);
            setColumnWidth(column, main.sectionSize(column));
            width += main.sectionSize(column);
        }
        header.setSortIndicatorShown(main.isSortIndicatorShown());
        header.setSortIndicator(main.sortIndicatorSection(), main.sortIndicatorOrder());
        const QRect cells = m_grid.viewport()->geometry();
        const int top = cells.top() - header.height();
        // The view starts a header's height above the grid's cells, so that its own header covers
        // the grid's. QRect::bottom() is the last pixel inside, hence the 1: cells from 24 to 223
        // under a header of 24 give top 0 and height 224.
        setGeometry(cells.left(), top, std::min(width, cells.width()), cells.bottom() + 1 - top);
        verticalScrollBar()->setValue(m_grid.verticalScrollBar()->value());
    }

    int lockedWidth() const { return width(); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // This view takes no focus itself, so the grid gets it. That comes before the base class
        // handles the press, which moves the current cell.
        if (!m_grid.hasFocus() && !m_grid.holdsFocus())
            m_grid.setFocus(Qt::MouseFocusReason);
        QTableView::mousePressEvent(event);
    }

private:
    Grid& m_grid;
};

Grid::Grid(GridOptions options)
    : m_options(std::move(options)), m_model(new GridModel(
                                         *this, [this] { m_catchUp.start(); }, this)),
      m_selection(new Selection(*this)), m_entry(std::make_unique<CellEntry>(*this)),
      m_widths(std::make_unique<ColumnWidths>(*this, *m_model)),
      m_ordering(std::make_unique<HeaderOrdering>(*this, *m_model)) {
    setObjectName(m_options.name);
    setLocalNavigation(m_options.localNavigation);
    setModel(m_model);
    // After setModel(), which gives the view a selection model of its own and would replace this
    // one.
    setSelectionModel(m_selection);
    setItemDelegate(new CellPainter(*this));
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setFocusPolicy(m_options.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, m_options.rows > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    setUpHeaders();
    setShowGrid(m_options.rowLines);
    // After setUpHeaders() and setItemDelegate(), whose results the locked view copies as it is
    // made.
    if (m_options.lockedColumns > 0)
        m_locked = new LockedColumns(*this);

    // Starting a running timer again only restarts it, so a burst of notices from the model ends
    // in one followCursor().
    m_catchUp.setSingleShot(true);
    connect(&m_catchUp, &QTimer::timeout, this, [this] { followCursor(); });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // If the grid refused the move to the clicked row, the current row is still another one,
        // and that one must not be activated.
        if (onActivated && index.row() == currentIndex().row())
            attempt(onActivated);
    });
}

Grid::Grid(const Layout& recordSource, GridOptions options) : Grid(std::move(options)) {
    m_model->configure({recordSource.cursorAlias()});
}

// The settings are stored while model and header still exist. Setting m_following then stops any
// late catch-up or move. m_locked and m_entry become null because the event handlers test them.
// The header outlives the members, as it belongs to the base class, so its connections to the grid
// are cut, including the one made by ColumnWidths; their handlers use m_widths.
Grid::~Grid() {
    storeColumnSettings();
    m_following = true;
    delete m_locked;
    m_locked = nullptr;
    m_entry.reset();
    horizontalHeader()->disconnect(this);
}

void Grid::setUpHeaders() {
    QHeaderView& rows = *verticalHeader();
    rows.hide();
    rows.setMinimumSectionSize(1);
    rows.setDefaultSectionSize(lineHeight(*this));
    // Wrapped rows differ in height, and scrolling by whole rows would jump by a different
    // distance each time.
    if (m_options.wrap)
        setVerticalScrollMode(ScrollPerPixel);
    QHeaderView& columns = *horizontalHeader();
    columns.setSectionsMovable(true);
    columns.setHighlightSections(false);
    columns.setMinimumSectionSize(fieldPadding);
    columns.setTextElideMode(Qt::ElideRight);
    columns.setFixedHeight(lineHeight(*this));
    // A click on a header orders; Qt would also move to the column's first row.
    disconnect(&columns, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(&columns, SIGNAL(sectionEntered(int)), this, nullptr);
    // Qt lays the cells out again and repaints them at the next pass of the event loop after a column was resized,
    // which would paint a list twice whose columns were fitted before it was first painted. Fitted columns are laid
    // out at once instead.
    disconnect(&columns, SIGNAL(sectionResized(int, int, int)), this, SLOT(columnResized(int, int, int)));
    connect(&columns, &QHeaderView::sectionResized, this, [this](int column, int oldWidth, int newWidth) {
        // A drag by the operator still gets Qt's usual layout. While widths are being fitted it is
        // skipped, and the callers of measure() and fit() bring the view up to date.
        if (!m_widths->isFitting())
            columnResized(column, oldWidth, newWidth);
    });
}

// The order matters: the settings belong to the columns about to be replaced, and the entry must
// read the configuration before it is moved into the model. A hidden grid does not catch up here;
// showEvent() does that.
void Grid::configure(GridConfiguration configuration) {
    storeColumnSettings();
    releaseLinkedObject();
    if (configuration.localNavigation)
        setLocalNavigation(*configuration.localNavigation);
    m_entry->adopt(configuration);
    m_model->configure(std::move(configuration));
    if (isVisible())
        followCursor();
}

void Grid::setColumns(std::vector<GridColumn> columns) {
    configure({boundAlias(), std::move(columns)});
}

const GridConfiguration& Grid::configData() const {
    return m_model->configuration();
}

void Grid::bind(Cursor& cursor) {
    m_model->bind(cursor);
    followCursor();
}

Cursor* Grid::boundCursor() const {
    return m_model->cursor();
}

QString Grid::boundAlias() const {
    return configData().recordSource;
}

void Grid::bindControls() {
    followCursor();
}

void Grid::refreshNode() {
    followCursor();
    // Repaints even if followCursor() found no change and returned early.
    viewport()->update();
}

Field& Grid::cellField(const ColumnSpec& column) const {
    for (const GridColumn& configured : configData().columns) {
        if (configured.cell && equalsIgnoringCase(configured.name, column.name))
            return *configured.cell;
    }
    throw Error(QString("Stupac \"%1\" nije za unos.").arg(column.name));
}

void Grid::setRowLines(bool shown) {
    m_options.rowLines = shown;
    showGridLines();
}

void Grid::showGridLines() {
    // Grouped rows are drawn without grid lines whatever the option says. The option is kept, so
    // the lines come back when the grouping is removed.
    setShowGrid(m_options.rowLines && m_model->grouping().isEmpty());
    viewport()->update();
}

void Grid::setRowStyle(RowStyle style) {
    m_model->setRowStyle(std::move(style));
    viewport()->update();
}

void Grid::setEditable(bool editable) {
    m_entry->setEditable(editable);
}

// The comparisons rely on the order of the Change values, so a new one must be put in its proper
// place among them. Columns are handled first, because columnsChanged() clears the widths that
// measure() then builds, and the current cell is shown only once the columns stand. With
// Change::None nothing is touched, not even the current cell, which is why callers that alter
// groups call showCurrent() themselves.
void Grid::followCursor() {
    using Change = GridModel::Change;
    if (m_following)
        return;
    const QScopedValueRollback following(m_following, true);
    const Change change = m_model->catchUp();
    if (change == Change::None)
        return;

    Cursor* cursor = boundCursor();
    if (change == Change::Columns)
        columnsChanged();
    if (change >= Change::Rows && cursor)
        m_entry->bind(*cursor);
    // The header's resize signals were not passed on while the columns were fitted, so the
    // geometry is brought up to date here.
    if (change >= Change::Values && m_widths->measure())
        updateGeometries();
    // The size hint is made from the wanted column widths, so the layout around the grid has to
    // ask for it again.
    if (change == Change::Columns)
        updateGeometry();
    showCurrent(currentLine(), m_column);
    m_entry->follow();
    if (change >= Change::Values)
        fitRowsFrom(rowAt(0));
}

// Puts each column back at its logical place before applying the stored order. Otherwise the order
// of the previous columns would show through wherever nothing is stored.
void Grid::columnsChanged() {
    QHeaderView& header = *horizontalHeader();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        header.moveSection(header.visualIndex(column), column);
        setColumnHidden(column, !m_model->column(column).visible);
    }
    restoreColumnOrder();
    m_widths->reset();
    m_ordering->showIndicator();
    if (m_locked)
        m_locked->follow();
    if (!canEnter(m_column))
        m_column = neighbourColumn(-1, 1, m_entry->takesInput());
}

void Grid::showCurrent(int row, int column) {
    m_column = column;
    m_selection->show(m_model->index(row, column));
    viewport()->update();
}

// Gives -1 when there is no cursor or no row. A group header can be current although the cursor
// stands on a data row: it stays so while the cursor remains at m_groupAnchor. With the anchor at
// 7, position 7 gives the header's line; at position 8, or once the group is gone, the group is
// forgotten and the line of the row itself is returned. Because of that forgetting the method is
// not const.
int Grid::currentLine() {
    const Cursor* cursor = boundCursor();
    if (!cursor || !cursor->hasRow())
        return -1;
    const GroupedRows& groups = m_model->groups();
    if (!m_currentGroup.isEmpty()) {
        const int group = groups.groupAt(m_currentGroup);
        if (group >= 0 && cursor->position() == m_groupAnchor)
            return groups.headerLine(group);
        m_currentGroup.clear();
    }
    return groups.lineOf(cursor->position());
}

void Grid::setGrouping(QStringList columns) {
    m_currentGroup.clear();
    m_model->setGrouping(std::move(columns));
    showGridLines();
    followCursor();
    // followCursor() may have returned early, while the lines have been renumbered by the new
    // groups.
    showCurrent(currentLine(), m_column);
}

const QStringList& Grid::grouping() const {
    return m_model->grouping();
}

void Grid::setGroupFooter(std::function<QString(int column, const std::vector<int>& rows)> texts) {
    m_model->setGroupFooter(std::move(texts));
    followCursor();
    showCurrent(currentLine(), m_column);
}

void Grid::expandAll() {
    // Catches up first, so that the groups being opened are those of the present rows.
    followCursor();
    m_model->setAllCollapsed(false);
    showCurrent(currentLine(), m_column);
}

void Grid::collapseAll() {
    followCursor();
    m_model->setAllCollapsed(true);
    showCurrent(currentLine(), m_column);
}

void Grid::setGroupCollapsed(int group, bool collapsed) {
    m_model->setCollapsed(group, collapsed);
    // Opening or closing a group shifts the lines below it, so the current line is worked out
    // anew.
    showCurrent(currentLine(), m_column);
    scrollTo(currentIndex());
}

void Grid::toggleGroupAt(int line) {
    const GroupedRows& groups = m_model->groups();
    if (line >= 0 && line < m_model->rowCount() && groups.line(line).kind == GroupedRows::Kind::Header)
        setGroupCollapsed(groups.line(line).index, !groups.isCollapsed(groups.line(line).index));
}

const GroupedRows& Grid::groupedRows() const {
    return m_model->groups();
}

// A data row stands for itself and a collapsed header for the rows hidden under it. An open header
// gives nothing, as its rows have lines of their own; so do a footer and a line out of range.
std::vector<int> Grid::rowsAt(int line) const {
    const GroupedRows& groups = m_model->groups();
    if (line < 0 || line >= m_model->rowCount())
        return {};
    const GroupedRows::Line found = groups.line(line);
    if (found.kind == GroupedRows::Kind::Row)
        return {found.index};
    if (found.kind == GroupedRows::Kind::Header && groups.isCollapsed(found.index))
        return groups.rowsOf(found.index);
    return {};
}

bool Grid::isOnRow() {
    followCursor();
    const int line = currentLine();
    return line >= 0 && m_model->groups().line(line).kind == GroupedRows::Kind::Row;
}

void Grid::showRow(int position) {
    followCursor();
    Cursor* cursor = boundCursor();
    if (!cursor || position < 0 || position >= cursor->count())
        return;
    // Otherwise currentLine() would still answer with the group's header if the position asked for
    // is the anchor.
    m_currentGroup.clear();
    const GroupedRows& groups = m_model->groups();
    // Climbs from the innermost group to the outermost, since one collapsed ancestor is enough to
    // hide the row. A negative group number ends the climb.
    for (int group = groups.groupOf(position); group >= 0; group = groups.group(group).parent) {
        if (groups.isCollapsed(group))
            m_model->setCollapsed(group, false);
    }
    cursor->moveTo(position);
    followCursor();
    showCurrent(currentLine(), m_column);
    scrollTo(currentIndex());
}

QString Grid::rowText(int position, int column) const {
    return column >= 0 && column < m_model->columnCount() ? m_model->rowText(position, column) : QString();
}

Value Grid::rowValue(int position, int column) const {
    return column >= 0 && column < m_model->columnCount() ? m_model->rowValue(position, column) : Value();
}

// Ignores case. The first match wins, and -1 means there is none.
int Grid::columnNamed(const QString& name) const {
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (equalsIgnoringCase(m_model->column(column).name, name))
            return column;
    }
    return -1;
}

QString Grid::columnName(int column) const {
    return column >= 0 && column < m_model->columnCount() ? m_model->column(column).name : QString();
}

QString Grid::groupHeading(int group) const {
    return m_model->heading(group);
}

QString Grid::groupFooter(int group, int column) const {
    return m_model->footerText(group, column);
}

QRect Grid::groupArrowRect(int line) const {
    const int level = m_model->index(line, 0).data(GridModel::GroupLevelRole).toInt();
    const int height = rowHeight(line);
    // A square as high as the row, moved right by its level: level 2 starts at 16 * 2 + 2 = 34
    // pixels.
    return {groupIndent * level + 2, rowViewportPosition(line), height, height};
}

QString Grid::profilePath(int column) const {
    return m_profilePath + ".column_" + m_model->column(column).name.toLower();
}

void Grid::restoreColumnOrder() {
    m_profilePath = UserProfile::pathOf(*this);
    // Places are stored from 1 and used from 0; one outside the present number of columns is
    // ignored, and of two columns with the same place the later wins. The map yields them from
    // left to right, so when no place is left out each column comes from further right and those
    // already placed stay put.
    std::map<qint64, int> columnByPlace;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const Value place = app().profile.getSettings(profilePath(column)).value("ColumnOrder");
        if (place.isNumeric() && place.integer() >= 1 && place.integer() <= m_model->columnCount())
            columnByPlace[place.integer() - 1] = column;
    }
    for (const auto& [place, column] : columnByPlace)
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), int(place));
}

void Grid::storeColumnSettings() const {
    for (int column = 0; column < m_model->columnCount(); ++column) {
        app().profile.putSettings(profilePath(column), {{"Width", columnWidth(column)},
                                                        {"ColumnOrder", horizontalHeader()->visualIndex(column) + 1}});
    }
}

int Grid::heightOfRows(int rows) const {
    // One line more than the rows, for the header: 10 rows take 11 lines and the frame above and
    // below.
    return (rows + 1) * lineHeight(*this) + 2 * frameWidth();
}

QSize Grid::sizeHint() const {
    const int columns = m_widths->wantedWidth() + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {std::clamp(columns, minimumSizeHint().width(), mostWantedWidth),
            heightOfRows(m_options.rows > 0 ? m_options.rows : usualRows)};
}

QSize Grid::minimumSizeHint() const {
    return {textWidth(*this, fewestCharacters), heightOfRows(m_options.rows > 0 ? m_options.rows : fewestRows)};
}

void Grid::showEvent(QShowEvent* event) {
    followCursor();
    QTableView::showEvent(event);
    // The scroll bars take their room only after the first layout.
    QTimer::singleShot(0, this, [this] { scrollTo(currentIndex()); });
}

void Grid::resizeEvent(QResizeEvent* event) {
    // The view lays its cells out again as it is resized.
    if (m_widths->fit())
        viewport()->update();
    QTableView::resizeEvent(event);
}

// Does nothing unless texts wrap. Changing a row's height can lead back here through
// updateGeometries() or scrollContentsBy(), which m_fittingRows stops. A negative start is
// allowed: scrolling to row 49 passes -10, which gives an end of 50 and measures rows 0 to 49.
void Grid::fitRowsFrom(int first) {
    if (!m_options.wrap || m_fittingRows)
        return;
    const QScopedValueRollback fitting(m_fittingRows, true);
    const int end = std::min(first + screenfulOfRows, m_model->rowCount());
    for (int row = std::max(first, 0); row < end; ++row)
        resizeRowToContents(row);
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (m_options.wrap && index.isValid()) {
        // Where a row comes to stand depends on the heights of those above it.
        fitRowsFrom(index.row() + 1 - screenfulOfRows);
        updateGeometries();
    }
    QTableView::scrollTo(index, hint);
    // A cell beyond the locked columns is not left beneath them.
    if (m_locked && index.isValid() && horizontalHeader()->visualIndex(index.column()) >= m_options.lockedColumns) {
        // With 100 pixels locked and the cell starting at 30, 70 of its pixels are covered, and
        // scrolling back by 70 puts it at the locked edge.
        if (const int hidden = m_locked->lockedWidth() - visualRect(index).left(); hidden > 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
    }
}

void Grid::updateGeometries() {
    // Before the base class, which works out the scroll range from the row heights.
    fitRowsFrom(rowAt(0));
    QTableView::updateGeometries();
    if (m_locked)
        m_locked->follow();
    // Qt can call this while the grid is being taken down, after the entry has been released.
    if (m_entry)
        m_entry->follow();
}

bool Grid::viewportEvent(QEvent* event) {
    // The locked columns show the same rows, so they are painted again with the grid's cells.
    if (m_locked && event->type() == QEvent::Paint)
        m_locked->viewport()->update();
    return QTableView::viewportEvent(event);
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Rows that have just scrolled into view may not have been measured yet. The entry field
    // follows afterwards, when their heights are settled.
    fitRowsFrom(rowAt(0));
    if (m_entry)
        m_entry->follow();
}

} // namespace vestar
