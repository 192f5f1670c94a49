/*
 * Collects codes in three text fields, as the operator picks measures and their condition lines.
 * The fields' text is the only store: a pick reads it into a list, changes the list and writes it
 * back. showAdditionalCodes() and copyTo() keep the place of each code, first or second, whereas
 * codesIn() drops empty places.
 */
#include "tariff/taric/browser/code_panel.h"

namespace vestar {
namespace {

QStringList codesIn(const Field& field) {
    QStringList codes;
    for (const QString& part : field.value().text().split(u';')) {
        if (!part.trimmed().isEmpty())
            codes << part.trimmed();
    }
    return codes;
}

/// An empty first place stays empty.
std::array<QString, 2> firstTwoIn(const Field& field) {
    const QStringList parts = field.value().text().split(u';');
    return {parts.value(0).trimmed(), parts.value(1).trimmed()};
}

QString terminated(const QStringList& codes) {
    return codes.isEmpty() ? QString() : QString(codes.join(u';') + u';');
}

} // namespace

TaricCodePanel::TaricCodePanel() : Container("cntcond") {
    setContent(Form{Row{"Dodatne oznake:", m_eu, m_hr, m_certificates}});
}

void TaricCodePanel::showAdditionalCodes(const Record& codes) {
    // An empty first code still leaves its separator: with EU1 empty and EU2 "B" the text is ";B",
    // which firstTwoIn() splits back into "" and "B".
    const auto pair = [&](const char* first, const char* second) -> QString {
        return codes.value(first).text().trimmed() + u';' + codes.value(second).text().trimmed();
    };
    m_eu.assign(pair("EU1", "EU2"));
    m_hr.assign(pair("HR1", "HR2"));
}

void TaricCodePanel::showCertificates(const QStringList& codes) {
    m_certificates.assign(terminated(codes));
}

void TaricCodePanel::copyTo(TaricData& data) const {
    data.euCodes = firstTwoIn(m_eu);
    data.hrCodes = firstTwoIn(m_hr);
    data.prodDocCert = codesIn(m_certificates);
}

void TaricCodePanel::takeAdditionalCode(const Measure& measure) {
    const QString code = measure.additionalCode();
    if (code.startsWith(u'T') || code.startsWith(u'V')) {
        QStringList others = codesIn(m_hr);
        // The field keeps one code of each letter. With "T001;V002;" held, V003 drops V002 and
        // gives "V003;T001;". front() needs a non-empty string, which codesIn() guarantees.
        others.removeIf([&](const QString& other) { return other.front() == code.front(); });
        m_hr.assign(terminated(others.isEmpty() ? QStringList{code} : QStringList{code, others.last()}));
    } else if (const QStringList held = codesIn(m_eu); !code.isEmpty() && !held.contains(code)) {
        // Only the first code held survives: with "A;B" held, a new C gives "C;A".
        m_eu.assign(QString(code + u';' + held.value(0)));
    }
}

void TaricCodePanel::takeCertificate(const Measure& measure, const MeasureCondition& line) {
    static const QStringList metByDocuments{"A", "B", "C", "E", "H", "Q", "Y", "Z"};
    if (!metByDocuments.contains(line.conditionCode))
        return;
    QStringList codes = codesIn(m_certificates);
    // Condition Z asks for several documents at once.
    if (line.conditionCode != "Z" || line.certificate().isEmpty()) {
        // The clicked line's own certificate goes too, and comes back at the end of the list
        // below. A line without a certificate therefore only clears those of its condition.
        for (const MeasureCondition& other : measure.cond) {
            if (other.conditionCode == line.conditionCode)
                codes.removeOne(other.certificate());
        }
    }
    if (!line.certificate().isEmpty() && !codes.contains(line.certificate()))
        codes << line.certificate();
    showCertificates(codes);
}

} // namespace vestar
