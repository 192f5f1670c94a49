#pragma once

#include "tariff/taric/duties/duty_calculator.h"
#include "tariff/taric/measures/measure.h"

namespace vestar {

/// In the order of calculation: each is levied on those before it.
enum class ImportTax { Duty, Excise, Vat };

/// False when the item's procedure, or its national procedure, relieves it of the tax.
bool isLevied(ImportTax tax, const DutyItem& item);

/// Whether the tax is calculated from this measure.
bool selectsMeasure(ImportTax tax, const Measure& measure, const DutyItem& item);

/// True also for a measure without an additional code.
bool declaresCodeOf(const Measure& measure, const DutyItem& item);

/// What the measure charges, given the item's additional codes and certificates: its own components, those of the first
/// condition that is met, or none. Nothing when no condition is met and one of them turns on what the item does not
/// tell, such as a price: whether it charges is not known.
std::optional<MeasureComponents> chargedComponents(const Measure& measure, const DutyItem& item);

/// The first condition code of the measure that no document can meet; "" when there is none.
QString undecidedCondition(const Measure& measure);

/// The national tax type; "" for a measure type that has none.
QString getTaxType(const QString& measureType);

/// What the component's rate is applied to. `earlier` are the rows of the taxes before this one.
Decimal getTaxBase(ImportTax tax, const MeasureComponent& component, const DutyItem& item,
                   const QList<TaxRow>& earlier);

/// The rows of one measure.
struct DutySet {
    QList<TaxRow> norm;
    QList<TaxRow> min;
    QList<TaxRow> max;

    /// The minimum when it is more than the normal rows, else the maximum when it is less, else the normal rows.
    const QList<TaxRow>& getMinDty() const;
};

} // namespace vestar
