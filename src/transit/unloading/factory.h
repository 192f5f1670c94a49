/*
 * Declares the call that adds unloading remarks to a registry.
 */
#pragma once

namespace vestar {

class Registry;

void installUnloadingRemarks(Registry& registry);

} // namespace vestar
