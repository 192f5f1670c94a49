#pragma once

// For the sources that call OpenSSL themselves.

#include "platform/diagnostics/error.h"

#include <openssl/x509.h>

#include <memory>

namespace vestar {

template <class T, class Result>
std::unique_ptr<T, Result (*)(T*)> owned(T* object, Result (*release)(T*)) {
    return {object, release};
}

/// An Error whose details are OpenSSL's queue of errors, which it empties.
Error opensslError(const QString& message, std::source_location where = std::source_location::current());

} // namespace vestar
