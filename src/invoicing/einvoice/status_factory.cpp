/*
 * Registers the `einvstatus` factory, whose document lists the stored answers by `validfrom`;
 * `uq_id` settles the order of answers stored at the same moment, so the list does not shuffle.
 */
#include "invoicing/einvoice/status_factory.h"

#include "app/screens.h"
#include "framework/component/registry.h"
#include "invoicing/einvoice/tables.h"

namespace vestar {
namespace {

struct EInvoiceStatusFactory : StandardFactory {
    EInvoiceStatusFactory() : StandardFactory(einvstatus, "Statusi eRačuna") {
        setDocument({tableSource(einvstatus).orderBy({einvstatus.validfrom, einvstatus.uq_id})});
    }
};

} // namespace

void installEInvoiceStatus(Registry& registry) {
    registry.addFactory<EInvoiceStatusFactory>("einvstatus");
}

} // namespace vestar
