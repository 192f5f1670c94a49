#pragma once

namespace vestar {

class Registry;

/// Module "ais": the list ("viewer"), "editor", "data" and "printer" of import declarations, their print
/// functions and the sample office's declarations.
void installImportDeclarations(Registry& registry);

} // namespace vestar
