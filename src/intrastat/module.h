/*
 * Declares the single call that installs Intrastat into a registry.
 */
#pragma once

namespace vestar {

class Registry;

void installIntrastat(Registry& registry);

} // namespace vestar
