#pragma once

namespace vestar {

class Registry;

/// The Intrastat declarations (module "inst") and their monthly rates (module "instrates").
void installIntrastatDeclarations(Registry& registry);

} // namespace vestar
