#pragma once

namespace vestar {

class Registry;

/// The TARIC tables, the module "taric" and start-up's procedure "startTaric".
void installTaric(Registry& registry);

} // namespace vestar
