#pragma once

namespace vestar {

class Registry;

/// Module `einvstatus`: the history of the e-invoice service's answers, through its "data" component.
void installEInvoiceStatus(Registry& registry);

} // namespace vestar
