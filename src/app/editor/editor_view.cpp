#include "app/editor/editor_view.h"

#include "platform/schema/table.h"

namespace vestar {

QWidget* field(const DeclaredColumn& column, FieldOptions options) {
    if (column.type == ColumnType::Logical)
        return new CheckField(column, std::move(options));
    if (column.type == ColumnType::Memo)
        return new EditField(column, std::move(options));
    options.password = options.password || column.options().secret;
    return new TextField(column, std::move(options));
}

Item allFields(const Layout& layout) {
    std::vector<Item> fields;
    for (const DeclaredColumn* column : layout.declaredColumns()) {
        if (!isRecordKey(column->name))
            fields.emplace_back(field(*column));
    }
    return Form(std::move(fields));
}

void focusFirstField(const Node& area) {
    for (const Field* candidate : fieldsIn(area)) {
        QWidget& widget = candidate->widget();
        if (widget.isVisibleTo(area.nodeWidget()) && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus)) {
            widget.setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace vestar
