/*
 * Makes an editor's controls from the descriptions of its columns and finds the control where
 * keyboard entry begins.
 */
#include "app/editor/editor_view.h"

#include "platform/schema/table.h"

namespace vestar {
namespace {

// Searches depth first in child order. A Field or Grid is judged itself and not searched inside;
// any other node is only searched through.
QWidget* firstTabStop(const Node& node, const QWidget* area) {
    for (Node* child : node.childNodes()) {
        if (!dynamic_cast<Field*>(child) && !dynamic_cast<Grid*>(child)) {
            if (QWidget* inner = firstTabStop(*child, area))
                return inner;
        } else if (QWidget* control = child->nodeWidget();
                   control->isVisibleTo(area) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            return control;
        }
    }
    return nullptr;
}

} // namespace

QWidget* field(const DeclaredColumn& column, FieldOptions options) {
    if (column.type == ColumnType::Logical)
        return new CheckField(column, std::move(options));
    if (column.type == ColumnType::Memo)
        return new EditField(column, std::move(options));
    // A secret column is masked even when the caller's options don't ask for it.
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
    // Visibility is judged relative to the area, so a form not yet on the screen still has a first
    // field. Without a tab stop the focus stays put.
    if (QWidget* first = firstTabStop(area, area.nodeWidget()))
        first->setFocus(Qt::TabFocusReason);
}

} // namespace vestar
