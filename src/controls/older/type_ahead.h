#pragma once

#include "controls/fields/combo_field.h"
#include "controls/older/lookup_box.h"

#include <QDateTime>

namespace vestar {

// These match a beginning in any case. Where the column is indexed the alphabetically first match is taken, and
// otherwise the first in the cursor's order.

/// A drop-down list that completes what is typed from its items, and leaves the added rest selected.
class QuickFillCombo : public ComboField {
public:
    explicit QuickFillCombo(FieldSource source, QList<Choice> choices = {}, FieldOptions options = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Completes what is typed from a column of a cursor, and moves the cursor to that row; past the end when there is
/// none. It writes nothing.
class TypeAheadBox : public LookupBox {
public:
    explicit TypeAheadBox(const FieldSource& searched, FieldOptions options = {});

    /// Also refreshes the controls beside it after each search.
    bool refreshesParent = true;

    /// Shows the current row's value.
    void refreshNode() override;
    void bindControls() override { refreshNode(); }
    /// Searching is no change.
    void setUpdatedStatus(bool, Node*) override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void complete(const QString& typed);

    FieldSource m_searched;
};

/// A grid's cell in which typing goes to the first row that begins so, and changes nothing. A pause of two seconds,
/// Del and any other key start a new text.
class TypeAheadCell : public LookupBox {
public:
    using LookupBox::LookupBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void lock(bool) override { setReadOnly(true); }

private:
    void search();

    QString m_typed;
    QDateTime m_lastPress;
    int m_reachedRecno = 0;
};

} // namespace vestar
