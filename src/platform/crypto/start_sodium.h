#pragma once

#include "platform/diagnostics/error.h"

#include <sodium.h>

namespace vestar {

/// Call it before anything else of libsodium.
inline void startSodium() {
    if (sodium_init() < 0)
        throw Error("Kriptografska biblioteka se ne može pokrenuti.");
}

} // namespace vestar
