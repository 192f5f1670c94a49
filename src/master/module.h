/*
 * Declares the one call that installs all the master registers.
 */
#pragma once

namespace vestar {

class Registry;

void installMaster(Registry& registry);

} // namespace vestar
