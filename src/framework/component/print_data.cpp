/*
 * Completes a list of print forms for one document: each gets the document's key and the module's
 * "printer" component, and keeps its other fields.
 */
#include "framework/component/print_data.h"

namespace vestar {

PrintData offerForms(const QString& sourcePath, const Record& objId, PrintData forms) {
    for (PrintOffer& form : forms) {
        form.objId = objId;
        form.factory = ComponentRef::fromSourcePath(sourcePath);
        form.factory.component = "printer";
    }
    return forms;
}

} // namespace vestar
