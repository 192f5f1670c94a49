#pragma once

#include "data/model/source.h"

namespace vestar {

/// A contract with its services. Each service's matrix lines with their definitions, and its column definitions, are
/// held for all services at once, so that moving between services of a contract never stored loses none of them.
Sources contractSources();

} // namespace vestar
