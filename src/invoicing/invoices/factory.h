#pragma once

namespace vestar {

class Registry;

/// The module "invoice": the list ("viewer"), the editor ("editor", and "editor2" with the declaration's parties and
/// goods), "data", "printer" and the specification of issued invoices ("specinv").
void installInvoices(Registry& registry);

} // namespace vestar
