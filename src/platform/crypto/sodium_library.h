#pragma once

// libsodium, which hashes the operators' passwords and seals the stored ones, is loaded when first needed: the start
// loads it on a thread of its own while the login is made (loadPasswordLibraryAhead()).

#include "platform/environment/system_library.h"

#include <sodium.h>

namespace vestar {

#define VESTAR_SODIUM_FUNCTIONS(F)                                                                                     \
    F(sodium_init)                                                                                                     \
    F(randombytes_buf)                                                                                                 \
    F(crypto_secretbox_easy)                                                                                           \
    F(crypto_secretbox_open_easy)                                                                                      \
    F(crypto_pwhash_str)                                                                                               \
    F(crypto_pwhash_str_verify)

struct SodiumFunctions {
    VESTAR_SODIUM_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};

/// The library, loaded and started once. Throws Error when it is missing or cannot start.
const SodiumFunctions& sodium();

} // namespace vestar
