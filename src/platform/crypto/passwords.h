#pragma once

#include <QString>

namespace vestar {

/// A salted Argon2id hash of at most 128 characters.
QString hashPassword(const QString& password);
/// False also when `hash` is no hash at all.
bool verifyPassword(const QString& password, const QString& hash);
bool isPasswordHash(const QString& text);
/// Loads the hashing library on a thread of its own, so that the first check does not wait for it.
void loadPasswordLibraryAhead();

/// Makes new hashes quick and weak. For tests.
void useCheapPasswordHashes();

} // namespace vestar
