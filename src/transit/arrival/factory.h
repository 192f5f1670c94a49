/*
 * Offers the one call that adds arrival notifications to the program.
 */
#pragma once

namespace vestar {

class Registry;

void installArrivalNotifications(Registry& registry);

} // namespace vestar
