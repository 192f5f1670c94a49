/*
 * Checks a goods item against the control measures for its code, country and flow. Measures are
 * read, thinned out by preference and gathered into groups of alternatives, and each is tested on
 * its additional code before its conditions. One passing measure satisfies a group, but a measure
 * needs all its condition codes to pass.
 */
#include "tariff/taric/service/control_check.h"

#include "tariff/taric/measures/preferences.h"
#include "tariff/taric/measures/reader.h"

namespace vestar {
namespace {

bool takesPart(const Measure& measure, const QString& preference) {
    return measure.type() != "277" && measure.type() != "278" && appliesUnderPreference(measure.type(), preference);
}

// Measures with the same key are alternatives: two types of series P share "P", while a type of
// another series is a group of its own.
QString groupKey(const Measure& measure) {
    return measure.serie == "Q" || measure.serie == "P" ? measure.serie : measure.type();
}

// Expects at least one line, all of one condition code, because the outcome takes its code from
// the first.
ConditionOutcome checkCondition(TaricReader& tables, const QList<MeasureCondition>& lines,
                                const QStringList& documents) {
    static const QStringList metByDocuments{"A", "B", "C", "H", "Q", "Y", "Z"};
    static const QStringList blockingActions{"04", "05", "06", "07", "08", "09", "14", "16"};

    ConditionOutcome outcome{lines.first().conditionCode};
    if (!metByDocuments.contains(outcome.conditionCode)) {
        outcome.chkDone = true;
        return outcome;
    }
    for (const MeasureCondition& line : lines) {
        const bool asksForDocument = !line.certificateTypeCode.isEmpty();
        if (asksForDocument && !documents.contains(line.certificate())) {
            outcome.missingCert += line.certificate() + u';';
            continue;
        }
        outcome.chkDone = true;
        outcome.passed = asksForDocument && !blockingActions.contains(line.actionCode);
        outcome.actionCode = line.actionCode;
        outcome.actionDesc = tables.describe(taric_mea_act, taric_mea_act.code, line.actionCode, taric_mea_act.hr_desc);
        outcome.sequenceNumber = line.sequenceNumber;
        break;
    }
    return outcome;
}

MeasureOutcome checkMeasure(TaricReader& tables, const Measure& measure, const ControlledItem& item) {
    MeasureOutcome outcome{measure.type(), measure.row[taric_mea.addcod]};
    if (!outcome.addCod.isEmpty() && !item.addCodes.contains(measure.additionalCode())) {
        outcome.chkDone = true;
        outcome.passed = false;
        outcome.missingCode = measure.additionalCode() + u';';
        return outcome;
    }
    for (const QList<MeasureCondition>& lines : groupedInOrder(measure.cond, &MeasureCondition::conditionCode))
        outcome.cond << checkCondition(tables, lines, item.cert);
    // True for an empty list too, so a measure without conditions passes.
    outcome.passed = std::ranges::all_of(outcome.cond, &ConditionOutcome::passed);
    return outcome;
}

} // namespace

QList<ControlGroup> checkControlMeasures(TaricReader& tables, const ControlledItem& item) {
    QList<Measure> measures = getMeasures(tables, {item.gdNomeCode, item.ctyOrigCode, item.flow});
    // Must come before the grouping: a measure left out here can neither open a group nor satisfy
    // one.
    measures.removeIf([&](const Measure& measure) { return !takesPart(measure, item.pref); });

    QList<ControlGroup> groups;
    for (const QList<Measure>& alternatives : groupedInOrder(measures, groupKey)) {
        groups << ControlGroup{groupKey(alternatives.first())};
        for (const Measure& measure : alternatives)
            groups.last().results << checkMeasure(tables, measure, item);
    }
    return groups;
}

} // namespace vestar
