#pragma once

#include "controls/fields/field.h"

#include <QButtonGroup>
#include <QWidget>

namespace vestar {

/// Options one under another, of which one is chosen. The value is its number, from 1; an unbound field starts at 1.
///
///     OptionField scope{ColumnSpec{"scope", ColumnType::Integer}, {"Samo nove", "Sve"}};
class OptionField : public FieldWidget<QWidget> {
public:
    OptionField(FieldSource source, const QStringList& captions, FieldOptions options = {});

protected:
    void display(const Value& value) override;
    QString displayedText() const override;
    std::optional<Value> enteredValue() const override { return Value(m_buttons.checkedId()); }
    void lock(bool locked) override;

private:
    QButtonGroup m_buttons;
};

} // namespace vestar
