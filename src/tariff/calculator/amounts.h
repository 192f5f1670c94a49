#pragma once

#include "platform/values/record.h"
#include "tariff/calculator/item_string.h"

#include <array>

namespace vestar {

/// One duty or tax. Its code is "" when it does not apply.
struct Charge {
    QString code;
    Decimal base;
    Decimal rate;
    Decimal amount;
};

/// How the amount of one calculation row comes about. An excise by the value scale, and the sums that hold it, are
/// rounded only where they are stored.
struct Breakdown {
    enum class Kind {
        None, ///< the rates hold neither a flat rate nor a duty
        FlatRate,
        Tariff,
        Minimum ///< that of sensitive goods was taken
    };

    Kind kind = Kind::None;
    Charge duty; ///< or the flat rate
    std::array<Charge, 2> levies;
    Charge excise;
    Decimal roadFees;
    Charge vat;
    Charge minimum;
    Decimal sensitiveQuantity;
    Decimal byTariff;
    Decimal toCover;
};

struct CalculationInput {
    QString tariffNumber;
    Decimal value; ///< in national currency
    Decimal euroRate;
    ItemString bases;
    ItemString rates;

    /// From a row of `gditemguaamtcalc`.
    static CalculationInput of(const Record& row);
};

/// Reads nothing but its input.
Breakdown calcGDav2(const CalculationInput& input);
/// Whether the rates hold the normal part of a duty, without which the tariff's amounts are not calculated.
bool holdsDuty(const ItemString& rates);

/// The excise of the progressive scale for cars, motorcycles and aircraft of this value.
Decimal trosProm(Decimal value);

/// The subheadings whose excise goes by that scale.
const QStringList& aircraftNumbers();
/// For the excise type, the rate item "TRT".
bool isUsedVehicle(const QString& exciseType);

} // namespace vestar
