#include "import/fulfilment/list.h"

#include "import/fulfilment/sending.h"

namespace vestar {

FulfilmentList::FulfilmentList() : CustomsList(importApplication, {"CC423"}) {
    onTask("SEND_G2B", [this] {
        if (!cursor().hasRow())
            return false;
        const bool accepted = sendFulfilment(*this);
        return reloadWithNotes() && accepted;
    });
    onTask("EXPORT_G2B", [this] { return cursor().hasRow() && draftFulfilment(*this); });
    onTask("G2BMSGTREE", [this] { return reloadWithNotes(); });
    onKey(Qt::CTRL | Qt::Key_R, "G2BMSGTREE");
}

bool FulfilmentList::exportForm(const SourceRef& source, const Record&) {
    return CustomsList::exportForm(source, {{"filename", "C0423A"}});
}

void FulfilmentList::callback(const TaskCallback& callback) {
    CustomsList::callback(callback);
    // The form sends what it has stored, and the messages under its MRN are then to be seen here.
    if (callback.task == "SEND_G2B")
        runGuarded([this] { reloadWithNotes(); });
}

} // namespace vestar
