#pragma once

namespace vestar {

class Registry;

/// Gives all templates `DBrec2obj` and the `f_prn_` functions; docs/transit_forms.md lists them.
void addTransitFormatters(Registry& registry);

} // namespace vestar
