#include "platform/crypto/passwords.h"

#include "platform/crypto/sodium_library.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/work_ahead.h"

namespace vestar {
namespace {

bool cheapHashes = false;

} // namespace

QString hashPassword(const QString& password) {
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (sodium().crypto_pwhash_str(hash, bytes.constData(), bytes.size(),
                                   cheapHashes ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                   cheapHashes ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error("Nema dovoljno memorije za obradu lozinke.");
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString& password, const QString& hash) {
    const QByteArray bytes = password.toUtf8();
    const QByteArray stored = hash.toLatin1().leftJustified(crypto_pwhash_STRBYTES, '\0');
    return isPasswordHash(hash) &&
           sodium().crypto_pwhash_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
}

bool isPasswordHash(const QString& text) {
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
