#pragma once

namespace vestar {

/// Stores the sample office's import declarations, each known by its `comrefnum`:
///
/// | `comrefnum` | from | items | status | notable |
/// |---|---|---|---|---|
/// | UV-1 | China, in euros | 2 | 428, MRN, invoiced | duty and VAT on each item, a further cost on the first |
/// | UV-2 | Turkey, in euros | 1 | not sent | preferential origin without duty; first in the list |
void addSampleImportDeclarations();

} // namespace vestar
