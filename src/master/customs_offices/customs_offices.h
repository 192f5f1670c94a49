#pragma once

namespace vestar {

class Registry;

/// The register of the customs offices ("carine").
void installCustomsOffices(Registry& registry);

} // namespace vestar
