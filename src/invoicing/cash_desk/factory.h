#pragma once

namespace vestar {

class Registry;

/// The module `blgprom`: the vouchers' list, editor, windowless data component and printer, the closing ("blgconc")
/// and the journal ("blgprom").
void installCashDesk(Registry& registry);

} // namespace vestar
