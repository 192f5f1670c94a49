#pragma once

namespace vestar {

class Registry;

/// The tables of invoices, receipts and cash-desk vouchers.
void installInvoicing(Registry& registry);

} // namespace vestar
