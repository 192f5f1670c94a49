/*
 * Hashes passwords with libsodium, checks them, and finds which of several stored passwords a
 * typed one opens. openedAccount() walks the stored texts in order, hands those that look like
 * hashes to verifyPassword() and compares the others as they are, having a match of the second
 * kind rehashed. Hashing and checking both get the library through sodium() and add to one
 * counter.
 */
#include "platform/crypto/passwords.h"

#include "platform/crypto/sodium_library.h"
#include "platform/diagnostics/error.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/work_ahead.h"

#include <atomic>

namespace vestar {
namespace {

// Plain, not atomic, so it must be set before another thread starts hashing.
bool cheapHashes = false;
std::atomic<int> hashesComputed = 0;

} // namespace

QString hashPassword(const QString& password) {
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    ++hashesComputed;
    // The result carries its own salt and cost parameters, so hashes made with either setting can
    // still be checked. It ends in a zero byte, where fromLatin1() stops.
    if (sodium().crypto_pwhash_str(hash, bytes.constData(), bytes.size(),
                                   cheapHashes ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                   cheapHashes ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error("Nema dovoljno memorije za obradu lozinke.");
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString& password, const QString& hash) {
    const QByteArray bytes = password.toUtf8();
    // The verifier takes a zero-terminated buffer; the padding gives it the full length that
    // hashPassword() was given.
    const QByteArray stored = hash.toLatin1().leftJustified(crypto_pwhash_STRBYTES, '\0');
    if (!isPasswordHash(hash))
        return false;
    ++hashesComputed;
    return sodium().crypto_pwhash_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
}

std::optional<qsizetype> openedAccount(const QString& password, const QStringList& stored,
                                       const std::function<void(qsizetype account, const QString& hash)>& rehash) {
    // Tells whether the loop has already paid for a hash. With stored texts "" and "abc" and the
    // password "x" it stays false, so one hash is made before the refusal; after two failed checks
    // none is added.
    bool checked = false;
    for (qsizetype account = 0; account < stored.size(); ++account) {
        if (isPasswordHash(stored[account])) {
            checked = true;
            if (verifyPassword(password, stored[account]))
                return account;
        } else if (!stored[account].isEmpty() && stored[account] == password) {
            // Hashing happens inside attempt() too, so running out of memory there does not refuse
            // a password that has already matched. An empty stored text never gets here, even for
            // an empty password.
            attempt([&] { rehash(account, hashPassword(password)); });
            return account;
        }
    }
    // Made with the parameters of every new hash, it costs what checking a stored one does.
    if (!checked)
        hashPassword(password);
    return std::nullopt;
}

int passwordHashesComputed() {
    return hashesComputed;
}

bool isPasswordHash(const QString& text) {
    // Looks at the prefix alone, so a damaged hash still counts as one and is then refused by the
    // check.
    return text.startsWith(crypto_pwhash_STRPREFIX);
}

void loadPasswordLibraryAhead() {
    // Kept, so that the program's end waits for the thread. A failure is met again at the first hash.
    static const std::future<void> loading = runAhead([] { sodium(); });
}

void useCheapPasswordHashes() {
    cheapHashes = true;
}

} // namespace vestar
