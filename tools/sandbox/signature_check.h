#pragma once

#include "sandbox/credentials.h"

#include <QStringList>

namespace vestar::sandbox {

/// Whether `xmlsec1` accepts the document's signature, made with a certificate of these credentials' authority over
/// each of the named elements (local names), which carry an `Id`.
bool hasValidSignature(const QByteArray& document, const QStringList& signedElements, const Credentials& credentials);

} // namespace vestar::sandbox
