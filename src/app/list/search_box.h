#pragma once

#include "data/model/parameters.h"
#include "framework/tree/node.h"

#include <QLineEdit>

namespace vestar {

/// Where the operator types what a list is searched for. It searches one field, that of the grid's current column.
class SearchBox : public QLineEdit, public Node {
public:
    SearchBox();

    /// `caption` tells the operator what is searched.
    void setField(const ColumnSpec& field, const QString& caption);
    /// "" until a field has been set.
    const QString& fieldName() const { return m_field.name; }
    void showValue(const Value& value);

    /// The filter named "SRCH": a text is found anywhere in the field and in any case, another value exactly. Its
    /// mode is None while the box is empty. Nothing when what was typed is no value of the field.
    std::optional<SearchParam> search() const;

    /// The operator has come into the box.
    std::function<void()> onEntered;
    /// The operator has moved on to another control.
    std::function<void()> onLeft;
    /// Enter or the down arrow.
    std::function<void()> onDone;

    bool claimsKey(QKeyCombination key) const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ColumnSpec m_field;
};

} // namespace vestar
