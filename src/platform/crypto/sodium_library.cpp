/*
 * Loads libsodium into a table of function pointers and starts it.
 */
#include "platform/crypto/sodium_library.h"

#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

SodiumFunctions started() {
    const auto functions =
        loadFunctions<SodiumFunctions>(VESTAR_SODIUM_LIBRARY, [](const SystemLibrary& library, SodiumFunctions& table) {
            VESTAR_SODIUM_FUNCTIONS(VESTAR_RESOLVE)
        });
    // A result of 1 means that it was already started, which is no failure.
    if (functions.sodium_init() < 0)
        throw Error("Kriptografska biblioteka se ne može pokrenuti.");
    return functions;
}

} // namespace

const SodiumFunctions& sodium() {
    // When started() throws, nothing is kept and the next call tries again.
    static const SodiumFunctions functions = started();
    return functions;
}

} // namespace vestar
