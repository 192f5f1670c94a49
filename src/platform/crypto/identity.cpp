/*
 * Pairs a certificate with its private key and signs with that key. `fromFile` opens a PKCS #12
 * bundle, while the constructor accepts a key from elsewhere, such as a card. `sign` needs no
 * distinction between them, since it works through the EVP key, and the deleter of the shared
 * pointer settles how the key is released.
 */
#include "platform/crypto/identity.h"

#include "platform/crypto/openssl_library.h"
#include "platform/crypto/openssl_support.h"
#include "platform/files/files.h"

namespace vestar {

Identity::Identity(Certificate certificate, std::shared_ptr<evp_pkey_st> key)
    : m_certificate(std::move(certificate)), m_key(std::move(key)) {}

Identity Identity::fromFile(const QString& path, const QString& password) {
    const QByteArray bytes = readFile(path);
    // `d2i_PKCS12` moves this pointer as it reads, so it is kept apart from `bytes`.
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.constData());
    const OpensslFunctions& ssl = openssl();
    const auto bundle = owned(ssl.d2i_PKCS12(nullptr, &start, bytes.size()), ssl.PKCS12_free);

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    if (bundle)
        ssl.PKCS12_parse(bundle.get(), password.toUtf8().constData(), &key, &certificate, nullptr);
    // Both results are wrapped before the check, so that if only one of them was found it is still
    // freed when the function throws.
    std::shared_ptr<EVP_PKEY> heldKey(key, ssl.EVP_PKEY_free);
    const auto heldCertificate = owned(certificate, ssl.X509_free);
    // A file that is no bundle, a wrong password and a bundle without a key all end here with a
    // null pointer.
    if (!key || !certificate)
        throw opensslError(QString("Certifikat %1 ne može se otvoriti. Provjerite datoteku i zaporku.").arg(path));
    return {Certificate(certificate), std::move(heldKey)};
}

QByteArray Identity::sign(QByteArrayView data, Digest digest) const {
    const OpensslFunctions& ssl = openssl();
    const auto context = owned(ssl.EVP_MD_CTX_new(), ssl.EVP_MD_CTX_free);
    const EVP_MD* method = digest == Digest::Sha1 ? ssl.EVP_sha1() : ssl.EVP_sha256();
    // The buffer takes the longest signature the key can make, 256 bytes for a 2048-bit RSA key.
    // `EVP_DigestSign` then sets `length` to the bytes really written, and the rest is cut off.
    QByteArray signature(ssl.EVP_PKEY_get_size(m_key.get()), '\0');
    size_t length = signature.size();
    if (ssl.EVP_DigestSignInit(context.get(), nullptr, method, nullptr, m_key.get()) != 1 ||
        ssl.EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                           reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
        throw opensslError("Potpis se ne može izraditi.");
    return signature.first(qsizetype(length));
}

} // namespace vestar
