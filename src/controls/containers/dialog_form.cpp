#include "controls/containers/dialog_form.h"

#include "controls/fields/field.h"
#include "controls/support/typed_ahead.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScopedValueRollback>

namespace vestar {

DialogForm::DialogForm(const QString& caption) : m_body(new Container), m_buttons(new QHBoxLayout) {
    setWindowTitle(caption);
    auto* box = new QVBoxLayout(this);
    box->addWidget(m_body, 1);
    box->addLayout(m_buttons);
    m_buttons->addStretch();
}

void DialogForm::setContent(const Item& content) {
    m_body->setContent(content);
}

Button& DialogForm::addButton(const QString& name, const QString& caption, std::function<void()> onClick) {
    auto* button = new Button(name, caption, std::move(onClick));
    m_buttons->addWidget(button);
    return *button;
}

Button& DialogForm::addAcceptButton(const QString& caption, const QString& name) {
    Button& button = addButton(name, caption, [this] { accept(); });
    button.setDefault(true);
    // Enter in a field moves on to the next one, so the form is accepted from anywhere by Ctrl+Enter.
    button.setKey(Qt::CTRL | Qt::Key_Return);
    return button;
}

Button& DialogForm::addCancelButton(const QString& caption, const QString& name) {
    Button& button = addButton(name, caption, [this] { reject(); });
    // Giving up must not first complain about the field that is left.
    button.setFocusPolicy(Qt::TabFocus);
    button.showKey(QKeyCombination(Qt::Key_Escape));
    return button;
}

bool DialogForm::run() {
    // What was typed while the program worked towards the dialog is meant for its fields.
    TypedAhead::take().deliverLater(this);
    return exec() == Accepted;
}

bool DialogForm::run(Record& retValObject) {
    const QScopedValueRollback result(m_result, &retValObject);
    return run();
}

void DialogForm::accept() {
    procDataEntry();
    const auto fields = fieldsIn(*this);
    if (const auto invalid = std::ranges::find_if_not(fields, &Field::valueIsValid); invalid != fields.end())
        return (*invalid)->widget().setFocus();

    const Record before = *m_result;
    for (const Field* field : fields) {
        if (!field->isCell())
            m_result->set(field->widget().objectName(), field->value());
    }
    if (onAccept && !onAccept())
        *m_result = before;
    else
        QDialog::accept();
}

void DialogForm::done(int result) {
    // Nothing is left pending, so hiding the form validates nothing.
    setUpdatedStatus(false, this);
    QDialog::done(result);
}

void DialogForm::notifyParent(Note& note) {
    if (onNote)
        onNote(note);
}

} // namespace vestar
