#pragma once

namespace vestar {

class Registry;

/// The modules `kontroln` and `g2bstatus`. After the declarations, whose samples it registers.
void installGuaranteeRegister(Registry& registry);

} // namespace vestar
