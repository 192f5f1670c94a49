#pragma once

#include "framework/component/component.h"

#include <vector>

namespace vestar {

inline constexpr char standardVariant[] = "ETALON1";

/// One print form that is offered for a document.
struct PrintOffer {
    QString formId;
    Record objId;         ///< the document's key
    ComponentRef factory; ///< the module's "printer" component
    bool recSel = true;   ///< ticked at first
    QString idObl = standardVariant;
    int copies = 1;
    Record reportPara; ///< periods and filters, for a report that is no single document
};

/// The detail of the print manager's task "CHOOSE".
using PrintData = std::vector<PrintOffer>;

} // namespace vestar
