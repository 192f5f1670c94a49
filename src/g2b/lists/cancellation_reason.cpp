/*
 * Asks for a cancellation reason in a modal form with one memo field, and turns the way it was
 * closed into an optional.
 */
#include "g2b/lists/cancellation_reason.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"

namespace vestar {

std::optional<QString> askCancellationReason() {
    DialogForm dialog("Opis razloga  poništenja");
    EditField reason{ColumnSpec{"edreason", ColumnType::Memo},
                     {.caption = "Razlog poništenja", .width = 60, .lines = 6}};
    dialog.setContent(Column{reason});
    dialog.addAcceptButton("Snimi");
    // Accepting an empty memo gives an empty string, not nullopt, so a caller can tell it from a
    // dismissed dialog.
    return dialog.run() ? std::optional(reason.value().text()) : std::nullopt;
}

} // namespace vestar
