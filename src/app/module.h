#pragma once

namespace vestar {

class Registry;

/// The register of look-ups.
void installApp(Registry& registry);

} // namespace vestar
