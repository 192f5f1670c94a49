/*
 * Fills each function table at its first use, in a local static that is initialised once even when
 * several threads arrive together.
 */
#include "platform/crypto/openssl_library.h"

namespace vestar {

const OpensslFunctions& openssl() {
    static const OpensslFunctions functions = loadFunctions<OpensslFunctions>(
        VESTAR_CRYPTO_LIBRARY,
        [](const SystemLibrary& library, OpensslFunctions& table) { VESTAR_OPENSSL_FUNCTIONS(VESTAR_RESOLVE) });
    return functions;
}

const CardFunctions& cardFunctions() {
    static const CardFunctions functions = [] {
        // Comes first because the card library needs OpenSSL; if this throws, the next call tries
        // again.
        openssl();
        return loadFunctions<CardFunctions>(
            VESTAR_CARD_LIBRARY,
            [](const SystemLibrary& library, CardFunctions& table) { VESTAR_CARD_FUNCTIONS(VESTAR_RESOLVE) });
    }();
    return functions;
}

} // namespace vestar
