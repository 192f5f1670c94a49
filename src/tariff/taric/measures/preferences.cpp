/*
 * Judges by one table whether a preference lets a measure apply. The keys are the preferential
 * types, the values the preferences that select them. The two tests part over a type that is not
 * in the table: `appliesUnderPreference` lets it pass, `countsUnderPreference` refuses it.
 */
#include "tariff/taric/measures/preferences.h"

#include "tariff/taric/measures/measure.h"

namespace vestar {
namespace {

const QHash<QString, QStringList>& preferencesByType() {
    static const QHash<QString, QStringList> table{
        {"103", {"100"}}, {"105", {"123"}}, {"106", {"400"}}, {"112", {"110"}}, {"115", {"115"}},
        {"119", {"119"}}, {"122", {"120"}}, {"123", {"123"}}, {"141", {"310"}}, {"142", {"200", "300"}},
        {"143", {"320"}}, {"144", {}},      {"145", {"340"}}, {"146", {"323"}}, {"147", {"420"}}};
    return table;
}

// An unlisted type has an empty list here, so nothing selects it. Type 144 is listed without
// preferences: preferential, yet never selected.
bool selects(const QString& preference, const QString& measureType) {
    return preferencesByType().value(measureType).contains(preference);
}

} // namespace

bool isPreferentialType(const QString& measureType) {
    return preferencesByType().contains(measureType);
}

bool appliesUnderPreference(const QString& measureType, const QString& preference) {
    return preference.isEmpty() || !isPreferentialType(measureType) || selects(preference, measureType);
}

bool countsUnderPreference(const Measure& measure, const QString& preference, const QStringList& agreementAreas) {
    static const QStringList generalScheme{"1030", "2005", "2020", "2027"};
    if (!selects(preference, measure.type()))
        return false;
    // Type 142 in area "2020" counts under "200", but under "300" only if `agreementAreas` names
    // that area.
    if (preference == "200")
        return generalScheme.contains(measure.area());
    return preference != "300" || agreementAreas.contains(measure.area());
}

} // namespace vestar
