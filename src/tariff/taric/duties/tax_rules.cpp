/*
 * Decides, for one import item, which taxes are due, which measures each is calculated from, what
 * a measure charges and what its rate is applied to. The functions share no state; they work on
 * the item, the measure and the rows they are given. The base of excise and VAT takes in rows
 * calculated before, so the taxes have to be worked out in the order duty, excise, VAT, with the
 * earlier rows handed on. `DutySet` settles which rows of one measure count once its normal,
 * minimum and maximum rows are known.
 */
#include "tariff/taric/duties/tax_rules.h"

#include "tariff/taric/measures/preferences.h"

namespace vestar {
namespace {

using enum ImportTax;

// One match in either list is enough, but only for the taxes named in the row: procedure "42"
// lifts excise and VAT and leaves the duty.
struct Relief {
    QStringList procedures;
    QStringList nationalProcedures;
    QList<ImportTax> taxes;
};

/// The conditions that the calculation can judge: those that a document meets.
bool isMetByDocuments(const QString& conditionCode) {
    static const QStringList codes{"A", "B", "C", "H", "Q"};
    return codes.contains(conditionCode);
}

bool isAgricultural(const QString& measureType) {
    return measureType == "672" || measureType == "673" || measureType == "674";
}

// Without `taxTypes` every row counts; with it, only the rows of the listed types.
Decimal sumOfRows(const QList<TaxRow>& rows, const std::optional<QStringList>& taxTypes = {}) {
    Decimal sum;
    for (const TaxRow& row : rows) {
        if (!taxTypes || taxTypes->contains(row.taxType))
            sum += row.taxAmount;
    }
    return sum;
}

Decimal valueBase(ImportTax tax, const DutyItem& item, const QList<TaxRow>& earlier) {
    static const QStringList duties{"A00", "A10", "A20", "A30", "A35", "A40", "A45"};
    static const QStringList excises{"10T", "20T", "30T", "40T", "50T", "60T", "70T"};
    if (tax == Duty)
        return item.customsValue;
    // With a customs value of 1000, expenses of 50, an A00 row of 100 and a 10T row of 30, excise
    // is levied on 1150 and VAT on 1180. Rows of a type in neither list, such as B00, add nothing.
    return item.customsValue + item.additionalVatExpenses + sumOfRows(earlier, tax == Vat ? duties + excises : duties);
}

// A unit that is not listed gives 0, the same as a quantity of zero.
Decimal quantityIn(const QList<UnitQuantity>& quantities, const QString& unit) {
    const auto found =
        std::ranges::find(quantities, unit, [](const UnitQuantity& entry) { return entry.unit.trimmed(); });
    return found == quantities.end() ? Decimal() : found->amount;
}

} // namespace

bool isLevied(ImportTax tax, const DutyItem& item) {
    static const Relief reliefs[] = {
        {{"51", "53", "54", "68", "71", "76", "77", "78", "91", "92"},
         {"6P3", "6P4", "6P5", "B01", "B02", "B03"},
         {Duty, Excise, Vat}},
        {{"42", "45", "63"}, {}, {Excise, Vat}},
        {{"61"}, {"6P1", "6P2", "6P6", "6P7", "A01", "A02", "A03", "A04", "A05"}, {Vat}},
        {{}, {"A08"}, {Duty, Vat}},
        {{}, {"F01", "F02", "F03"}, {Duty}},
    };
    const QString national = item.natProcCode.trimmed();
    // A national code that begins with C lifts every tax, whatever the procedure. Otherwise only
    // the first two characters of the procedure are compared, so "4200" is found as "42".
    return !national.startsWith(u'C') && std::ranges::none_of(reliefs, [&](const Relief& relief) {
        return relief.taxes.contains(tax) &&
               (relief.procedures.contains(item.euProcCode.left(2)) || relief.nationalProcedures.contains(national));
    });
}

bool selectsMeasure(ImportTax tax, const Measure& measure, const DutyItem& item) {
    if (tax != Duty)
        return measure.serie == (tax == Excise ? "Q" : "P");
    if (measure.serie == "D" || isAgricultural(measure.type()))
        return true;
    // Series C depends on the preference; series D and the agricultural types above do not. For
    // preference "300" the item's own country or area "2012" will do.
    return measure.serie == "C" && countsUnderPreference(measure, item.preference, {item.countryRegion, "2012"});
}

bool declaresCodeOf(const Measure& measure, const DutyItem& item) {
    return measure.additionalCode().isEmpty() || item.additionalCodes.contains(measure.additionalCode());
}

std::optional<MeasureComponents> chargedComponents(const Measure& measure, const DutyItem& item) {
    static const QStringList chargingActions{"", "01", "27"};
    if (!declaresCodeOf(measure, item))
        return MeasureComponents();
    if (measure.row[taric_mea.meacond].trimmed().isEmpty())
        return measure.comp;

    // The first met line in stored order decides, so the order of `cond` must be kept. A line that
    // names no certificate is met by every item and serves as the fallback for the lines before
    // it.
    const auto met = std::ranges::find_if(measure.cond, [&](const MeasureCondition& line) {
        return isMetByDocuments(line.conditionCode) &&
               (line.certificateCode.isEmpty() || item.certificates.contains(line.certificate()));
    });
    if (met == measure.cond.end())
        return undecidedCondition(measure).isEmpty() ? std::optional(MeasureComponents()) : std::nullopt;
    // Another action on the met line means no charge, even if a later line would charge.
    if (!chargingActions.contains(met->actionCode))
        return MeasureComponents();
    // Components on the line replace those of the measure; they are not added to them.
    return met->components.isEmpty() ? measure.comp : met->components;
}

QString undecidedCondition(const Measure& measure) {
    const auto undecided = std::ranges::find_if(
        measure.cond, [](const MeasureCondition& line) { return !isMetByDocuments(line.conditionCode); });
    return undecided == measure.cond.end() ? QString() : undecided->conditionCode;
}

QString getTaxType(const QString& measureType) {
    static const QHash<QString, QString> others{{"552", "A30"}, {"554", "A40"}, {"KAV", "10T"},
                                                {"BAL", "20T"}, {"PIV", "30T"}, {"DUH", "40T"},
                                                {"MIN", "50T"}, {"ALK", "60T"}, {"305", "B00"}};
    // No preference selects type 144.
    const bool isCustomsDuty = isAgricultural(measureType) || (isPreferentialType(measureType) && measureType != "144");
    // "143" gives "A00", "305" gives "B00", and "144" gives an empty text because `others` does
    // not hold it either.
    return isCustomsDuty ? "A00" : others.value(measureType);
}

Decimal getTaxBase(ImportTax tax, const MeasureComponent& component, const DutyItem& item,
                   const QList<TaxRow>& earlier) {
    // VAT keeps to the value even when its component names a unit.
    if (tax == Vat || component.meaUntCode.isEmpty())
        return valueBase(tax, item, earlier);
    // The rate is per hundred: a net mass of 250 gives a base of 2.5.
    if (component.meaUntCode == "DTN")
        return (component.meaUntQlfCode == "G" ? item.grossMass : item.netMass) / 100;
    const QString unit = component.meaUntCode + component.meaUntQlfCode;
    const Decimal asked = quantityIn(item.supplementaryUnits2, unit);
    // A zero in `supplementaryUnits2` falls back to the other list; a unit found in neither gives
    // a base of 0.
    return asked.isZero() ? quantityIn(item.supplementaryUnits, unit) : asked;
}

// The result refers to a member, so the set must outlive it.
const QList<TaxRow>& DutySet::getMinDty() const {
    const Decimal normal = sumOfRows(norm);
    // With normal rows of 100, a minimum of 120 wins; with a minimum of 80 and a maximum of 90,
    // the maximum does. Empty lists are ruled out first, since an empty maximum sums to 0 and
    // would undercut any positive duty.
    if (!min.isEmpty() && sumOfRows(min) > normal)
        return min;
    return !max.isEmpty() && sumOfRows(max) < normal ? max : norm;
}

} // namespace vestar
