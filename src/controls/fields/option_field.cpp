/*
 * Shows one radio button for each caption and takes the checked button's id in the group as the
 * field's value. A click goes on to chosen() and commit(); display() works the other way and
 * checks the button of a given value, or none.
 */
#include "controls/fields/option_field.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace vestar {

OptionField::OptionField(FieldSource source, const QStringList& captions, FieldOptions options)
    : FieldWidget(std::move(source), std::move(options), {.sendsRuledNote = false, .settlesWhenValid = true}) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins({});
    box->setSpacing(2);
    for (const QString& caption : captions) {
        auto* button = new QRadioButton(caption);
        box->addWidget(button);
        // The button is already in the box here, so count() is 1 for the first caption and the ids
        // run from 1.
        m_buttons.addButton(button, box->count());
    }
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFocusProxy(m_buttons.button(1));
    assign(1);

    // The buttons have the focus, so this field is never left and checks each choice at once.
    connect(&m_buttons, &QButtonGroup::idClicked, this, [this](int number) {
        if (number == value().integer())
            return;
        chosen();
        commit();
    });
}

void OptionField::display(const Value& value) {
    QAbstractButton* wanted = m_buttons.button(int(value.integer()));
    // An exclusive group refuses to uncheck its checked button, so a value without a button, such
    // as 0, would leave the old choice standing.
    m_buttons.setExclusive(false);
    for (QAbstractButton* button : m_buttons.buttons())
        button->setChecked(button == wanted);
    m_buttons.setExclusive(true);
    setFocusProxy(wanted ? wanted : m_buttons.button(1));
}

QString OptionField::displayedText() const {
    return m_buttons.checkedButton() ? m_buttons.checkedButton()->text() : QString();
}

void OptionField::lock(bool locked) {
    for (QAbstractButton* button : m_buttons.buttons())
        button->setEnabled(!locked);
}

} // namespace vestar
