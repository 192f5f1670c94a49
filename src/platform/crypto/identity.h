#pragma once

#include "platform/crypto/certificate.h"

#include <memory>

struct evp_pkey_st;

namespace vestar {

enum class Digest { Sha1, Sha256 };

/// A certificate with its RSA key, which lies in a file or stays on a card. Copies share the key.
class Identity {
public:
    Identity(Certificate certificate, std::shared_ptr<evp_pkey_st> key);
    /// A PKCS #12 file (.p12, .pfx). Throws Error for an unreadable file or a wrong password.
    static Identity fromFile(const QString& path, const QString& password);

    const Certificate& certificate() const { return m_certificate; }
    /// RSA with PKCS #1 v1.5 padding. Throws Error, for instance when the card was pulled out.
    QByteArray sign(QByteArrayView data, Digest digest) const;
    /// The key, for a TLS connection that must not outlive this object.
    evp_pkey_st* key() const { return m_key.get(); }

private:
    Certificate m_certificate;
    std::shared_ptr<evp_pkey_st> m_key;
};

} // namespace vestar
