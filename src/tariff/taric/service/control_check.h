#pragma once

#include "tariff/taric/measures/measure.h"

namespace vestar {

/// A goods item, as far as control measures care.
struct ControlledItem {
    QString gdNomeCode;
    QString ctyOrigCode;
    QString pref = "100"; ///< with an empty one, the measures of every preference take part
    GoodsFlow flow = GoodsFlow::Import;
    QStringList cert;     ///< the codes of its documents
    QStringList addCodes; ///< its additional codes, with their types
};

/// The outcome of all the lines of one condition code.
struct ConditionOutcome {
    QString conditionCode;
    bool chkDone = false; ///< some line decided it
    bool passed = false;
    QString actionCode; ///< of the deciding line
    QString actionDesc;
    QString sequenceNumber;
    QString missingCert; ///< the documents that were asked for in vain, each followed by ";"
};

struct MeasureOutcome {
    QString meaType;
    QString addCod; ///< without its type
    bool passed = true;
    bool chkDone = false; ///< it failed on its additional code, and its conditions were not looked at
    QString missingCode;  ///< that code, followed by ";"
    QList<ConditionOutcome> cond;
};

/// Measures of which the item must satisfy one: those of a type, all excises ("Q") or all VAT ("P").
struct ControlGroup {
    QString key;
    QList<MeasureOutcome> results;

    bool isSatisfied() const { return std::ranges::any_of(results, &MeasureOutcome::passed); }
};

/// The groups in the order of their first measures. Throws Error when the measures cannot be read.
QList<ControlGroup> checkControlMeasures(TaricReader& tables, const ControlledItem& item);

} // namespace vestar
