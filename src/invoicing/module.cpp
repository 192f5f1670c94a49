/*
 * Hands the registry the tables of the invoicing modules in one call, then runs the installer of
 * each part in turn. An installer adds what its part offers: installReceipts, for one, registers
 * the factory "receipt" and a maker of samples.
 */
#include "invoicing/module.h"

#include "framework/component/registry.h"
#include "invoicing/cash_desk/factory.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/einvoice/status_factory.h"
#include "invoicing/einvoice/tables.h"
#include "invoicing/export/accounting_export.h"
#include "invoicing/invoices/factory.h"
#include "invoicing/invoices/sending.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/factory.h"
#include "invoicing/receipts/tables.h"

namespace vestar {

void installInvoicing(Registry& registry) {
    registry.addTables({&invhead, &invitem, &invsending, &rcphead, &rcpitem, &blgprom, &einvstatus});
    installReceipts(registry);
    installInvoices(registry);
    installAccountingExport(registry);
    installEInvoiceStatus(registry);
    installCashDesk(registry);
}

} // namespace vestar
