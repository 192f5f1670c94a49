#pragma once

#include "framework/component/component.h"

#include <vector>

namespace vestar {

/// One print form that is offered for a document.
struct PrintOffer {
    QString formId;
    Record objId;         ///< the document's key
    ComponentRef factory; ///< the module's "printer" component, with the parameters `IdObl` and `IdObr`
    bool recSel = false;  ///< preselected
    QString idObl;        ///< the form's variant: "ETALON1"
    int copies = 1;
};

/// The detail of the print manager's task "CHOOSE".
using PrintData = std::vector<PrintOffer>;

} // namespace vestar
