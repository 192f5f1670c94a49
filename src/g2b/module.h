#pragma once

namespace vestar {

class Registry;

/// The exchange with customs: modules `g2bmsg` and `g2bmsgcodes`.
void installG2b(Registry& registry);

} // namespace vestar
