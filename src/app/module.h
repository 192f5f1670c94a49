#pragma once

namespace vestar {

class Registry;

/// The register of look-ups, and the print manager.
void installApp(Registry& registry);

} // namespace vestar
