#pragma once

namespace vestar {

class Registry;

/// Stands in for the module "b2bpartners": the suppliers' codes of each firm. Its "data" component stores a row of
/// an owner and code that it holds already in place of the stored one.
void installB2bPartners(Registry& registry);

} // namespace vestar
