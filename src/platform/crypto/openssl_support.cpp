/*
 * Turns OpenSSL's pending errors into one Error, with their texts joined by semicolons.
 */
#include "platform/crypto/openssl_support.h"

#include "platform/crypto/openssl_library.h"

namespace vestar {

Error opensslError(const QString& message, std::source_location where) {
    QStringList reasons;
    const OpensslFunctions& ssl = openssl();
    // `ERR_get_error` removes the entry it returns and gives 0 when none is left, so this also
    // empties the queue.
    while (const unsigned long code = ssl.ERR_get_error()) {
        char text[256];
        ssl.ERR_error_string_n(code, text, sizeof text);
        reasons << text;
    }
    return Error(message, Error::outsideComponent, {reasons.join("; "), "OpenSSL"}, where);
}

} // namespace vestar
