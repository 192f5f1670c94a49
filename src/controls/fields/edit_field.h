#pragma once

#include "controls/fields/field.h"

#include <QPlainTextEdit>

namespace vestar {

/// Several lines of text. It takes the spare width, and the spare height too unless `lines` is given. Line breaks
/// are stored as carriage return and line feed. Its frame is that of a one-line field, which marks the focus.
class EditField : public FieldWidget<QPlainTextEdit> {
public:
    explicit EditField(FieldSource source, FieldOptions options = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void display(const Value& value) override;
    QString displayedText() const override { return toPlainText(); }
    std::optional<Value> enteredValue() const override;
    void lock(bool locked) override { setReadOnly(locked); }
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* event) override;

private:
    void textEdited();

    bool m_rewriting = false;
};

} // namespace vestar
