#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace vestar {

/// A salted Argon2id hash of at most 128 characters.
QString hashPassword(const QString& password);
/// False also when `hash` is no hash at all.
bool verifyPassword(const QString& password, const QString& hash);
bool isPasswordHash(const QString& text);

/// Which of the accounts that carry a login's name `password` opens, by the place of its stored password in `stored`:
/// a hash, or the password itself in an older row, whose hash `rehash` is then given to store (a failure there is
/// logged and opens the account all the same). Nothing when none does. A refusal costs at least one hash whatever is
/// stored, and for a name that no account has too, so that the time of a refused login tells nothing that its words
/// do not.
std::optional<qsizetype> openedAccount(const QString& password, const QStringList& stored,
                                       const std::function<void(qsizetype account, const QString& hash)>& rehash);
/// How many hashes this process has made or checked. For tests, which cannot time a login.
int passwordHashesComputed();
/// Loads the hashing library on a thread of its own, so that the first check does not wait for it.
void loadPasswordLibraryAhead();

/// Makes new hashes quick and weak. For tests.
void useCheapPasswordHashes();

} // namespace vestar
