/*
 * Lets the user pick a field, an operator and a value, and stores them as that field's condition
 * in the caller's Conditions. Choosing a field narrows the operators and sets the input mask,
 * choosing an operator adjusts the mask again, and add() passes all three on and redraws the list
 * from the stored rows. The Conditions object is held by reference, so it must outlive the editor,
 * and its rows must keep their number and order.
 */
#include "legacy/dialogs/condition_editor.h"

#include "platform/environment/prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vestar {

ConditionEditor::ConditionEditor(Conditions& conditions, ConditionTexts texts, const ConditionCaptions& captions)
    : m_conditions(conditions), m_texts(std::move(texts)), m_fields(new QTreeWidget), m_operator(new QComboBox),
      m_value(new QLineEdit), m_and(new QRadioButton(captions.both)) {
    m_fields->setObjectName("lstField");
    m_fields->setHeaderLabels({captions.field, captions.op, captions.value});
    m_fields->setRootIsDecorated(false);
    m_fields->setAllColumnsShowFocus(true);
    m_fields->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_fields->header()->setStretchLastSection(true);
    m_fields->setMinimumHeight(m_fields->fontMetrics().height() * 10);
    // One item per row, in the same order and unsorted, because an item's index serves as the
    // index into rows().
    for (const ConditionRow& row : m_conditions.rows())
        new QTreeWidgetItem(m_fields, {row.caption});
    QObject::connect(m_fields, &QTreeWidget::currentItemChanged, this, [this] { fieldChosen(); });

    m_operator->setObjectName("cmbOperator");
    m_operator->addItems(Conditions::allOperators());
    m_operator->setCurrentIndex(0);
    // The activated signal comes only from a choice by the user, so refilling the box in
    // fieldChosen() does not run operatorChosen().
    QObject::connect(m_operator, &QComboBox::activated, this, [this] { operatorChosen(); });
    m_value->setObjectName("txtValue");

    m_and->setObjectName("optAnd");
    m_and->setChecked(true);
    auto* either = new QRadioButton(captions.either);
    either->setObjectName("optOr");
    auto* joins = new QButtonGroup(this);
    joins->addButton(m_and);
    joins->addButton(either);

    auto* entry = new QFormLayout;
    entry->addRow(captions.operatorLabel, m_operator);
    entry->addRow(captions.valueLabel, m_value);
    auto* options = new QHBoxLayout;
    options->addWidget(m_and);
    options->addWidget(either);
    options->addStretch();
    if (!captions.caseSensitive.isEmpty()) {
        m_case = new QCheckBox(captions.caseSensitive);
        m_case->setObjectName("chkCase");
        options->addWidget(m_case);
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_fields, 1);
    column->addLayout(entry);
    column->addLayout(options);
}

int ConditionEditor::chosenRow() const {
    QTreeWidgetItem* item = m_fields->currentItem();
    return item ? m_fields->indexOfTopLevelItem(item) : -1;
}

bool ConditionEditor::joinsByOr() const {
    return !m_and->isChecked();
}

bool ConditionEditor::caseSensitive() const {
    // Without a caption for it the box was never made, which counts as not case-sensitive.
    return m_case && m_case->isChecked();
}

void ConditionEditor::fieldChosen() {
    const int row = chosenRow();
    if (row < 0)
        return;
    const QChar type = m_conditions.rows()[row].type;
    // A type without operators of its own leaves the box as it was last filled.
    if (const std::optional<QStringList> offered = Conditions::operatorsFor(type)) {
        m_operator->clear();
        m_operator->addItems(*offered);
        // A logical field starts with no operator, and add() refuses until one is chosen; the
        // other types start with "=".
        m_operator->setCurrentIndex(type == u'L' ? -1 : 0);
    }
    m_value->setInputMask(Conditions::maskFor(type, m_operator->currentText()));
}

void ConditionEditor::operatorChosen() {
    const int row = chosenRow();
    if (row < 0)
        return notify("Please select the field first");
    m_value->setInputMask(Conditions::maskFor(m_conditions.rows()[row].type, m_operator->currentText()));
}

bool ConditionEditor::add() {
    const int row = chosenRow();
    if (row < 0) {
        notify("Please select the field first");
        return false;
    }
    if (m_operator->currentIndex() < 0) {
        notify("Please select the operator");
        return false;
    }
    // Conditions::add() has already shown its own refusal, and the typed value stays in the box
    // for correction. An empty value succeeds and removes the condition, so refresh() then blanks
    // its columns.
    if (!m_conditions.add(row, m_operator->currentText(), m_value->text(), m_texts)) {
        m_value->setFocus();
        return false;
    }
    m_value->clear();
    refresh();
    return true;
}

void ConditionEditor::refresh() {
    for (int i = 0; i < m_fields->topLevelItemCount(); ++i) {
        const ConditionRow& row = m_conditions.rows()[i];
        m_fields->topLevelItem(i)->setText(1, row.op);
        m_fields->topLevelItem(i)->setText(2, row.value);
    }
}

} // namespace vestar
