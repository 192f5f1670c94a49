#pragma once

namespace vestar {

class Registry;

/// The lists of module `g2bmsg` that show one kind of message: "factorycc043", "factorycc025" and "factorycc582".
/// "factorycc140" comes with the transit module.
void installNoticeLists(Registry& registry);

} // namespace vestar
