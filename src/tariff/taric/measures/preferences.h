#pragma once

#include <QStringList>

namespace vestar {

struct Measure;

/// Whether the measure type is one that only some preferences select.
bool isPreferentialType(const QString& measureType);

/// The measure is in force for an item of this preference, whatever its area: there is no preference, the type is not
/// preferential, or the preference selects it.
bool appliesUnderPreference(const QString& measureType, const QString& preference);

/// The preference selects the measure's type, and for two of them also its area: "200" needs a group of the general
/// scheme of preferences, and "300" one of `agreementAreas`.
bool countsUnderPreference(const Measure& measure, const QString& preference, const QStringList& agreementAreas);

} // namespace vestar
