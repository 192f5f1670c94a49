/*
 * Installs the invoices first, then the declarations, which are compiled from them.
 */
#include "intrastat/module.h"

#include "intrastat/declaration/factory.h"
#include "intrastat/invoices/factory.h"

namespace vestar {

void installIntrastat(Registry& registry) {
    installIntrastatInvoices(registry);
    installIntrastatDeclarations(registry);
}

} // namespace vestar
