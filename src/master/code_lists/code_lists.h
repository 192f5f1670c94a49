#pragma once

namespace vestar {

class Registry;

/// The code lists, the countries and the UN locations: a module each.
void installCodeLists(Registry& registry);

} // namespace vestar
