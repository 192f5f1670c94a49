#include "legacy/controls/saved_property.h"

#include "controls/fields/field.h"
#include "data/settings/setting_store.h"

#include <QWidget>

namespace vestar {

void saveControlProperty(QWidget& control, const QString& property, bool rowPerValue) {
    QStringList path;
    for (const QWidget* widget = &control; widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty())
            path.prepend(widget->objectName());
        if (widget->isWindow())
            break;
    }
    Value value;
    if (const auto* field = dynamic_cast<const Field*>(&control);
        field && property.compare("value", Qt::CaseInsensitive) == 0)
        value = field->value();
    else
        value = Value(control.property(property.toUtf8()).toString());
    saveSetting(
        value,
        ControlProperty{.definition = control.window()->objectName(), .path = path.join('.'), .property = property},
        {.user = true, .program = true}, rowPerValue ? SettingRows::OneForEachValue : SettingRows::OneForTheKey);
}

} // namespace vestar
