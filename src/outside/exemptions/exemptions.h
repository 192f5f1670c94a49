#pragma once

namespace vestar {

class Registry;

/// Stands in for the module "OslDav": the tax exemptions that a service may name, by `sifra`.
void installExemptions(Registry& registry);

} // namespace vestar
