#include "controls/grid/grid_model.h"

#include "controls/fields/check_field.h"
#include "data/dictionary/dictionary.h"
#include "platform/diagnostics/error_log.h"
#include "platform/values/format.h"

#include <QFont>
#include <QTextDocument>

namespace vestar {
namespace {

constexpr int longestUntipped = 20;

} // namespace

GridModel::GridModel(const Node& grid, std::function<void()> onBehind, QObject* parent)
    : QAbstractTableModel(parent), m_watch(grid,
                                           [this](const CursorEvent& event) {
                                               note(event.kind == CursorEvent::Moved    ? Change::Position
                                                    : event.kind == CursorEvent::Edited ? Change::Values
                                                                                        : Change::Rows);
                                           }),
      m_onBehind(std::move(onBehind)) {}

void GridModel::note(Change change) {
    if (std::exchange(m_change, std::max(m_change, change)) == Change::None)
        m_onBehind();
}

void GridModel::configure(GridConfiguration configuration) {
    beginResetModel();
    m_shown.clear();
    m_rows = 0;
    endResetModel();
    m_configuration = std::move(configuration);
    m_watch.follow(m_configuration.recordSource);
    note(Change::Columns);
}

void GridModel::bind(Cursor& cursor) {
    m_configuration.recordSource = cursor.alias();
    m_watch.follow(cursor);
}

GridModel::Change GridModel::catchUp() {
    static const std::vector<ColumnSpec> none;
    const Cursor* rows = cursor();
    Change change = std::exchange(m_change, Change::None);
    if (!rows && m_rows > 0)
        change = Change::Columns;
    if (change == Change::Columns || (change == Change::Rows && (rows ? rows->columns() : none) != m_matchedWith)) {
        beginResetModel();
        m_matchedWith = rows ? rows->columns() : none;
        matchColumns();
        m_rows = rows ? rows->count() : 0;
        endResetModel();
        return Change::Columns;
    }
    if (change == Change::Rows)
        setRowCount(rows ? rows->count() : 0);
    return change;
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

void GridModel::matchColumns() {
    std::vector<GridColumn> columns = m_configuration.columns;
    if (columns.empty()) {
        for (const ColumnSpec& spec : m_matchedWith) {
            const DeclaredColumn* declared = dictionary().findColumn(m_watch.alias() + '.' + spec.name);
            if (!isRecordKey(spec.name) && spec.type != ColumnType::Blob && !(declared && declared->options().secret))
                columns.emplace_back(spec.name);
        }
    }
    m_shown.clear();
    for (const GridColumn& column : columns) {
        if (auto shown = match(column))
            m_shown << std::move(*shown);
    }
}

std::optional<GridModel::Shown> GridModel::match(const GridColumn& configured) const {
    Shown shown{configured};
    shown.header = headerOf(configured);
    if (configured.compute || configured.showsRecno) {
        shown.shape = {configured.name, configured.showsRecno ? ColumnType::Integer : ColumnType::Text};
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
    const bool ownFormat = !configured.cell || !configured.mask.isEmpty() || !configured.format.isEmpty();
    shown.entryFormat =
        ownFormat ? EntryFormat(shown.shape, configured.mask, configured.format) : configured.cell->entryFormat();
    return shown;
}

QString GridModel::headerOf(const GridColumn& column) const {
    if (column.caption)
        return *column.caption;
    QString header = column.cell ? column.cell->caption() : QString();
    if (header.isEmpty() && column.declared)
        header = column.declared->options().caption;
    if (header.isEmpty())
        header = dictionary().getFldProp(m_watch.alias() + '.' + column.name, "CAPTION").text();
    return header.isEmpty() ? column.name : header;
}

Value GridModel::valueAt(int row, int column) const {
    const Cursor* rows = cursor();
    if (!rows || row < 0 || row >= rows->count())
        return {};
    const Shown& shown = m_shown[column];
    if (shown.showsRecno)
        return rows->recnoAt(row) > 0 ? rows->recnoAt(row) : row + 1;
    if (!shown.compute)
        return rows->at(row).values().value(shown.index);
    try {
        return shown.compute(rows->at(row));
    } catch (const std::exception& error) {
        if (!m_failed.contains(shown.name))
            logError(error);
        m_failed << shown.name;
        return {};
    }
}

QString GridModel::textAt(int row, int column) const {
    const Value value = valueAt(row, column);
    const auto& format = m_shown[column].entryFormat;
    return value.isNull() ? QString() : format ? format->show(value) : display(value);
}

bool GridModel::isRightAligned(int row, int column) const {
    const Shown& shown = m_shown[column];
    return shown.compute ? valueAt(row, column).isNumeric() : shown.shape.blank().isNumeric();
}

CellStyle GridModel::styleAt(int row, int column) const {
    const Cursor* rows = cursor();
    const Shown& shown = m_shown[column];
    CellStyle style;
    if (!rows || row >= rows->count())
        return style;
    for (const RowStyle* styleOf : {&m_rowStyle, &shown.style}) {
        if (!*styleOf || m_failed.contains(QString()))
            continue;
        CellStyle given;
        if (!attempt([&] { given = (*styleOf)(rows->at(row)); }))
            m_failed << QString();
        style = {given.foreground.isValid() ? given.foreground : style.foreground,
                 given.background.isValid() ? given.background : style.background, given.bold || style.bold,
                 given.struckOut || style.struckOut};
    }
    if (shown.cell && shown.cell->isRefusedAt(row))
        style.foreground = toColor(StatusColour::Invalid);
    return style;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    const int column = index.column();
    const auto ifValid = [](const QColor& colour) { return colour.isValid() ? QVariant(colour) : QVariant(); };
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return textAt(row, column);
    case Qt::ToolTipRole: {
        const QString text = textAt(row, column);
        return text.size() > longestUntipped ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : QVariant();
    }
    case Qt::CheckStateRole: {
        const Value value = valueAt(row, column);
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
    const bool ticked = index.isValid() && dynamic_cast<CheckField*>(m_shown[index.column()].cell);
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsUserCheckable, ticked);
}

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
        return shown.cell && !shown.cell->options().toolTip.isEmpty() ? shown.cell->options().toolTip : shown.header;
    case Qt::TextAlignmentRole:
        if (shown.shape.type == ColumnType::Logical)
            return Qt::AlignCenter;
        return int(Qt::AlignVCenter | (isRightAligned(0, section) ? Qt::AlignRight : Qt::AlignLeft));
    default: return {};
    }
}

} // namespace vestar
