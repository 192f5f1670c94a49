/*
 * Opens the message windows on behalf of a list. The caller's row is reduced to its key, and the
 * window is handed a task with that key or a document's guid before it appears.
 */
#include "g2b/viewer/show_message.h"

#include "framework/controller/controller.h"
#include "g2b/tables.h"

namespace vestar {
namespace {

Record keyOf(const Record& message) {
    return {{g2bmsg.uq_id, message[g2bmsg.uq_id]}};
}

bool showLinkedWindow(Controller& list, const QString& component, const QString& task, const Record& parameter) {
    list.links().addExternal(component, {"g2bmsg", component});
    const Component window = list.links().obtain(component);
    const bool succeeded = window && window->execTask(task, parameter);
    // A window that is missing or fails its task is not shown, and the caller gets false.
    if (succeeded)
        window->show();
    return succeeded;
}

} // namespace

bool showG2bMessage(Controller& list, const Cursor& messages) {
    // An empty cursor yields true, so the task counts as done.
    return !messages.hasRow() || showLinkedWindow(list, "g2bmsgview", "SHOWG2BMSG", keyOf(messages.row()));
}

bool showG2bMessageTree(Controller& list, const QString& docGuid) {
    return showLinkedWindow(list, "g2bmsgtree", "SHOWTREE", {{"docguid", docGuid}});
}

PrintOffer messagePrintOffer(const QString& formId, const Record& message) {
    return {formId, keyOf(message), {"g2bmsg", "printer"}};
}

} // namespace vestar
