/*
 * Works out the charges that a guarantee must cover for one goods item. A flat rate settles the
 * amount at once; otherwise duty comes first, because the excise scale runs on the value with
 * duty, and VAT comes last, because it is charged on everything before it. The minimum for
 * sensitive goods can then replace the total. Rates and bases are matched by item code, so a
 * quantity counts only when it is stored under the code of its rate.
 */
#include "tariff/calculator/amounts.h"

#include "tariff/calculator/calculation_row.h"

namespace vestar {
namespace {

Charge percentage(const QString& code, Decimal base, Decimal percent) {
    return {code, base, percent, (base * percent / 100).rounded(2)};
}

Charge perUnit(const QString& code, const CalculationInput& input, const QString& item) {
    const Decimal quantity = input.bases.number(item);
    const Decimal rate = input.rates.number(item);
    return {code, quantity, rate, (quantity * rate).rounded(2)};
}

// The rate is in euro per K units of the base. With a base of 250, K of 100, a rate of 176.8 and a
// euro rate of 7.5, that is 2.5 units and 3315.00. A euro rate of zero makes the levy zero.
Charge levy(const CalculationInput& input, const QString& prefix) {
    const Decimal units = (input.bases.number(prefix + 'R') / input.rates.number(prefix + 'K', 1)).rounded(2);
    const Decimal rate = input.rates.number(prefix + 'R');
    return {"16", units, rate, (units * rate * input.euroRate).rounded(2)};
}

struct DutyPart {
    Charge duty;
    std::array<Charge, 2> levies;

    DutyPart(const CalculationInput& input, const QString& prefix)
        : duty(percentage("10", input.value, input.rates.number(prefix + "C1R"))), levies{levy(input, prefix + "P1"),
                                                                                          levy(input, prefix + "P2")} {}

    Decimal total() const { return duty.amount + levies[0].amount + levies[1].amount; }
};

// Compares whole totals, not single charges, and returns the winning part complete, so that the
// duty and levies shown add up to the sum used. With a normal total of 500, a minimum of 650 wins,
// and so does a maximum of 400. The minimum is tested first.
DutyPart applicablePart(const CalculationInput& input) {
    const DutyPart normal(input, "NO"), least(input, "MN"), most(input, "MX");
    if (!least.total().isZero() && least.total() > normal.total())
        return least;
    // A zero total means that no limit is set; without this test it would undercut every positive
    // normal part.
    if (!most.total().isZero() && most.total() < normal.total())
        return most;
    return normal;
}

// The limits are exclusive: an "MR" vehicle with a base of 250 gets 1.5, one with 251 gets 2.
Decimal vehicleFactor(const CalculationInput& input) {
    const QString type = input.rates.text("TRT");
    if (!isUsedVehicle(type))
        return 1;
    return input.bases.number("TRT") > (type == "MR" ? 250 : 1600) ? 2_d : 1.5_d;
}

// Starts from the excise per unit and, for goods on the value scale, replaces only its amount;
// code, base and rate remain those of "TRI".
Charge calcGarTro(const CalculationInput& input, Decimal valueWithDuty) {
    Charge excise = perUnit(input.rates.text("TRS"), input, "TRI");
    const QString number = input.tariffNumber.trimmed();
    if (number.startsWith("8703") || number.startsWith("8711"))
        excise.amount = trosProm(valueWithDuty) * vehicleFactor(input);
    else if (aircraftNumbers().contains(number.left(8)))
        excise.amount = trosProm(valueWithDuty);
    return excise;
}

Breakdown byFlatRate(const CalculationInput& input) {
    const Charge flat = percentage("77", input.value, input.rates.number("UST"));
    return {.kind = Breakdown::Kind::FlatRate, .duty = flat, .toCover = flat.amount};
}

Breakdown byTariff(const CalculationInput& input) {
    const DutyPart part = applicablePart(input);
    Breakdown result{.kind = Breakdown::Kind::Tariff, .duty = part.duty, .levies = part.levies};
    result.excise = calcGarTro(input, input.value + part.total());
    // Both fees go into one sum, so their charges need no code.
    result.roadFees = perUnit({}, input, "NCI").amount + perUnit({}, input, "NAI").amount;

    const Decimal beforeVat = part.total() + result.excise.amount + result.roadFees;
    const Decimal vatRate = input.rates.number("PDV");
    result.vat = percentage(vatRate.isZero() ? "37" : "36", (input.value + beforeVat).rounded(), vatRate);
    // The value of the goods raises the VAT base but is not itself covered. Value 10000, duty 500,
    // excise 1000 and 25% VAT give a base of 11500, VAT of 2875 and 4375 to cover.
    result.toCover = result.byTariff = beforeVat + result.vat.amount;
    return result;
}

// Needs byTariff to be final. The minimum and the quantity are recorded even when they do not
// decide; only toCover and kind change, so the tariff amount stays available beside them.
void applyMinimum(Breakdown& result, const CalculationInput& input) {
    result.minimum = perUnit("MN", input, "OGI");
    result.sensitiveQuantity = input.bases.number("OKI");
    // "OKI" among the bases is the quantity carried, among the rates the threshold, which must be
    // exceeded and not just reached.
    const bool applies = result.sensitiveQuantity > input.rates.number("OKI") || result.byTariff.isZero();
    if (applies && result.minimum.amount > result.byTariff) {
        result.kind = Breakdown::Kind::Minimum;
        result.toCover = result.minimum.amount;
    }
}

} // namespace

CalculationInput CalculationInput::of(const Record& row) {
    const GuaAmtCalc& line = gditemguaamtcalc;
    // The order must follow the fields of CalculationInput. Bases and rates have the same type, so
    // swapping them would still compile.
    return {row[line.tar_br], row[line.fakvrido], row[line.tecajeur], ItemString(row[line.osn]),
            ItemString(row[line.stopa])};
}

Breakdown calcGDav2(const CalculationInput& input) {
    const ItemString& rates = input.rates;
    if (rates.has("UST"))
        return byFlatRate(input);
    if (!holdsDuty(rates))
        return {};
    Breakdown result = byTariff(input);
    // The bases of an earlier tariff number stay in the row, and count only while the goods are sensitive.
    if (rates.has("OKI") && rates.has("OGI"))
        applyMinimum(result, input);
    return result;
}

bool holdsDuty(const ItemString& rates) {
    return rates.has("NOC1R") || rates.has("NOP1R") || rates.has("NOP2R");
}

// Each band of 50000 is charged at its own percentage, 13 for the first and 5 more for each next
// one, up to 63 for all above 500000. A value of 120000 gives 6500 + 9000 + 4600 = 20100. A value
// of exactly 50000 stays in the first band.
Decimal trosProm(Decimal value) {
    constexpr int bandWidth = 50000, firstPercent = 13, percentStep = 5, lastPercent = 63;
    Decimal amount;
    int percent = firstPercent;
    for (; value > bandWidth && percent < lastPercent; value -= bandWidth, percent += percentStep)
        amount += bandWidth * percent / 100;
    return amount + value * percent / 100;
}

const QStringList& aircraftNumbers() {
    static const QStringList numbers{"88010010", "88010090", "88021100", "88021200", "88022000",
                                     "88023000", "88024000", "88026010", "88026090"};
    return numbers;
}

// Decides both whether the volume is asked for and whether vehicleFactor uses it, so the two stay
// in step.
bool isUsedVehicle(const QString& exciseType) {
    return exciseType == "AR" || exciseType == "MR";
}

} // namespace vestar
