#pragma once

namespace vestar {

class Registry;

/// The register of the drivers ("vozaci").
void installDrivers(Registry& registry);

} // namespace vestar
