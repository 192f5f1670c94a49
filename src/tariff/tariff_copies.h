#pragma once

#include "framework/caches/cached_table.h"

#include <vector>

namespace vestar {

/// The workstation's copies of the customs tariff, of its nomenclature and of the TARIC nomenclature.
std::vector<CachedTable> tariffCopies();

} // namespace vestar
