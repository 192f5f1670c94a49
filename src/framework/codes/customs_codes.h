#pragma once

#include <QString>

namespace vestar {

// Codes are taken trimmed and in any letter case. A code without a counterpart gives "".

bool isEuCty(const QString& country);
/// The EFTA and the European Union.
bool isEftaCty(const QString& country);
/// The common transit area, which includes both.
bool isNctsCty(const QString& country);

/// A national unit of measurement as TARIC names it: "22" gives "KGM".
QString cn2TaricMea(const QString& nationalUnit);
QString taric2CnMea(const QString& taricUnit);
/// A national duty code as TARIC names it: "10" gives "A00".
QString cn2TaricDuty(const QString& nationalDuty);

/// The continuation form, from 1, on which an item beyond the first form's stands.
int numOfForms(int item, int itemsOnFirstForm, int itemsOnOtherForms);

} // namespace vestar
