/*
 * Declares the one call that adds transit to a registry.
 */
#pragma once

namespace vestar {

class Registry;

void installTransit(Registry& registry);

} // namespace vestar
