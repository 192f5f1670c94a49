/*
 * Holds the program's one TARIC service and answers its questions. Measures and nomenclature lines
 * are read through the caching reader m_tables, while the certificate list and the full
 * nomenclature are loaded at their first use and kept in the object. Starting the service again
 * replaces the object and so drops all of that.
 */
#include "tariff/taric/service/taric_service.h"

#include "framework/caches/local_tables.h"
#include "platform/environment/resources.h"
#include "platform/files/delimited.h"
#include "platform/files/files.h"
#include "platform/sql/select.h"
#include "tariff/taric/measures/preferences.h"

#include <QFile>

namespace vestar {
namespace {

std::unique_ptr<TaricService> theService;

// A file of this name in the current directory takes precedence over the one among the resources.
QSet<QString> readCertificates() {
    const QString name = "free_taric_mea_cert.csv";
    const QString path = QFile::exists(name) ? name : resourcePath("taric/" + name);
    QSet<QString> codes;
    for (const Record& row : rowsFromDelimited(decodeText(readFile(path)), {{"cert", ColumnType::Text, 4}}, u',', name))
        codes << row.at("cert").text();
    return codes;
}

} // namespace

bool TaricService::isValidCommodCode(const QString& given) {
    const QString code = given.trimmed();
    const auto showsCode = [&](const Record& line) {
        const QString shown = line[taric_nom.plcode].trimmed();
        return code.size() == 8 ? shown.startsWith(code) : shown == code;
    };
    // Lines are stored under ten digits, so a shorter code is padded for the query and then
    // compared with the code as shown. "0101" looks up "0101000000" and needs a line that shows
    // "0101"; "01012100" also accepts one that shows "0101210000".
    return !code.isEmpty() &&
           std::ranges::any_of(m_tables.rows(taric_nom, equals(taric_nom.gdnomecode, code.leftJustified(10, u'0'))),
                               showsCode);
}

QList<Measure> TaricService::getApplyAbleTariffMeasures(const QString& code, const QString& country,
                                                        const QString& preference, GoodsFlow flow) {
    QList<Measure> measures = getMeasures(m_tables, {code, country, flow});
    measures.removeIf([&](const Measure& measure) { return !countsUnderPreference(measure, preference, {country}); });
    return measures;
}

bool TaricService::hasApplyAbleImportTariffMeasure(const QString& code, const QString& country,
                                                   const QString& preference) {
    return !getApplyAbleTariffMeasures(code, country, preference, GoodsFlow::Import).isEmpty();
}

QList<ControlGroup> TaricService::getControlMeasureCheckResult(const ControlledItem& item) {
    return checkControlMeasures(m_tables, item);
}

QString TaricService::getTarTxt(const QString& given) {
    const QString code = given.trimmed();
    if (code.size() != taric_nom.gdnomecode.width)
        return {};
    // The ancestors of a code lie within its heading: for "0101210000" the lines from "0101000000"
    // to "0101999999" are read.
    const QString heading = code.left(4);
    QList<Record> lines = m_tables.rows(
        taric_nom, between(taric_nom.gdnomecode, QString(heading + "000000"), QString(heading + "999999")));
    // Descending order turns the search for parents into a walk forward, and puts the line with
    // the highest suffix first among those that share a code, so the search below finds that one.
    std::ranges::stable_sort(lines, std::greater(), [](const Record& line) {
        return std::pair(line[taric_nom.gdnomecode], line[taric_nom.pls]);
    });

    auto line = std::ranges::find(lines, code, [](const Record& row) { return row[taric_nom.gdnomecode]; });
    if (line == lines.end())
        return {};
    QStringList texts{(*line)[taric_nom.hrtxt].trimmed()};
    qint64 level = (*line)[taric_nom.noi];
    // A line is a parent when its indent is smaller than the smallest met so far. From indent 3,
    // the indents 3, 2, 2, 1, 0 add the first 2, the 1 and the 0; siblings are passed over.
    // Prepending leaves the heading first.
    while (++line != lines.end()) {
        const qint64 indent = (*line)[taric_nom.noi];
        if (indent == 0 || indent < level) {
            texts.prepend((*line)[taric_nom.hrtxt].trimmed());
            level = indent;
        }
        if (indent == 0)
            break;
    }
    return texts.join(u'\r');
}

bool TaricService::isTaricCert(const QString& documentCode) {
    if (!m_certificates) {
        // Empty first: a list that cannot be read is reported once, and then counts as listing nothing.
        m_certificates.emplace();
        m_certificates = readCertificates();
    }
    return m_certificates->contains(documentCode);
}

MeasureNodes TaricService::showMeasure(const MeasureQuery& query, const QString& preference) {
    return measureTreeBySeries(m_tables, query, preference);
}

// A failed read leaves the member empty, so the next call tries again, unlike isTaricCert().
QList<QList<Value>> TaricService::nomenclature() {
    if (!m_nomenclature)
        m_nomenclature = readNomenclature();
    return *m_nomenclature;
}

QList<QList<Value>> readNomenclature() {
    const auto copy = openLocalTable(taric_nom.layoutName());
    return select(taric_nom).orderBy(taric_nom.gdnomecode).orderBy(taric_nom.pls).run(*copy).rows;
}

// Ask for the pointer at each use: stopping or restarting the service destroys the object it
// points to.
TaricService* taricService() {
    return theService.get();
}

void startTaricService() {
    theService = std::make_unique<TaricService>();
}

void stopTaricService() {
    theService.reset();
}

} // namespace vestar
