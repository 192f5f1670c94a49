#include "platform/crypto/certificate.h"

#include <openssl/asn1.h>
#include <openssl/x509.h>

namespace vestar {
namespace {

QDateTime dateOf(const ASN1_TIME* time) {
    tm parts{};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1)
        return {};
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
}

QString subjectOf(const X509* certificate) {
    const X509_NAME* subject = X509_get_subject_name(certificate);
    for (const int part : {NID_commonName, NID_organizationName, NID_organizationalUnitName}) {
        const X509_NAME_ENTRY* entry = X509_NAME_get_entry(subject, X509_NAME_get_index_by_NID(subject, part, -1));
        unsigned char* text = nullptr;
        if (!entry || ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(entry)) < 0)
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(text));
        OPENSSL_free(text);
        return name;
    }
    return {};
}

} // namespace

Certificate::Certificate(const X509* certificate)
    : m_der(std::max(i2d_X509(certificate, nullptr), 0), '\0'), m_effective(dateOf(X509_get0_notBefore(certificate))),
      m_expiry(dateOf(X509_get0_notAfter(certificate))), m_subject(subjectOf(certificate)) {
    auto* end = reinterpret_cast<unsigned char*>(m_der.data());
    i2d_X509(certificate, &end);
}

} // namespace vestar
