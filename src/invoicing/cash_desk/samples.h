#pragma once

namespace vestar {

/// The opening amount of the sample office's cash desk, and a pay-in and a pay-out voucher of it.
void addSampleVouchers();

} // namespace vestar
