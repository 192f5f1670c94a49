#include "platform/crypto/openssl_support.h"

#include <openssl/err.h>

namespace vestar {

Error opensslError(const QString& message, std::source_location where) {
    QStringList reasons;
    while (const unsigned long code = ERR_get_error()) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        reasons << text;
    }
    return Error(message, Error::outsideComponent, {reasons.join("; "), "OpenSSL"}, where);
}

} // namespace vestar
