#pragma once

namespace vestar {

/// Two receipts of the last days, for a transit and an import declaration.
void addSampleReceipts();

} // namespace vestar
