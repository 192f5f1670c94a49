/*
 * Declares the single entry point that registers the source invoices.
 */
#pragma once

namespace vestar {

class Registry;

void installIntrastatInvoices(Registry& registry);

} // namespace vestar
