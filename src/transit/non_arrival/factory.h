/*
 * Declares the installer of the non-arrival information.
 */
#pragma once

namespace vestar {

class Registry;

void installNonArrivalInformation(Registry& registry);

} // namespace vestar
