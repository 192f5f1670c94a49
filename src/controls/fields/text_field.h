#pragma once

#include "controls/fields/field.h"

#include <QLineEdit>

namespace vestar {

/// One line: a text, a number, a date or a moment, by the type of its column.
class TextField : public FieldWidget<QLineEdit> {
public:
    explicit TextField(FieldSource source, FieldOptions options = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void display(const Value& value) override;
    QString displayedText() const override { return text(); }
    std::optional<Value> enteredValue() const override;
    void lock(bool locked) override { setReadOnly(locked); }
    void formatChanged() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Admission;

    void ungroupDigits();
    int characters() const;

    bool m_displaying = false;
    bool m_keyTyped = false; ///< the change comes from a key that is no paste
    /// The focus went to another window or a popup, and comes back to the caret as it was left.
    bool m_away = false;
};

} // namespace vestar
