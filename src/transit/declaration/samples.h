#pragma once

namespace vestar {

/// Stores the sample office's declarations. Each is known by its `commrefnum`:
///
/// | `commrefnum` | type | items | security | status | notable |
/// |---|---|---|---|---|---|
/// | UZ-0 | T1 | 1 | no | 140, MRN | stored as 029; `addSampleEnquiry` brings the enquiry about it |
/// | UZ-1 | T1 | 1 | no | 045, MRN | invoiced |
/// | UZ-2 | T2 | 2 | yes | 029, MRN | containers, country and consignee on the items; has a receipt |
/// | UZ-3 | T1 | 1 | no | 028, MRN | |
/// | UZ-4 | TIR | 2 | no | not sent | a foreign carnet holder whom the office represents |
/// | UZ-5 | T1 | 3 | yes | not sent | every kind of child row, sensitive goods on a second guarantee; first in the list
/// |
///
/// Their messages and rows in the register come from addSampleCharges().
void addSampleDeclarations();

} // namespace vestar
