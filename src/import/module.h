/*
 * Declares the one call that adds import to a Registry.
 */
#pragma once

namespace vestar {

class Registry;

void installImport(Registry& registry);

} // namespace vestar
