/*
 * Checks an order's mark against the table oznal and sets the neighbouring controls by the result.
 * OrderMarkBox gives SeekBox its table, condition and look-up form, then puts its own check in
 * place of the base's. That check starts with seek(), which also copies the stored values on,
 * before it touches the siblings.
 */
#include "legacy/lookups/order_mark_box.h"

#include "data/devlib/data_cursor.h"
#include "framework/messages/messages.h"
#include "legacy/forms/table_form.h"
#include "platform/cursor/data_session.h"

namespace vestar {

const OrderMarks oznal;

void runOrderMarkLookup(const LookupRequest& request) {
    DataSession session;
    DataCursor marks{session, "oznal"};
    marks.sqlParser("SELECT * FROM oznal ORDER BY oz_nal");
    marks.initCa();
    TableForm form(marks, nullptr, request);
    form.setObjectName("d_oznal");
    form.setColumns("oznal.oz_nal#Oznaka;naziv_nal#Naziv naloga#220;br_nal#Broj naloga");
    form.run();
}

OrderMarkBox::OrderMarkBox(FieldSource source)
    : SeekBox(std::move(source),
              {.table = "oznal",
               .condition = "this.value = oz_nal",
               .alertMessage = false,
               .storedValues = "naziv_nal=THIS.PARENT.txtnaziv_nal,br_nal=THIS.PARENT.org_br_nal",
               .returnField = "oz_nal",
               .lookupOrder = "oz_nal",
               .lookupForm = runOrderMarkLookup},
              {.name = "oz_nal", .mask = "!!", .format = "!", .maxLength = 2}) {
    // Replaces the check that SeekBox sets for a non-empty condition, so the open look-up form has
    // to be allowed for here as well.
    dataValid = [this](const Record&) { return inLookup() || markValid(); };
}

bool OrderMarkBox::markValid() {
    if (seek() == 0) {
        // Right after the look-up the operator is not told again.
        if (lastKeyWasF5())
            return true;
        dialog("Nalog sa tom oznakom ne postoji !", "Pazite !", {"OK"});
        return false;
    }
    if (QWidget* number = sibling("txtbrnal"))
        number->setEnabled(false);
    if (QWidget* booked = sibling("txtdatknj"))
        booked->setEnabled(true);
    if (QWidget* name = sibling("txtnaziv_nal"))
        name->show();
    refreshNode();
    return true;
}

// Searches everything below the parent, not just its direct children. Null when the form lacks the
// control, which markValid() then passes over.
QWidget* OrderMarkBox::sibling(const char* name) const {
    QWidget* parent = widget().parentWidget();
    return parent ? parent->findChild<QWidget*>(name) : nullptr;
}

} // namespace vestar
