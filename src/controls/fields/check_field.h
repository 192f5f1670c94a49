#pragma once

#include "controls/fields/field.h"

#include <QCheckBox>

namespace vestar {

/// A logical, a number that is 0 or 1, or a declared text that is "1" or empty, with its caption beside it. Unticked
/// counts as empty. A failed check only colours it, and never holds back a save.
class CheckField : public FieldWidget<QCheckBox> {
public:
    explicit CheckField(FieldSource source, FieldOptions options = {});

protected:
    void display(const Value& value) override;
    QString displayedText() const override;
    std::optional<Value> enteredValue() const override;
    void lock(bool locked) override { m_locked = locked; }
    void captionChanged() override;
    void nextCheckState() override;

private:
    bool m_locked = false;
};

} // namespace vestar
