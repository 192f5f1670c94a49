#pragma once

namespace vestar {

class Registry;

/// What stands in for other vendors' modules.
void installOutside(Registry& registry);

} // namespace vestar
