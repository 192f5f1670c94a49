#pragma once

namespace vestar {

class Registry;

/// Stands in for the module "catalogue": a code list of the catalogues that articles belong to.
void installCatalogue(Registry& registry);

} // namespace vestar
