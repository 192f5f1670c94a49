#pragma once

#include "platform/values/record.h"
#include "tariff/taric/measures/duty_expression.h"
#include "tariff/taric/tables.h"

namespace vestar {

/// One line of a measure's conditions. What the XML does not give is empty.
struct MeasureCondition {
    QString conditionCode;
    QString sequenceNumber; ///< of the line within its condition code
    QString certificateTypeCode;
    QString certificateCode;
    QString actionCode;
    MeasureComponents components;

    /// The document code, "N954"; empty when the line asks for none.
    QString certificate() const { return certificateTypeCode + certificateCode; }
};

/// Reads a `measureConditions` document; an empty text has no lines. Throws ParseError when it is not well-formed.
QList<MeasureCondition> getMeaCond(const QString& xml);

/// A row of `taric_mea` with its two stored texts read.
struct Measure {
    Record row;
    QString serie; ///< of its type; empty for a type that `taric_mea_typ` lacks
    MeasureComponents comp;
    QList<MeasureCondition> cond;

    QString type() const { return row[taric_mea.meatype].trimmed(); }
    QString area() const { return row[taric_mea.geoarea].trimmed(); }
    QString exclusions() const { return row[taric_mea.exgeoarea].trimmed(); }
    /// Type and code, "C999"; empty when it has none.
    QString additionalCode() const { return row[taric_mea.addcodtyp] + row[taric_mea.addcod]; }
};

enum class GoodsFlow { Both, Import, Export };

/// What is empty narrows nothing, but without both `gdNomeCode` and `meaCode` nothing is found.
struct MeasureQuery {
    QString gdNomeCode;
    QString ctyOrigCode; ///< for exports, the destination
    GoodsFlow flow = GoodsFlow::Both;
    QString meaCode; ///< the measure type
    QString addCodTyp;
    QString addCod;
    bool withExcluded = false; ///< also the measures whose area leaves the country out
};

/// The measures of the code and of its chapter, heading and subheadings, those of one area together. A country that is
/// in no group gets its own measures and those of every group. Throws Error when a read fails.
QList<Measure> getMeasures(TaricReader& tables, const MeasureQuery& query);

/// The items with equal keys brought together: the groups in the order of their first items.
template <class T, class KeyOf>
QList<QList<T>> groupedInOrder(const QList<T>& items, KeyOf keyOf) {
    QList<QList<T>> groups;
    QHash<QString, qsizetype> places;
    for (const T& item : items) {
        const QString key = std::invoke(keyOf, item);
        if (!places.contains(key)) {
            places.insert(key, groups.size());
            groups.emplace_back();
        }
        groups[places[key]] << item;
    }
    return groups;
}

/// Those of one area with the same exclusions are a group.
QList<QList<Measure>> groupedByArea(const QList<Measure>& measures);

} // namespace vestar
