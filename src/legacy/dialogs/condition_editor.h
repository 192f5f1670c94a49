#pragma once

#include "legacy/dialogs/conditions.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace vestar {

/// The words of a condition editor: the Croatian ones of the find and filter dialogs, or the report builder's.
struct ConditionCaptions {
    QString field = "Polje", op = "Op.", value = "Vrijednost";
    QString operatorLabel = "Operator", valueLabel = "Vrijednost";
    QString both = "I", either = "ILI";
    QString caseSensitive = "Osjetljivos na velika slova"; ///< empty for no case option
};

/// The list of fields with their conditions ("lstField"), the operator ("cmbOperator"), the value ("txtValue"), how
/// conditions join ("optAnd") and whether texts compare by case ("chkCase"). Choosing a field offers the operators
/// of its type; add() sets the chosen field's condition.
class ConditionEditor : public QWidget {
public:
    ConditionEditor(Conditions& conditions, ConditionTexts texts, const ConditionCaptions& captions = {});

    /// What "Add" does; false when nothing was stored.
    bool add();
    bool joinsByOr() const;
    bool caseSensitive() const;
    /// -1 when no field is chosen.
    int chosenRow() const;
    QTreeWidget& fieldList() const { return *m_fields; }
    QLineEdit& valueBox() const { return *m_value; }
    /// Shows the rows' conditions again.
    void refresh();

private:
    void fieldChosen();
    void operatorChosen();

    Conditions& m_conditions;
    ConditionTexts m_texts;
    QTreeWidget* m_fields;
    QComboBox* m_operator;
    QLineEdit* m_value;
    QRadioButton* m_and;
    QCheckBox* m_case = nullptr;
};

} // namespace vestar
