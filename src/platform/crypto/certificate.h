#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct x509_st;

namespace vestar {

/// An X.509 certificate, read once: what a signature carries and what a connection presents.
class Certificate {
public:
    explicit Certificate(const x509_st* certificate);

    const QByteArray& toDer() const { return m_der; }
    QDateTime effectiveDate() const { return m_effective; }
    QDateTime expiryDate() const { return m_expiry; }
    /// The subject's common name, or else its organisation or its unit.
    QString subjectDisplayName() const { return m_subject; }

private:
    QByteArray m_der;
    QDateTime m_effective;
    QDateTime m_expiry;
    QString m_subject;
};

} // namespace vestar
