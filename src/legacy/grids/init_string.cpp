/*
 * Turns a text of column specifications into the columns of a grid over a cursor.
 * parseInitString() splits the text, and build() looks up the cursor and field of each entry and
 * picks a search cell, a computed column or a plain one. Entries whose cursor or field is not
 * found are left out.
 */
#include "legacy/grids/init_string.h"

#include "legacy/grids/search_cell.h"
#include "platform/cursor/cursor.h"

#include <utility>

namespace vestar {
namespace {

constexpr int pixelsPerCharacter = 7;

} // namespace

std::vector<InitColumn> parseInitString(const QString& text, const QString& recordSource) {
    QString flat = text;
    flat.replace('\r', ' ').remove('\n');
    std::vector<InitColumn> columns;
    for (const QString& specification : flat.split(';')) {
        if (specification.isEmpty())
            continue;
        const QStringList parts = specification.split('#');
        InitColumn column;
        column.source = parts[0].trimmed();
        const qsizetype point = column.source.indexOf('.');
        // "partneri.naziv#Naziv#200" gives alias "partneri", field "naziv", caption "Naziv" and
        // 200 pixels; without the point the alias is the record source.
        column.alias = point < 0 ? recordSource.trimmed() : column.source.left(point).trimmed();
        column.field = (point < 0 ? column.source : column.source.mid(point + 1)).trimmed().left(40);
        column.caption = parts.size() > 1 && !parts[1].isEmpty() ? parts[1] : column.source;
        // Text that is no number gives 0, for which widthInPixels() works out a width.
        column.pixels = parts.size() > 2 ? parts[2].trimmed().toInt() : 0;
        column.checkBox = parts.size() > 3 && parts[3].trimmed().toUpper() == "CHECKBOX";
        columns.push_back(std::move(column));
    }
    return columns;
}

// Columns of the cursor are read-only, and the search cells write nothing.
RuntimeGrid::RuntimeGrid(GridOptions options) : Grid(std::move(options)) {}

RuntimeGrid::~RuntimeGrid() = default;

int RuntimeGrid::widthInPixels(const InitColumn& column, const ColumnSpec& shape) {
    if (column.pixels > 0)
        return column.pixels;
    // The wider of field and caption counts: a field of 10 under the caption "Naziv" gets 70
    // pixels.
    return std::max(shape.width, int(column.caption.size())) * pixelsPerCharacter;
}

void RuntimeGrid::build(Cursor& source, const std::optional<QString>& initString) {
    // The columns shown until the new ones are configured still draw through their cells.
    const auto previous = std::exchange(m_cells, {});
    bind(source);
    if (!initString) {
        configure({.recordSource = source.alias()});
        return;
    }
    std::vector<GridColumn> columns;
    for (const InitColumn& column : parseInitString(*initString, source.alias())) {
        const bool own = column.alias.compare(source.alias(), Qt::CaseInsensitive) == 0;
        const Cursor* const cursor = own ? &source : findCursor(column.alias);
        if (!cursor || !cursor->has(column.field))
            continue;
        const ColumnSpec shape = cursor->column(column.field);
        const int pixels = widthInPixels(column, shape);
        // The check box is taken up for these types alone; for others the mark is ignored.
        const bool checked = column.checkBox && (shape.type == ColumnType::Number ||
                                                 shape.type == ColumnType::Integer || shape.type == ColumnType::Date);
        if (own && shape.type == ColumnType::Text) {
            auto cell = std::make_unique<SearchCell>(FieldSource(source.alias(), column.field),
                                                     FieldOptions{.caption = column.caption});
            cell->locateExpression = column.source;
            cell->sqlSearch = sqlFilterMode;
            m_cells.push_back(std::move(cell));
            // The column refers to the cell on the heap, which stays put when m_cells grows.
            columns.push_back(GridColumn(*m_cells.back()).titled(column.caption).pixelsWide(pixels));
        } else if (checked || !own) {
            // Copies, because the lambda outlives the loop's column.
            const QString alias = column.alias, field = column.field;
            columns.push_back(GridColumn::computed(column.field, column.caption,
                                                   [this, own, alias, field, checked](const Record& row) {
                                                       // Another cursor is looked up by alias for each
                                                       // value instead of being held, so one that has since
                                                       // closed gives an empty value. Its current row is
                                                       // read, not the row being drawn.
                                                       const Cursor* other = own ? nullptr : findCursor(alias);
                                                       const Value value = own ? row.value(field)
                                                                           : other && other->hasRow()
                                                                               ? other->value(field)
                                                                               : Value();
                                                       return checked ? Value(!isEmpty(value)) : value;
                                                   })
                                  .pixelsWide(pixels));
        } else {
            columns.push_back(GridColumn(column.field).titled(column.caption).pixelsWide(pixels));
        }
    }
    // Only now are the old columns replaced, so the cells in previous may go when the function
    // returns.
    configure({.recordSource = source.alias(), .columns = std::move(columns)});
}

} // namespace vestar
