#pragma once

namespace vestar {

/// Two invoices of the sample office: a purchase from Germany and a sale to Slovenia.
void addSampleInvoices();

} // namespace vestar
