/*
 * Feeds hand-built goods to the duty calculator and compares the tax rows and error texts that
 * come back. The fixture fixes the euro rates, `item` supplies a plain import, and `amounts` boils
 * a result down to one line and keeps its errors for the next check. Each calculation makes its
 * own calculator, so measures added or tables dropped just before it take effect.
 */
#include "tariff/national/tables.h"
#include "tariff/taric/duties/duty_calculator.h"
#include "tariff/taric/taric_office.h"

namespace vestar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TaricDuties : TaricOffice {
    TaricDuties() {
        // The sample's own rates go first, so that only these two months have a rate and a date in
        // April has none until a test adds one.
        deleteRows(db(), cartecaji, "1 = 1");
        addEuroRate(QDate(2022, 2, 1), QDate(2022, 2, 28), 9);
        // The sample item is declared on 31 March, the last day of this rate, so the closing day
        // counts. February's 9 would show as 295.11072 instead of 245.9256 in the vodka test.
        addEuroRate(QDate(2022, 3, 1), QDate(2022, 3, 31), 7.5_d);
    }

    static void addEuroRate(QDate from, QDate to, Decimal rate) {
        insertRow(db(), cartecaji,
                  {{cartecaji.cid_val, "EUR"},
                   {cartecaji.vsdt, from.startOfDay()},
                   {cartecaji.vedt, to.startOfDay()},
                   {cartecaji.stecaj, rate}});
    }

    static DutyItem item(const QString& code, const QString& origin, const QStringList& additionalCodes = {},
                         const QString& preference = "100") {
        // Gross and net mass differ so that an amount by weight tells which of them was used.
        return {.commodityCode = code,
                .countryRegion = origin,
                .preference = preference,
                .euProcCode = "4000",
                .customsValue = 1000,
                .declarationDate = QDate(2022, 3, 31),
                .grossMass = 120,
                .netMass = 100,
                .additionalCodes = additionalCodes};
    }

    static DutyItem vodka() {
        DutyItem bottles = item("2208601100", "US", {"T101"});
        bottles.customsValue = 10109.78_d;
        bottles.netMass = 512.345_d;
        bottles.additionalVatExpenses = 100;
        // The zero under LPA must not hide the 200.5 in the other list, whose code also carries a
        // trailing blank: the excise is 200.5 x 53 = 10626.5.
        bottles.supplementaryUnits2 = {{"LTR", 500}, {"LPA", 0}};
        bottles.supplementaryUnits = {{"LPA ", 200.5_d}};
        return bottles;
    }

    /// "A00 83, B00 270.75"; the errors go into `errors`.
    QString amounts(const DutyItem& goods) {
        const TaxesCalculation result = DutyCalculator().calculate(goods);
        // Replaced by each call, so a test has to check the errors before it calculates the next
        // goods.
        errors = result.errors;
        QStringList rows;
        for (const TaxRow& row : result.calculationData)
            rows << row.taxType + ' ' + row.taxAmount.toString();
        return rows.join(", ");
    }

    QStringList errors;
};

TEST_F(TaricDuties, EachTaxIsLeviedOnThoseBeforeIt) {
    // The same whether a unit without a qualifier is stored with an empty one or, as the TARIC tables have it, a blank.
    for (const bool padded : {false, true}) {
        if (padded)
            padQualifiers();
        // The second duty row is 512.345 / 100 x 6.4 EUR x 7.5 = 245.9256. VAT then takes 10109.78
        // + 505.489 + 245.9256 + 10626.5 + 100 of expenses = 21587.6946, and its 25 % is rounded
        // to four decimals.
        const TaxesCalculation result = DutyCalculator().calculate(vodka());
        QStringList rows;
        for (const TaxRow& row : result.calculationData)
            rows << QStringList{row.measureType,        row.taxType,   row.taxBase.toString(),  row.baseSigle,
                                row.taxRate.toString(), row.rateSigle, row.taxAmount.toString()}
                        .join('|');
        EXPECT_THAT(rows,
                    ElementsAre("103|A00|10109.78|HRK|5|%|505.489", "103|A00|5.12345|100 kg|6.4|EUR/100 kg|245.9256",
                                "ALK|60T|200.5|l alc. 100%|53|HRK/l alc. 100%|10626.5",
                                "305|B00|21587.6946|HRK|25|%|5396.9237"))
            << (padded ? "padded" : "");
        EXPECT_THAT(result.errors, IsEmpty());
    }

    // 34 % of value, duty and expenses, not of the other excise row
    DutyItem cigarettes = item("2402209000", "BA");
    cigarettes.additionalVatExpenses = 24;
    // This quantity goes before the 7 in the other list: 620 is 2 x 310. The 544 are 34 % of 1000
    // + 576 + 24, and VAT is 25 % of 2764, with both excise rows in it.
    cigarettes.supplementaryUnits2 = {{"MIL", 2}};
    cigarettes.supplementaryUnits = {{"MIL", 7}};
    EXPECT_EQ(amounts(cigarettes), "A00 576, 40T 544, 40T 620, B00 691");
}

TEST_F(TaricDuties, ProceduresRelieveOfTaxes) {
    // Procedure, national code and the rows that are left. A relieved tax also leaves the base of
    // the later ones: without duty, VAT in the third case is 25 % of 10109.78 + 10626.5 + 100,
    // which is 5209.07.
    const std::array<const char*, 3> cases[] = {{"4200", "", "A00 505.489, A00 245.9256"},
                                                {"7100", "", ""},
                                                {"4071", "F01", "60T 10626.5, B00 5209.07"},
                                                {"6121", "F01", "60T 10626.5"},
                                                {"4000", "A08", "60T 10626.5"},
                                                {"4000", "C07", ""}};
    for (const auto& [procedure, national, expected] : cases) {
        DutyItem goods = vodka();
        goods.euProcCode = procedure;
        goods.natProcCode = national;
        EXPECT_EQ(amounts(goods), expected) << procedure << national;
    }
}

TEST_F(TaricDuties, RowsFollowPreferenceCodesAndCertificates) {
    // Measures stored for a heading apply to the codes below it, here 8471300000 and 8450111100.
    // QG asks for the gross mass: 120 / 100 x 2 EUR x 7.5 = 18, where the net mass would give 15.
    addMeasure("8471000000", "1011", "552", {{taric_mea.meacomp, "D01:A2:VEUR:MDTN:QG"}});
    addMeasure("8450000000", "1011", "552", conditions({"Y 1 - 01", "B 1 - 07"}).set(taric_mea.meacomp, "D01:A50"));
    DutyItem withInvoice = item("7318159590", "CN", {"A924"});
    // With A924 the lower rate needs this document as well: 22.1 % instead of the 86.5 % charged
    // without it.
    withInvoice.certificates = {"D008"};

    const std::pair<DutyItem, const char*> cases[] = {
        {item("7318159590", "CN"), "A00 37, B00 259.25"},
        {item("7318159590", "CN", {"A999"}), "A00 37, A30 865, B00 475.5"},
        {item("7318159590", "CN", {"A924"}), "A00 37, A30 865, B00 475.5"},
        {withInvoice, "A00 37, A30 221, B00 314.5"},
        {item("7318159590", "XK", {"A999"}), "A00 37, B00 259.25"}, // another country's duty
        {item("6109100000", "PK", {}, "200"), "A00 96, B00 274"},
        {item("6109100000", "PK", {}, "300"), "B00 250"},
        {item("0702000000", "RS", {}, "300"), "A00 0, B00 250"},
        {item("8471300000", "US"), "A00 0, A30 18, B00 254.5"}, // by gross mass
        {item("8450111100", "US"), "A00 30, B00 257.5"},        // an action that charges nothing
        {item("1806310000", "US", {"T101", "7001"}), "A00 83, A00 75.45, B00 289.6125"},
        {item("1806310000", "US", {"7002"}), "A00 187, B00 296.75"}, // 83 + 141.525 is over the maximum
        {item("1806310000", "PK", {"7001"}, "200"), "A00 48, A00 37.725, B00 271.4313"}};
    for (const auto& [goods, expected] : cases) {
        EXPECT_EQ(amounts(goods), expected);
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(TaricDuties, MinimumConcernsOnlyItsOwnMeasure) {
    addMeasure("0808000000", "1011", "552", {{taric_mea.meacomp, "D01:A10"}});
    DutyItem apples = item("0808108000", "US");
    // A30 is 10 % of 1000. At 10000 kg the minimum of 36 EUR, 270 in kuna, overtakes the 72 of
    // A00, but A30 is neither raised nor swallowed by it.
    EXPECT_EQ(amounts(apples), "A00 72, A30 100, B00 293");
    apples.netMass = 10000;
    EXPECT_EQ(amounts(apples), "A00 270, A30 100, B00 342.5");
}

TEST_F(TaricDuties, WhatCouldNotBeCalculatedIsNamed) {
    addMeasure("8471000000", "1011", "552", {{taric_mea.meacomp, "D01:A2;D19:A3"}});
    addMeasure("8450000000", "1011", "552", conditions({"V 1 - 01"}).set(taric_mea.meacomp, "D01:A50"));
    const std::tuple<DutyItem, const char*, const char*> partial[] = {
        {item("1806310000", "US"), "A00 83, B00 270.75", "nedostaje dodatna oznaka"},
        {item("1806310000", "US", {"7099"}), "A00 83, B00 270.75", "nema mjere za dodatnu oznaku 7099"},
        {item("8471300000", "US"), "A00 0, A30 20, B00 255", "izraz davanja 19"},
        {item("8450111100", "US"), "A00 30, B00 257.5", "uvjet V"}}; // a price that the item does not give
    for (const auto& [goods, expected, error] : partial) {
        EXPECT_EQ(amounts(goods), expected);
        EXPECT_THAT(errors, ElementsAre(Holds(error)));
    }

    // April has no euro rate yet: the part by value, 12.8 %, is still charged, the part in euros
    // becomes a row of 0, and the missing rate is reported once.
    DutyItem beef = item("0201300000", "US");
    beef.declarationDate = QDate(2022, 4, 1);
    EXPECT_EQ(amounts(beef), "A00 128, A00 0, B00 282");
    EXPECT_THAT(errors, ElementsAre("Nema carinskog tečaja za valutu EUR na dan 01.04.2022."));
    // A stored rate of 0 counts as none; otherwise the duty in euros would quietly come to
    // nothing.
    addEuroRate(QDate(2022, 4, 1), QDate(2022, 4, 30), 0);
    amounts(beef);
    EXPECT_THAT(errors, ElementsAre(Holds("Nema carinskog tečaja")));

    expectLoggedError("taric_mea_unt");
    // Duty and excise are lost with this table, yet VAT is still charged: 25 % of 10109.78 + 100
    // is 2552.445.
    dropTable("taric_mea_unt");
    EXPECT_EQ(amounts(vodka()), "B00 2552.445");
    EXPECT_THAT(errors, ElementsAre(Holds("Carina nije"), Holds("Trošarina nije")));

    expectLoggedError("taric_geo_zon_cmp");
    dropTable("taric_geo_zon_cmp");
    EXPECT_EQ(amounts(vodka()), "");
    EXPECT_THAT(errors, ElementsAre(Holds("mjere nisu pročitane")));
}

} // namespace
} // namespace vestar
