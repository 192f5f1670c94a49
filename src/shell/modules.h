#pragma once

namespace vestar {

class Registry;

/// Installs every module of the program, lowest first.
void installModules(Registry& registry);

} // namespace vestar
