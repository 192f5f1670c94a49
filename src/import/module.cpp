/*
 * Registers the import side with the application's registry: the declaration's tables, then what
 * the declaration, fulfilment and invoice import installers add, all in one call.
 */
#include "import/module.h"

#include "framework/component/registry.h"
#include "import/declaration/tables.h"
#include "import/factory.h"
#include "import/fulfilment/factory.h"
#include "import/fulfilment/tables.h"
#include "import/invoice_import/wizard.h"

namespace vestar {

void installImport(Registry& registry) {
    registry.addTables({&aisgdhead, &aisgditem, &aisinvitem, &aisgdmrp});
    installImportDeclarations(registry);
    installFulfilment(registry);
    installInvoiceImport(registry);
}

} // namespace vestar
