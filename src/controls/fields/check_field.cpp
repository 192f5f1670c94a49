#include "controls/fields/check_field.h"

namespace vestar {
namespace {

/// A column that is known only by name tells its type once the cursor is found. A declared text column is one that
/// stores its flag as "1".
FieldSource asLogical(FieldSource source) {
    if (source.shape.type == ColumnType::Text && !source.declared)
        source.shape.type = ColumnType::Logical;
    return source;
}

} // namespace

CheckField::CheckField(FieldSource source, FieldOptions options)
    : FieldWidget(asLogical(std::move(source)), std::move(options),
                  {.sendsRuledNote = false, .settlesWhenValid = true, .advisory = true}) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    CheckField::captionChanged();
}

void CheckField::captionChanged() {
    setText(isCell() ? QString() : caption());
}

void CheckField::display(const Value& value) {
    setChecked(!value.isNull() && !isEmpty(value));
}

QString CheckField::displayedText() const {
    return isChecked() ? "Da" : "Ne";
}

std::optional<Value> CheckField::enteredValue() const {
    if (shape().type == ColumnType::Text)
        return Value(isChecked() ? "1" : "");
    return entryFormat().isNumeric() ? Value(isChecked() ? 1 : 0) : Value(isChecked());
}

void CheckField::nextCheckState() {
    shownText();
    if (m_locked)
        return;
    QCheckBox::nextCheckState();
    chosen();
}

} // namespace vestar
