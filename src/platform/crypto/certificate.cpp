/*
 * Reads an X.509 certificate into plain Qt values when it is constructed: its DER bytes, its
 * validity dates and a display name. The object keeps no pointer to the OpenSSL certificate, so it
 * does not depend on how long that one lives.
 */
#include "platform/crypto/certificate.h"

#include "platform/crypto/openssl_library.h"

namespace vestar {
namespace {

// `tm` counts years from 1900 and months from 0, so `tm_year` 125 with `tm_mon` 0 becomes January
// 2025. A missing or unreadable time gives an invalid date.
QDateTime dateOf(const ASN1_TIME* time) {
    tm parts{};
    if (!time || openssl().ASN1_TIME_to_tm(time, &parts) != 1)
        return {};
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
}

QString subjectOf(const X509* certificate) {
    const OpensslFunctions& ssl = openssl();
    const X509_NAME* subject = ssl.X509_get_subject_name(certificate);
    // A part that the subject lacks has a negative index and so no entry, and the next part is
    // tried.
    for (const int part : {NID_commonName, NID_organizationName, NID_organizationalUnitName}) {
        const X509_NAME_ENTRY* entry =
            ssl.X509_NAME_get_entry(subject, ssl.X509_NAME_get_index_by_NID(subject, part, -1));
        unsigned char* text = nullptr;
        if (!entry || ssl.ASN1_STRING_to_UTF8(&text, ssl.X509_NAME_ENTRY_get_data(entry)) < 0)
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(text));
        // `ASN1_STRING_to_UTF8` allocated the text, and `name` already holds a copy.
        ssl.CRYPTO_free(text, OPENSSL_FILE, OPENSSL_LINE);
        return name;
    }
    return {};
}

} // namespace

Certificate::Certificate(const X509* certificate)
    : m_der(std::max(openssl().i2d_X509(certificate, nullptr), 0), '\0'),
      m_effective(dateOf(openssl().X509_get0_notBefore(certificate))),
      m_expiry(dateOf(openssl().X509_get0_notAfter(certificate))), m_subject(subjectOf(certificate)) {
    // The first `i2d_X509` call, without a buffer, only gave the length for `m_der`. This one
    // writes the bytes and moves `end` past them, hence the separate pointer.
    auto* end = reinterpret_cast<unsigned char*>(m_der.data());
    openssl().i2d_X509(certificate, &end);
}

} // namespace vestar
