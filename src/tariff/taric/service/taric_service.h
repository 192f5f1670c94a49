#pragma once

#include "tariff/taric/measures/measure_tree.h"
#include "tariff/taric/measures/reader.h"
#include "tariff/taric/service/control_check.h"

namespace vestar {

/// Answers what validators and screens ask about TARIC. It reads the work area once for each question and never again,
/// so new rows are seen after the next start. A read that fails throws Error.
///
///     if (TaricService* taric = taricService(); taric && !taric->isValidCommodCode(code)) ...
class TaricService {
public:
    /// The nomenclature shows exactly this number; for eight digits, also a longer one that only adds zeros.
    bool isValidCommodCode(const QString& code);
    /// The tables do not say which codes may be declared, so every one may.
    bool isDeclarableCommodCode(const QString&) const { return true; }

    /// The duty measures that back the preference. None for an empty preference.
    QList<Measure> getApplyAbleTariffMeasures(const QString& code, const QString& country, const QString& preference,
                                              GoodsFlow flow);
    bool hasApplyAbleImportTariffMeasure(const QString& code, const QString& country, const QString& preference);
    QList<ControlGroup> getControlMeasureCheckResult(const ControlledItem& item);

    /// The lines from the heading down to the ten-digit code, joined by carriage returns; "" for an unknown code.
    QString getTarTxt(const QString& code);
    /// Whether `free_taric_mea_cert.csv` lists the document. If that cannot be read, the first call throws and the
    /// later ones answer false.
    bool isTaricCert(const QString& documentCode);
    MeasureNodes showMeasure(const MeasureQuery& query, const QString& preference);
    /// What readNomenclature() gave at the first call, shared from then on: the copy is renewed only at start-up.
    QList<QList<Value>> nomenclature();

private:
    CachedTaricReader m_tables;
    std::optional<QList<QList<Value>>> m_nomenclature;
    std::optional<QSet<QString>> m_certificates;
};

/// The lines of the workstation's copy of `taric_nom` in their order, as Cursor::load() takes them. Throws Error.
QList<QList<Value>> readNomenclature();

/// The program's one service; null before start-up has made it.
TaricService* taricService();
/// Makes it anew, knowing nothing.
void startTaricService();
void stopTaricService();

} // namespace vestar
