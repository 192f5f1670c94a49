#pragma once

#include <QString>

namespace vestar {

// For a password that the program must present to a service, and so has to store. The key is the secret
// "sealing.key", made on first use; workstations that share a database must share it.

/// "" stays "". A text of n bytes takes about 62 + 4n/3 characters.
QString seal(const QString& plain);
/// A text that is not sealed is returned as it is. Throws Error when the key is missing or does not fit.
QString unseal(const QString& stored);
bool isSealed(const QString& text);

} // namespace vestar
