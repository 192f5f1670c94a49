/*
 * Reaches smart cards through a PKCS #11 library: it lists the readers, logs in and finds a
 * certificate together with its key. The loaded library is shared, held by each `CardReaders` and
 * by the deleter of each key that `identity` hands out. A slot number is an index into the reader
 * list read at loading, and `withCard` checks it before use. `login` has to come before
 * `identity`.
 */
#include "platform/crypto/card.h"

#include "platform/crypto/openssl_library.h"
#include "platform/crypto/openssl_support.h"

#include <QFile>

#include <map>
#include <span>

namespace vestar {
namespace {

bool hasCard(const PKCS11_SLOT& slot) {
    return slot.token && slot.token->initialized;
}

// A certificate without the key usage extension is refused first, because OpenSSL reports every
// usage bit as set for such a one.
bool isMeantFor(X509* certificate, KeyUsage usage) {
    const bool statesUsage = openssl().X509_get_extension_flags(certificate) & EXFLAG_KUSAGE;
    const uint32_t bit = usage == KeyUsage::NonRepudiation ? KU_NON_REPUDIATION : KU_KEY_ENCIPHERMENT;
    return statesUsage && openssl().X509_get_key_usage(certificate) & bit;
}

} // namespace

struct CardReaders::Library {
    explicit Library(const QString& path) {
        if (path.isEmpty() || cards.PKCS11_CTX_load(context.get(), QFile::encodeName(path).constData()) != 0)
            throw opensslError(QString("PKCS#11 biblioteka '%1' ne može se učitati.").arg(path));
        // The destructor does not run when a constructor throws, so this path unloads the library
        // itself. The context is still freed, as `context` is a finished member by then.
        if (cards.PKCS11_enumerate_slots(context.get(), &readers, &count) != 0) {
            cards.PKCS11_CTX_unload(context.get());
            throw opensslError("Popis čitača kartica ne može se pročitati.");
        }
    }
    // The slots go back before the library is unloaded; the context is freed last, when the
    // members are destroyed after this body.
    ~Library() {
        cards.PKCS11_release_all_slots(context.get(), readers, count);
        cards.PKCS11_CTX_unload(context.get());
    }
    Q_DISABLE_COPY_MOVE(Library)

    PKCS11_SLOT* withCard(int slot) const {
        // With two readers, slots 0 and 1 pass the range check, while 2 and -1 throw before
        // `readers` is indexed.
        if (slot < 0 || unsigned(slot) >= count || !hasCard(readers[slot]))
            throw Error("U čitaču nema kartice.");
        return &readers[slot];
    }

    // Must stay declared before `context`, which is initialised through it.
    const CardFunctions& cards = cardFunctions();
    std::unique_ptr<PKCS11_CTX, void (*)(PKCS11_CTX*)> context = owned(cards.PKCS11_CTX_new(), cards.PKCS11_CTX_free);
    PKCS11_SLOT* readers = nullptr;
    unsigned count = 0;
};

CardReaders::CardReaders(const QString& libraryPath) {
    // A PKCS #11 library is initialised once in a process, and unloading it ends every session.
    static std::map<QString, std::weak_ptr<Library>> loaded;
    // The map holds weak references, so it keeps no library loaded. An unknown path and an expired
    // entry both give null here, and the library is then loaded anew.
    m_library = loaded[libraryPath].lock();
    if (!m_library)
        loaded[libraryPath] = m_library = std::make_shared<Library>(libraryPath);
}

QList<CardSlot> CardReaders::readerSlots() const {
    QList<CardSlot> found;
    for (const PKCS11_SLOT& slot : std::span(m_library->readers, m_library->count))
        found.append({QString(slot.description).trimmed(), hasCard(slot)});
    return found;
}

bool CardReaders::isLoggedIn(int slot) const {
    int loggedIn = 0;
    // A query that fails counts as not logged in, but a slot without a card throws.
    return m_library->cards.PKCS11_is_logged_in(m_library->withCard(slot), 0, &loggedIn) == 0 && loggedIn;
}

void CardReaders::login(int slot, const QString& pin) {
    PKCS11_SLOT* reader = m_library->withCard(slot);
    if (pin.isEmpty())
        throw Error("PIN nije unesen.", Error::refused);
    QByteArray bytes = pin.toUtf8();
    const bool accepted = m_library->cards.PKCS11_login(reader, 0, bytes.constData()) == 0;
    // The UTF-8 copy of the PIN is overwritten before the answer is looked at, so it happens on
    // refusal too.
    openssl().OPENSSL_cleanse(bytes.data(), bytes.size());
    if (!accepted)
        throw opensslError("Kartica nije prihvatila PIN.");
}

std::optional<Identity> CardReaders::identity(int slot, KeyUsage usage) const {
    PKCS11_CERT* certificates = nullptr;
    unsigned count = 0;
    const CardFunctions& cards = m_library->cards;
    if (cards.PKCS11_enumerate_certs(m_library->withCard(slot)->token, &certificates, &count) != 0)
        throw opensslError("Certifikati s kartice ne mogu se pročitati.");

    for (PKCS11_CERT& certificate : std::span(certificates, count)) {
        if (!certificate.x509 || !isMeantFor(certificate.x509, usage))
            continue;
        PKCS11_KEY* onCard = cards.PKCS11_find_key(&certificate);
        // A certificate whose key cannot be had is passed over and the search goes on. The deleter
        // captures the library, which therefore stays loaded until the last copy of the key is
        // gone.
        if (EVP_PKEY* key = onCard ? cards.PKCS11_get_private_key(onCard) : nullptr)
            return Identity(Certificate(certificate.x509),
                            {key, [library = m_library](EVP_PKEY* held) { openssl().EVP_PKEY_free(held); }});
    }
    return std::nullopt;
}

} // namespace vestar
