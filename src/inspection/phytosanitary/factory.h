/*
 * Declares the function that registers phytosanitary requests with the program.
 */
#pragma once

namespace vestar {

class Registry;

void installPhytosanitaryRequests(Registry& registry);

} // namespace vestar
