/*
 * Classifies countries and translates national customs codes to TARIC through fixed tables, and
 * works out on which continuation form an item stands. The country groups nest: each wider test
 * adds its own codes and asks the narrower one for the rest.
 */
#include "framework/codes/customs_codes.h"

#include "platform/diagnostics/error.h"

#include <QMap>

namespace vestar {

namespace {

QString normalised(const QString& code) {
    return code.trimmed().toUpper();
}

// Compares whole codes, so "A" does not match "AT". Lists must be in upper case with single
// spaces, as a double space would make an empty code match.
bool isAmong(const QString& code, const char* list) {
    return QString(list).split(u' ').contains(normalised(code));
}

const QMap<QString, QString>& units() {
    // Each TARIC unit appears once, which lets `taric2CnMea` search backwards by value; with a
    // unit listed twice it would return the lowest national code.
    static const QMap<QString, QString> byNationalCode = {
        {"11", "NAR"}, {"21", "GRM"}, {"22", "KGM"}, {"24", "TNE"}, {"26", "MTR"}, {"27", "MTK"},
        {"28", "MTQ"}, {"33", "LTR"}, {"34", "HLT"}, {"37", "LPA"}, {"45", "NPR"}, {"66", "MWH"},
    };
    return byNationalCode;
}

// Several national codes share one TARIC code, but none stands in two rows, so the order of rows
// does not matter. Leading zeros count: "01" is found, "1" is not.
constexpr std::pair<const char*, const char*> duties[] = {
    {"A00", "10 11 13 16 17 76 77 78 79"},
    {"B00", "36 37 39 48"},
    {"10T", "25 55"},
    {"20T", "23"},
    {"30T", "24"},
    {"40T", "26 27 28 29 30 31 32"},
    {"50T", "01 02 03 04 05 06 07 08 09"},
    {"60T", "22 33 34"},
    {"70T", "80 81"},
    {"90T", "38"},
};

} // namespace

bool isEuCty(const QString& country) {
    return isAmong(country,
                   "AT BE BG CY CZ DE DK EE ES FI FR HR HU IE IT LT LU LV MT NL PL PT RO SE SI SK EL GR GB UK");
}

bool isEftaCty(const QString& country) {
    return isAmong(country, "IS NO CH LI") || isEuCty(country);
}

bool isNctsCty(const QString& country) {
    return isAmong(country, "AD MK SM TR XS") || isEftaCty(country);
}

QString cn2TaricMea(const QString& nationalUnit) {
    return units().value(normalised(nationalUnit));
}

QString taric2CnMea(const QString& taricUnit) {
    return units().key(normalised(taricUnit));
}

QString cn2TaricDuty(const QString& nationalDuty) {
    for (const auto& [taric, national] : duties)
        if (isAmong(nationalDuty, national))
            return taric;
    return {};
}

int numOfForms(int item, int itemsOnFirstForm, int itemsOnOtherForms) {
    if (itemsOnOtherForms <= 0)
        throw Error("Dodatni obrazac mora primiti barem jednu stavku.");
    // With 1 item on the first form and 3 on the others, item 4 gives (4-1-1)/3+1 = 1 and item 5
    // gives 3/3+1 = 2. The check above keeps the divisor from being zero.
    return (item - itemsOnFirstForm - 1) / itemsOnOtherForms + 1;
}

} // namespace vestar
