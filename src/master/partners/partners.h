#pragma once

namespace vestar {

class Registry;

/// The register of the partners ("imenik").
void installPartners(Registry& registry);

} // namespace vestar
