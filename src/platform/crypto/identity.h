#pragma once

#include <QSslCertificate>
#include <QSslKey>

#include <memory>

struct evp_pkey_st;

namespace vestar {

enum class Digest { Sha1, Sha256 };

/// A certificate with its RSA key, which lies in a file or stays on a card. Copies share the key.
class Identity {
public:
    Identity(QSslCertificate certificate, std::shared_ptr<evp_pkey_st> key);
    /// A PKCS #12 file (.p12, .pfx). Throws Error for an unreadable file or a wrong password.
    static Identity fromFile(const QString& path, const QString& password);

    const QSslCertificate& certificate() const { return m_certificate; }
    /// RSA with PKCS #1 v1.5 padding. Throws Error, for instance when the card was pulled out.
    QByteArray sign(QByteArrayView data, Digest digest) const;
    /// For a TLS connection, which must not outlive this object.
    QSslKey tlsKey() const;

private:
    QSslCertificate m_certificate;
    std::shared_ptr<evp_pkey_st> m_key;
};

} // namespace vestar
