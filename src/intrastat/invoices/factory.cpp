#include "intrastat/invoices/factory.h"

#include "app/data/data_controller.h"
#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "intrastat/import/cn8_units.h"
#include "intrastat/invoices/model.h"
#include "intrastat/invoices/tables.h"

namespace vestar {
namespace {

struct InvoiceFactory : StandardFactory {
    InvoiceFactory() : StandardFactory("Računi za INTRASTAT obrazac") {
        data().controlledBy<DataController>();
        setDocument<SourceInvoiceModel>(sourceInvoiceSources());
    }
};

} // namespace

void installIntrastatInvoices(Registry& registry) {
    registry.addTables({&instinvhead, &instinvitem, &cn8_jmj});
    registry.addFactory<InvoiceFactory>("instinvoice");
}

} // namespace vestar
