#pragma once

namespace vestar {

/// The sample office's declaration of the arrivals of Željezarija Kupa d.o.o. in December 2026, made of its sample
/// invoice. Needs the sample invoices.
void addSampleDeclaration();

} // namespace vestar
