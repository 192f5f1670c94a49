#pragma once

namespace vestar {

class Registry;

/// Module "ncts": the list ("viewer"), "editor", "data" and "printer" of transit declarations.
void installDeclarations(Registry& registry);

} // namespace vestar
