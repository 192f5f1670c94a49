/*
 * Presents a cursor's rows to a table view as lines, which are rows, group headers or group
 * footers. Cursor events are only noted; the owner is told once that the model is behind, and
 * catchUp() later brings columns, groups and line count up to date and reports how far the change
 * went. Two kinds of number run through the code: a line counts what the view shows, a position
 * counts the cursor's rows, and m_groups leads from one to the other. m_rows repeats the line
 * count of m_groups, and m_failed remembers which supplied functions have thrown.
 */
#include "controls/grid/grid_model.h"

#include "controls/fields/check_field.h"
#include "data/dictionary/dictionary.h"
#include "platform/diagnostics/error_log.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QFont>
#include <QTextDocument>

namespace vestar {
namespace {

/// A field's width as a list of a table's fields counts it: its declared characters or digits, and for a date, a
/// moment, a logical or a whole number the characters that it is shown in. 0 for a memo or a text without a limit.
int fieldCharacters(const GridModel::Shown& shown) {
    switch (shown.shape.type) {
    case ColumnType::Text: return shown.shape.width;
    case ColumnType::Memo:
    case ColumnType::Blob: return 0;
    case ColumnType::Number:
        // A number declared without a width goes on to the default case and is counted by its
        // entry format.
        if (shown.shape.width > 0)
            return shown.shape.width;
        [[fallthrough]];
    default: return shown.entryFormat ? shown.entryFormat->characters() : 0;
    }
}

constexpr int longestUntipped = 20;
const QString footerFailure = "\x1f"; // among the failures, for the group footers' texts

} // namespace

GridModel::GridModel(const Node& grid, std::function<void()> onBehind, QObject* parent)
    : QAbstractTableModel(parent), m_watch(grid,
                                           [this](const CursorEvent& event) {
                                               note(event.kind == CursorEvent::Moved    ? Change::Position
                                                    : event.kind == CursorEvent::Edited ? Change::Values
                                                                                        : Change::Rows);
                                           }),
      m_onBehind(std::move(onBehind)) {}

// Keeps the strongest change since the last catchUp(), which relies on the order of the Change
// values. m_onBehind is called only on the step away from None, so a burst of events asks for one
// catch-up.
void GridModel::note(Change change) {
    if (std::exchange(m_change, std::max(m_change, change)) == Change::None)
        m_onBehind();
}

// Empties the model at once but leaves the new columns to the next catchUp(), which matches them
// with the cursor. The names in m_grouping are kept and looked up again then.
void GridModel::configure(GridConfiguration configuration) {
    // A grid that shows nothing yet, as a new one, has nothing for its views to forget.
    const bool shows = !m_shown.empty() || m_rows > 0;
    if (shows)
        beginResetModel();
    m_shown.clear();
    m_groupColumns.clear();
    m_groups.regroup(0, 0, {}, false);
    m_rows = 0;
    if (shows)
        endResetModel();
    m_configuration = std::move(configuration);
    m_watch.follow(m_configuration.recordSource);
    note(Change::Columns);
}

void GridModel::bind(Cursor& cursor) {
    m_configuration.recordSource = cursor.alias();
    m_watch.follow(cursor);
}

// Applies what note() has gathered and returns the change as it turned out, which can be stronger
// than the one noted: an edit that regroups the rows comes back as Rows, and a changed column list
// as Columns.
GridModel::Change GridModel::catchUp() {
    static const std::vector<ColumnSpec> none;
    const Cursor* rows = cursor();
    // Back to None before the work starts, so that a later event calls m_onBehind again.
    Change change = std::exchange(m_change, Change::None);
    // The cursor has closed while lines are still shown: a full rebuild takes them away.
    if (!rows && m_rows > 0)
        change = Change::Columns;
    // A reopened cursor may report only new rows although its columns differ, so the column list
    // is compared with the one last matched.
    if (change == Change::Columns || (change == Change::Rows && (rows ? rows->columns() : none) != m_matchedWith)) {
        beginResetModel();
        m_matchedWith = rows ? rows->columns() : none;
        matchColumns();
        // Has to follow matchColumns(), which finds the grouping columns anew; grouped() reads
        // their positions.
        layOutLines(grouped());
        endResetModel();
        return Change::Columns;
    }
    if (!m_groups.active() && m_groupColumns.empty()) {
        if (change == Change::Rows) {
            m_groups.regroup(rows ? rows->count() : 0, 0, {}, bool(m_footer));
            setRowCount(m_groups.lineCount());
        }
        return change;
    }
    // A changed value may move its row to another group.
    if (change >= Change::Values) {
        // Regrouped on a copy, so that the view is reset only when a line or the order really
        // differs; a reset makes it drop its selection and current cell.
        GroupedRows after = grouped();
        if (after.lines() != m_groups.lines() || after.order() != m_groups.order()) {
            beginResetModel();
            layOutLines(std::move(after));
            endResetModel();
            return std::max(change, Change::Rows);
        }
        // The lines are the same, but the footer texts made from the old values have to be
        // dropped.
        layOutLines(std::move(after));
    }
    return change;
}

// Turns the grouping names into positions in m_shown. A name that no shown column has is passed
// over and the levels close up: with "a" and "b" asked for and "a" absent, "b" becomes level 0.
// Has to run again whenever m_shown is rebuilt.
void GridModel::resolveGrouping() {
    m_groupColumns.clear();
    for (const QString& name : m_grouping) {
        for (int column = 0; column < m_shown.size(); ++column) {
            if (equalsIgnoringCase(m_shown[column].name, name)) {
                m_groupColumns.push_back(column);
                break;
            }
        }
    }
}

GroupedRows GridModel::grouped() const {
    const Cursor* rows = cursor();
    GroupedRows groups = m_groups; // keeps which groups are collapsed
    // Without a cursor there are no rows and no levels, so the key function, which uses the
    // cursor, has nothing to be asked.
    groups.regroup(
        rows ? rows->count() : 0, rows ? int(m_groupColumns.size()) : 0,
        [&](int position, int level) {
            // By the stored value where there is one, so that numbers and dates go in their own order.
            const int column = m_groupColumns[size_t(level)];
            const int field = rows->columnIndex(m_shown[column].name);
            return field >= 0 ? rows->at(position).values().value(field) : rowValue(position, column);
        },
        bool(m_footer));
    return groups;
}

// Replaces the groups together with the two things derived from them, the line count and the
// footer texts. It sends no signals: unless the lines are unchanged, the caller wraps it in a
// model reset.
void GridModel::layOutLines(GroupedRows groups) {
    m_groups = std::move(groups);
    m_rows = m_groups.lineCount();
    m_footerTexts.clear();
}

void GridModel::setGrouping(QStringList columns) {
    beginResetModel();
    m_grouping = std::move(columns);
    resolveGrouping();
    layOutLines(grouped());
    endResetModel();
}

void GridModel::setGroupFooter(std::function<QString(int column, const std::vector<int>& rows)> texts) {
    // Without groups there are no footer lines to lay out; the next regrouping sees that a footer
    // is set.
    if (!m_groups.active()) {
        m_footer = std::move(texts);
        return;
    }
    beginResetModel();
    m_footer = std::move(texts);
    layOutLines(grouped());
    endResetModel();
}

void GridModel::setCollapsed(int group, bool collapsed) {
    GroupedRows after = m_groups;
    const int header = m_groups.headerLine(group);
    const int added = after.setCollapsed(group, collapsed);
    if (added > 0) {
        beginInsertRows({}, header + 1, header + added);
        m_groups = std::move(after);
        m_rows = m_groups.lineCount();
        endInsertRows();
    } else if (added < 0) {
        beginRemoveRows({}, header + 1, header - added);
        m_groups = std::move(after);
        m_rows = m_groups.lineCount();
        endRemoveRows();
    } else {
        // No line comes or goes, yet the copy is kept because it holds the group's new state.
        m_groups = std::move(after);
    }
}

void GridModel::setAllCollapsed(bool collapsed) {
    beginResetModel();
    m_groups.setAllCollapsed(collapsed);
    m_rows = m_groups.lineCount();
    endResetModel();
}

// The value is read from the group's first row, as its rows share it. A column headed "City" with
// the text "Split" and a group from 2 up to 6 gives "City: Split (4)"; an empty value gives "City:
// (4)".
QString GridModel::heading(int group) const {
    const GroupedRows::Group& found = m_groups.group(group);
    const int column = m_groupColumns[size_t(found.level)];
    QStringList parts{m_shown[column].header + u':', rowText(m_groups.order()[size_t(found.begin)], column),
                      QString("(%1)").arg(found.end - found.begin)};
    parts.removeAll(QString()); // an empty value leaves no gap
    return parts.join(u' ');
}

QString GridModel::footerText(int group, int column) const {
    if (!m_footer || column < 0 || column >= m_shown.size())
        return {};
    // Texts are made when first asked for, for all columns of the group at once, and last until
    // layOutLines() clears them.
    m_footerTexts.resize(size_t(m_groups.groupCount()));
    QStringList& texts = m_footerTexts[size_t(group)];
    if (texts.isEmpty()) {
        const std::vector<int> rows = m_groups.rowsOf(group);
        for (int each = 0; each < m_shown.size(); ++each) {
            QString text;
            // Once the supplied function has failed it is not called again, and the texts still to
            // come stay empty.
            if (!m_failed.contains(footerFailure) && !attempt([&] { text = m_footer(each, rows); }))
                m_failed << footerFailure;
            texts << text;
        }
    }
    return texts.value(column);
}

void GridModel::setRowCount(int rows) {
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

// Rebuilds m_shown from the configuration and m_matchedWith, which the caller sets first. Columns
// that the cursor lacks drop out, so a position in m_shown need not be the position in the
// configuration.
void GridModel::matchColumns() {
    std::vector<GridColumn> columns = m_configuration.columns;
    if (columns.empty()) {
        for (const ColumnSpec& spec : m_matchedWith) {
            const DeclaredColumn* declared = dictionary().findColumn(m_watch.alias() + '.' + spec.name);
            // Columns that nobody configured are shown without record keys, blobs and those
            // declared secret.
            if (!isRecordKey(spec.name) && spec.type != ColumnType::Blob && !(declared && declared->options().secret))
                columns.emplace_back(spec.name);
        }
    }
    if (m_configuration.fieldWidths) {
        for (const char* key : {"uq_id", "puq_id", "cguid", "pcguid"}) {
            if (std::ranges::none_of(columns, [&](const GridColumn& column) { return column.name == key; }))
                columns.push_back(GridColumn(QString(key)).hidden());
        }
    }
    m_shown.clear();
    for (const GridColumn& column : columns) {
        if (auto shown = match(column))
            m_shown << std::move(*shown);
    }
    if (m_configuration.fieldWidths) {
        for (Shown& shown : m_shown) {
            // A width set by hand, a computed column and one with a cell control are left as they
            // are.
            if (shown.pixels > 0 || shown.width > 0 || shown.compute || shown.cell)
                continue;
            // Ten characters make 82 pixels and the record number's three make 33; where the count
            // is 0 no width is set.
            if (const int characters = shown.showsRecno ? 3 : fieldCharacters(shown); characters > 0)
                shown.pixels = characters * 7 + 12, shown.byField = true;
        }
    }
    resolveGrouping();
}

// Gives nothing when an open cursor lacks the column. While no cursor is open, the declaration
// supplies the shape, so the column can already be shown.
std::optional<GridModel::Shown> GridModel::match(const GridColumn& configured) const {
    Shown shown{configured};
    shown.header = headerOf(configured);
    if (configured.compute || configured.showsRecno) {
        shown.shape = {configured.name, configured.showsRecno ? ColumnType::Integer : ColumnType::Text};
        // These columns have no field to take a format from, so a mask is applied as for a number.
        if (!configured.mask.isEmpty())
            shown.entryFormat = EntryFormat({{}, ColumnType::Number, 0, -1}, configured.mask, configured.format);
        return shown;
    }
    if (const Cursor* rows = cursor()) {
        shown.index = rows->columnIndex(configured.name);
        if (shown.index < 0)
            return std::nullopt;
        shown.shape = rows->columns()[shown.index];
    } else if (configured.declared) {
        shown.shape = *configured.declared;
    }
    // A cell control's own format is used unless the column was configured with a mask or a
    // format.
    const bool ownFormat = !configured.cell || !configured.mask.isEmpty() || !configured.format.isEmpty();
    shown.entryFormat =
        ownFormat ? EntryFormat(shown.shape, configured.mask, configured.format) : configured.cell->entryFormat();
    return shown;
}

QString GridModel::headerOf(const GridColumn& column) const {
    // A configured caption wins even when it is empty; an empty one from the later sources only
    // passes the question on.
    if (column.caption)
        return *column.caption;
    QString header = column.cell ? column.cell->caption() : QString();
    if (header.isEmpty() && column.declared)
        header = column.declared->options().caption;
    if (header.isEmpty())
        header = dictionary().getFldProp(m_watch.alias() + '.' + column.name, "CAPTION").text();
    return header.isEmpty() ? column.name : header;
}

// Takes a position in the cursor, not a line; valueAt() and textAt() translate lines first. Out of
// range, or without a cursor, the value is null.
Value GridModel::rowValue(int position, int column) const {
    const Cursor* rows = cursor();
    if (!rows || position < 0 || position >= rows->count())
        return {};
    const Shown& shown = m_shown[column];
    // A row whose record number is not above 0 shows its place instead: position 4 shows 5.
    if (shown.showsRecno)
        return rows->recnoAt(position) > 0 ? rows->recnoAt(position) : position + 1;
    if (!shown.compute)
        return rows->at(position).values().value(shown.index);
    try {
        return shown.compute(rows->at(position));
    } catch (const std::exception& error) {
        // Logged once for each column name, but the function is tried again for the other cells,
        // so one bad row does not blank the column.
        if (!m_failed.contains(shown.name))
            logError(error);
        m_failed << shown.name;
        return {};
    }
}

QString GridModel::rowText(int position, int column) const {
    const Value value = rowValue(position, column);
    const auto& format = m_shown[column].entryFormat;
    return value.isNull() ? QString() : format ? format->show(value) : display(value);
}

Value GridModel::valueAt(int row, int column) const {
    if (row < 0 || row >= m_rows)
        return {};
    const GroupedRows::Line line = m_groups.line(row);
    return line.kind == GroupedRows::Kind::Row ? rowValue(line.index, column) : Value();
}

QString GridModel::textAt(int row, int column) const {
    if (row < 0 || row >= m_rows)
        return {};
    const GroupedRows::Line line = m_groups.line(row);
    switch (line.kind) {
    case GroupedRows::Kind::Row: return rowText(line.index, column);
    case GroupedRows::Kind::Footer: return footerText(line.index, column);
    case GroupedRows::Kind::Header: break; // drawn across the row, so no column is measured by it
    }
    return {};
}

// A computed column goes by the value in that row, so its alignment can differ between rows.
// Others go by their type's blank value, so empty cells align like filled ones.
bool GridModel::isRightAligned(int position, int column) const {
    const Shown& shown = m_shown[column];
    return shown.compute ? rowValue(position, column).isNumeric() : shown.shape.blank().isNumeric();
}

CellStyle GridModel::styleAt(int position, int column) const {
    const Cursor* rows = cursor();
    const Shown& shown = m_shown[column];
    CellStyle style;
    if (!rows || position >= rows->count())
        return style;
    // The column's style comes second, so its valid colours replace the row's, while bold and
    // strike-out add up: a bold row on yellow and a column in blue give bold blue on yellow.
    for (const RowStyle* styleOf : {&m_rowStyle, &shown.style}) {
        // One mark serves all style functions: after a failure in any of them, neither the row
        // style nor any column style is asked again.
        if (!*styleOf || m_failed.contains(QString()))
            continue;
        CellStyle given;
        if (!attempt([&] { given = (*styleOf)(rows->at(position)); }))
            m_failed << QString();
        style = {given.foreground.isValid() ? given.foreground : style.foreground,
                 given.background.isValid() ? given.background : style.background, given.bold || style.bold,
                 given.struckOut || style.struckOut};
    }
    // Set last, so that a refused entry stands out whatever the styles chose.
    if (shown.cell && shown.cell->isRefusedAt(position))
        style.foreground = toColor(StatusColour::Invalid);
    return style;
}

// For these lines the index names a group, not a row. A header gives its whole heading under every
// column, while a footer has a text for each.
QVariant GridModel::groupData(const GroupedRows::Line& line, int column, int role) const {
    const bool header = line.kind == GroupedRows::Kind::Header;
    switch (role) {
    case LineKindRole: return int(line.kind);
    case GroupLevelRole: return header ? QVariant(m_groups.group(line.index).level) : QVariant();
    case GroupCollapsedRole: return header ? QVariant(m_groups.isCollapsed(line.index)) : QVariant();
    case Qt::DisplayRole: return header ? heading(line.index) : footerText(line.index, column);
    case Qt::TextAlignmentRole: return int(Qt::AlignVCenter | (header ? Qt::AlignLeft : Qt::AlignRight));
    case Qt::FontRole: {
        QFont font;
        font.setBold(true);
        return font;
    }
    default: return {};
    }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    // From here on the line is translated, and the row and style functions below are given the
    // cursor's position.
    const GroupedRows::Line line = m_groups.line(index.row());
    if (line.kind != GroupedRows::Kind::Row)
        return groupData(line, index.column(), role);
    const int row = line.index;
    const int column = index.column();
    const auto ifValid = [](const QColor& colour) { return colour.isValid() ? QVariant(colour) : QVariant(); };
    switch (role) {
    case LineKindRole: return int(GroupedRows::Kind::Row);
    case Qt::DisplayRole: return rowText(row, column);
    case Qt::ToolTipRole: {
        const QString text = rowText(row, column);
        // A text of 20 characters gets no tip, one of 21 does. The conversion escapes markup
        // characters, so the text appears as typed, and lets long lines wrap.
        return text.size() > longestUntipped ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : QVariant();
    }
    case Qt::CheckStateRole: {
        const Value value = rowValue(row, column);
        // Without a check state the view draws no box, so only logical values get one.
        if (!value.is(Value::Type::Logical))
            return {};
        return value.logical() ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (isRightAligned(row, column) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole: return ifValid(styleAt(row, column).foreground);
    case Qt::BackgroundRole: return ifValid(styleAt(row, column).background);
    case Qt::FontRole: {
        const CellStyle style = styleAt(row, column);
        if (!style.bold && !style.struckOut)
            return {};
        QFont font;
        font.setBold(style.bold);
        font.setStrikeOut(style.struckOut);
        return font;
    }
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // Only a check box cell can be ticked; other logical columns show their state read-only. The
    // validity test comes first because an invalid index has column -1.
    const bool ticked = index.isValid() && dynamic_cast<CheckField*>(m_shown[index.column()].cell);
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsUserCheckable, ticked);
}

// Changes m_shown alone, so the next matchColumns(), also one caused by a change in the cursor's
// columns, brings the configured header back.
void GridModel::setHeader(int column, const QString& text) {
    if (column < 0 || column >= m_shown.size() || m_shown[column].header == text)
        return;
    m_shown[column].header = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::setHeaderBackground(int column, const QColor& colour) {
    if (column < 0 || column >= m_shown.size() || m_shown[column].headerBackground == colour)
        return;
    m_shown[column].headerBackground = colour;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_shown.size())
        return {};
    const Shown& shown = m_shown[section];
    switch (role) {
    case Qt::DisplayRole: return shown.header;
    case Qt::ForegroundRole: return shown.headerColour.isValid() ? QVariant(shown.headerColour) : QVariant();
    case Qt::BackgroundRole: return shown.headerBackground.isValid() ? QVariant(shown.headerBackground) : QVariant();
    case Qt::ToolTipRole:
        // Falls back to the header text, which can then be read in full where the column is too
        // narrow for it.
        return shown.cell && !shown.cell->options().toolTip.isEmpty() ? shown.cell->options().toolTip : shown.header;
    case Qt::TextAlignmentRole:
        if (shown.shape.type == ColumnType::Logical)
            return Qt::AlignCenter;
        // The 0 is the cursor's first row: a computed column's header is aligned like the value
        // there.
        return int(Qt::AlignVCenter | (isRightAligned(0, section) ? Qt::AlignRight : Qt::AlignLeft));
    default: return {};
    }
}

} // namespace vestar
