/*
 * Builds a field's source from a declared column, a field name or a bare shape; a declared column
 * is kept by pointer and must outlive the source.
 */
#include "controls/fields/field_options.h"

#include "platform/schema/table.h"

namespace vestar {

FieldSource::FieldSource(const DeclaredColumn& column) : FieldSource(column.layout().cursorAlias(), column) {}

FieldSource::FieldSource(QString alias, const DeclaredColumn& column)
    : alias(std::move(alias)), shape(column), declared(&column) {}

FieldSource::FieldSource(QString alias, const QString& field) : alias(std::move(alias)), shape{field} {}

FieldSource::FieldSource(const ColumnSpec& shape) : shape(shape) {}

} // namespace vestar
