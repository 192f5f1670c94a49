#pragma once

#include <QString>

namespace vestar {

/// A salted Argon2id hash of at most 128 characters.
QString hashPassword(const QString& password);
/// False also when `hash` is no hash at all.
bool verifyPassword(const QString& password, const QString& hash);
bool isPasswordHash(const QString& text);

/// Makes new hashes quick and weak. For tests.
void useCheapPasswordHashes();

} // namespace vestar
