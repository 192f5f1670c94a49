#pragma once

namespace vestar {

/// A pay-in and a pay-out voucher of the sample office's cash desk.
void addSampleVouchers();

} // namespace vestar
