/*
 * Calculates the duty, excise and VAT of one import item from its TARIC measures. run() reads the
 * measures once and then adds the taxes in turn, each from the measures selected for it. A
 * measure's components become rows, sorted into a normal, a minimum and a maximum part, from which
 * DutySet gives the rows that count. The rows of earlier taxes are handed to getTaxBase() for the
 * later ones, so the order of the steps matters. Failures and gaps are gathered as texts beside
 * the rows.
 */
#include "tariff/taric/duties/duty_calculator.h"

#include "data/database/db.h"
#include "master/code_lists/tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/values/format.h"
#include "tariff/national/customs_rates.h"
#include "tariff/national/tables.h"
#include "tariff/taric/duties/tax_rules.h"

namespace vestar {
namespace {

/// A duty expression that stands for the amount of another measure.
struct AgriculturalComponent {
    QString measureType;
    bool reduced; ///< taken from the area of the measure that names it, not from that of all countries
};

std::optional<AgriculturalComponent> agriculturalComponent(const QString& dutyExpression) {
    static const QHash<QString, AgriculturalComponent> table{{"12", {"674", false}}, {"14", {"674", true}},
                                                             {"21", {"672", false}}, {"25", {"672", true}},
                                                             {"27", {"673", false}}, {"29", {"673", true}}};
    return table.contains(dutyExpression) ? std::optional(table[dutyExpression]) : std::nullopt;
}

/// The calculation of one item.
class ItemCalculation {
public:
    // The item is held by reference and must outlive the calculation. Rows and errors add up in
    // m_result, so one object serves one run().
    ItemCalculation(TaricReader& tables, const DutyItem& item) : m_tables(tables), m_item(item) {}

    TaxesCalculation run() {
        QList<Measure> measures;
        guarded("TARIC mjere nisu pročitane", [&] {
            // If this fails, the list stays empty: the steps below still run but find no measure
            // to charge.
            measures = getMeasures(m_tables, {m_item.commodityCode, m_item.countryRegion, GoodsFlow::Import});
        });
        guarded("Carina nije obračunata", [&] { addTax(ImportTax::Duty, measures); });
        guarded("Trošarina nije obračunata", [&] { addTax(ImportTax::Excise, measures); });
        guarded("PDV nije obračunat", [&] { addTax(ImportTax::Vat, measures); });
        // Several rows can report the same gap, such as one missing exchange rate, and the
        // operator needs it once.
        m_result.errors.removeDuplicates();
        return m_result;
    }

private:
    // Each step has its own guard, so a failure in the excise still lets the VAT be calculated.
    // The consequence opens the message, followed by the reason.
    void guarded(const QString& consequence, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            logError(error);
            m_result.errors << consequence + ": " + QString::fromUtf8(error.what());
        }
    }

    /// The rows join the result together, so that none of them enters a base of the same tax.
    void addTax(ImportTax tax, const QList<Measure>& measures) {
        if (!isLevied(tax, m_item))
            return;
        QList<TaxRow> rows;
        for (const Measure& measure : measures) {
            if (selectsMeasure(tax, measure, m_item))
                rows += rowsOf(tax, measure);
        }
        // Reached only when each measure went through. If one throws, the tax gets no rows at all
        // rather than some of them.
        m_result.calculationData += rows;
    }

    QList<TaxRow> rowsOf(ImportTax tax, const Measure& measure) {
        static const QStringList rates{"01", "04", "15", "17"};
        // A supplementary unit, or no duty at all.
        static const QStringList chargingNothing{"37", "99"};
        // No value means that a condition could not be decided, which is an error. An empty list
        // is not: the loop below then has nothing to add.
        const std::optional<MeasureComponents> charged = chargedComponents(measure, m_item);
        if (!charged) {
            m_result.errors << QString("Mjera %1 nije obračunata: uvjet %2 nije moguće provjeriti.")
                                   .arg(measure.type(), undecidedCondition(measure));
            return {};
        }
        DutySet set;
        // Points to the part that takes the next rows. Expression "15" switches it to the minimum
        // and "17" to the maximum, and it stays there: in the order 01, 04, 15, 04, 17 the second
        // 04 belongs to the minimum.
        QList<TaxRow>* part = &set.norm;
        for (const MeasureComponent& component : *charged) {
            if (component.dtyExpId == "15")
                part = &set.min;
            else if (component.dtyExpId == "17")
                part = &set.max;

            // An agricultural expression counts only for the duty. In an excise or VAT measure it
            // falls through to the last branch and is reported, like an unknown expression.
            if (rates.contains(component.dtyExpId))
                *part << rateRow(tax, measure.type(), component);
            else if (const auto named = agriculturalComponent(component.dtyExpId); named && tax == ImportTax::Duty)
                *part += agriculturalRows(*named, measure.area());
            else if (!chargingNothing.contains(component.dtyExpId))
                m_result.errors << QString("Mjera %1 nije obračunata u cijelosti: izraz davanja %2 se ne obračunava.")
                                       .arg(measure.type(), component.dtyExpId);
        }
        return set.getMinDty();
    }

    /// One row, or none, which is named in the errors.
    QList<TaxRow> agriculturalRows(const AgriculturalComponent& component, const QString& ownArea) {
        MeasureQuery query{
            .ctyOrigCode = m_item.countryRegion, .flow = GoodsFlow::Import, .meaCode = component.measureType};
        // The first additional code that begins with 7 narrows the query: "7005" is split into
        // type "7" and code "005".
        const auto recipe =
            std::ranges::find_if(m_item.additionalCodes, [](const QString& code) { return code.startsWith(u'7'); });
        if (recipe != m_item.additionalCodes.end()) {
            query.addCodTyp = "7";
            query.addCod = recipe->mid(1, 3);
        }
        // Expression "14" in a measure of area 2020 looks for type 674 in area 2020, while "12"
        // looks for it in 1011.
        const QString area = component.reduced ? ownArea : "1011";
        QList<Measure> measures = getMeasures(m_tables, query);
        measures.removeIf([&](const Measure& measure) { return measure.area() != area; });

        const auto notCalculated = [&](const QString& reason) {
            m_result.errors << QString("Poljoprivredna komponenta (mjera %1) nije obračunata: %2.")
                                   .arg(component.measureType, reason);
            return QList<TaxRow>();
        };
        // Of the measures left, the first one that declares a code of the item is used, and of
        // that one only its first component.
        const auto declared =
            std::ranges::find_if(measures, [&](const Measure& measure) { return declaresCodeOf(measure, m_item); });
        if (declared != measures.end()) {
            if (declared->comp.isEmpty())
                return notCalculated("mjera nema stope");
            return {rateRow(ImportTax::Duty, declared->type(), declared->comp.first())};
        }
        // The reasons go from near to far: measures exist but the item declares none of their
        // codes, then none exists for the code given, then none exists at all.
        if (!measures.isEmpty())
            return notCalculated("nedostaje dodatna oznaka");
        if (recipe != m_item.additionalCodes.end())
            return notCalculated(QString("nema mjere za dodatnu oznaku %1").arg(*recipe));
        return notCalculated("nema mjere");
    }

    TaxRow rateRow(ImportTax tax, const QString& measureType, const MeasureComponent& component) {
        // The base is worked out from the rows joined so far, which are those of the taxes
        // calculated before this one.
        TaxRow row{.measureType = measureType,
                   .taxType = getTaxType(measureType),
                   .taxBase = getTaxBase(tax, component, m_item, m_result.calculationData),
                   .taxRate = component.dtyAmt()};
        const bool isPercentage = component.meaUntCode.isEmpty();
        if (isPercentage) {
            row.baseSigle = m_item.currency;
            row.rateSigle = "%";
        } else {
            nameUnits(row, component);
        }
        // A component that names no currency is taken in the item's own.
        const Decimal rate = getExchgRate(component.monUntCode.isEmpty() ? m_item.currency : component.monUntCode);
        // A percentage of 8 on a base of 1000 at an exchange rate of 1 gives 1000 * 8 * 0.01 = 80.
        // An amount of 10 per unit on a base of 2.5 at a rate of 7.5 gives 187.5.
        row.taxAmount = (row.taxBase * row.taxRate * (isPercentage ? 0.01_d : 1_d) * rate).rounded(4);
        return row;
    }

    // Sets labels only; the amount does not depend on them. With the abbreviation "kg" and the
    // currency EUR, the base reads "kg" and the rate "EUR/kg". An unknown unit leaves both labels
    // empty, except for the base of DTN.
    void nameUnits(TaxRow& row, const MeasureComponent& component) {
        const QString& code = component.meaUntCode;
        // The fourth character of the code, not the component's qualifier, names the unit of these texts.
        if (const auto unit = m_tables.unit(code.left(3), code.mid(3, 1))) {
            row.rateSigle = row.baseSigle = (*unit)[taric_mea_unt.abbrv].trimmed();
            if (!component.monUntCode.isEmpty())
                row.rateSigle.prepend(component.monUntCode + u'/');
        }
        if (code == "DTN")
            row.baseSigle = "100 kg";
    }

    Decimal getExchgRate(const QString& currency) {
        const auto rate = customsRate(currency, m_item.declarationDate.startOfDay());
        // A stored rate of zero is treated like a missing one.
        if (rate && !rate->isZero())
            return *rate;
        if (currency == "HRK")
            return 1;
        m_result.errors << missingRateMessage(currency, m_item.declarationDate);
        // The row stays, with an amount of zero, and the error explains why.
        return 0;
    }

    TaricReader& m_tables;
    const DutyItem& m_item;
    TaxesCalculation m_result;
};

} // namespace

// Only the table reader carries over from one item to the next; rows and errors start empty.
TaxesCalculation DutyCalculator::calculate(const DutyItem& item) {
    return ItemCalculation(m_tables, item).run();
}

} // namespace vestar
