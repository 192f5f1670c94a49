/*
 * Hands the choice of a row to a look-up form and shows one field of the result. The form receives
 * the box itself as lookupobj and answers by filling the record behind returnarray(); lookup()
 * then reads that record and passes it to storeValues() for the other controls.
 */
#include "legacy/lookups/lookup_form_box.h"

#include "controls/commands/button.h"
#include "controls/fields/text_field.h"
#include "framework/look/icons.h"
#include "legacy/controls/base_controls.h"
#include "legacy/lookups/lookup_combo.h"

namespace vestar {

LookupFormBox::LookupFormBox(const QString& name)
    : Container(name), m_text(new TextField(ColumnSpec{"ltxt", ColumnType::Text, 60})),
      m_command(new BaseButton("lookupcommand", {}, [this] { lookup(); })) {
    m_text->setEnabled(false);
    m_command->setIcon(icon("search"));
    m_command->setToolTip("Odabir (F5)");
    m_command->setKey(QKeyCombination(Qt::Key_F5));
    setContent(Row{m_text, m_command});
}

void LookupFormBox::lookup() {
    // Emptied first, so that a row left from an earlier look-up is not taken for a new choice.
    m_returned = {};
    if (clookupform)
        clookupform({.lookupobj = this,
                     .lookuptable = clookuptable,
                     .lookuporder = clookuporder,
                     .lookupfilter = clookupfilter});
    if (m_returned.isEmpty())
        return;
    m_text->setValue(m_returned.value(clookupreturnvalue.trimmed()));
    addstoredvalues();
}

void LookupFormBox::addstoredvalues() {
    if (!storedvalues.trimmed().isEmpty())
        storeValues(*this, storedvalues, m_returned);
}

} // namespace vestar
