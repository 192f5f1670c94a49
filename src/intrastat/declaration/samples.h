#pragma once

namespace vestar {

/// The sample office's declaration of the arrivals of Željezarija Kupa d.o.o. in December 2026, made of its sample
/// invoice, with the month rates of the euro in 2026. Needs the sample invoices.
void addSampleDeclaration();

} // namespace vestar
