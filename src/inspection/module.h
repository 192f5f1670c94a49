#pragma once

namespace vestar {

class Registry;

/// Sanitary and phytosanitary inspection requests.
void installInspection(Registry& registry);

} // namespace vestar
