/*
 * Picks the editor component for a linked document's type, and starts a new document in such an
 * editor from a record.
 */
#include "g2b/lists/linked_documents.h"

#include "framework/controller/form_controller.h"

namespace vestar {

Component linkedDocumentEditor(const QString& docType, const QString& invoiceEditor) {
    static const QHash<QString, QString> modules{{"INV", "invoice"},    {"RCP", "receipt"}, {"SAN", "gdsan"},
                                                 {"FITO", "gdfito"},    {"CMR", "cmr"},     {"CED", "ced"},
                                                 {"DISPIMP", "dispimp"}};
    if (!modules.contains(docType))
        return nullptr;
    // Only "INV" uses the caller's component name: "SAN" opens "editor" of module "gdsan",
    // whatever invoiceEditor says.
    return doCompFactory(docType == "INV" ? invoiceEditor : "editor", "factory", modules[docType]);
}

bool handOverTo(const Component& editor, const QString& type, const Record& data) {
    auto* form = dynamic_cast<FormController*>(editor.get());
    // A null editor fails the cast and ends here too. NEW comes before the import, which fills the
    // document it started.
    if (!form || !form->execTask("NEW") || !form->importForm({}, {{"type", type}, {"data", data}}))
        return false;
    form->show();
    return true;
}

} // namespace vestar
