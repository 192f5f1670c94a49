#include "intrastat/module.h"

#include "intrastat/invoices/factory.h"

namespace vestar {

void installIntrastat(Registry& registry) {
    installIntrastatInvoices(registry);
}

} // namespace vestar
