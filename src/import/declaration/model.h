#pragma once

#include "data/model/model.h"
#include "tariff/taric/duties/duty_calculator.h"

namespace vestar {

/// An import declaration over importDeclarationSources(): its defaults, its LRN and stamps, its statuses, and the
/// values and taxes of its items.
///
/// What goes wrong in a calculation (a currency without a rate, the calculator's errors) is told to the operator once
/// per operation: hold a CalculationScope over the whole of it, or each call is an operation of its own.
class ImportDeclarationModel : public Model {
public:
    using Model::Model;

    /// Collects the calculation's complaints while it lives and tells them, each once, when the outermost ends.
    class CalculationScope {
    public:
        explicit CalculationScope(ImportDeclarationModel& model);
        ~CalculationScope();
        CalculationScope(const CalculationScope&) = delete;
        CalculationScope& operator=(const CalculationScope&) = delete;

    private:
        ImportDeclarationModel& m_model;
    };

    /// An amount in national currency: in "HRK" or no currency unchanged, in the invoice currency at the header's rate,
    /// else at the customs rate of `day`; both of these to two decimals. Without a rate 0, and the operator is told
    /// when the amount is not 0.
    Decimal calcValHrk(Decimal amount, const QString& currency, const QDate& day);

    /// The current item's customs and statistical value from its goods value and its shares of the costs.
    void setItemValues();

    /// What the duty calculator needs of the current item.
    DutyItem taxCalcParameters() const;
    /// Puts the calculator's rows for the current item in place of its taxes, in its memo too.
    void calculateTaxes();

    /// "CUSTSTAT", "FINSTAT" and "MOVREFNUM" of a StatusParam are saved into the declaration of its key; false, and
    /// logged, when it cannot be read or saved. Any other name changes nothing.
    bool writeStatus(const Record& parameter) override;

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    bool beforeSave(DataSource& source) override;
    /// A new declaration's LRN, within the save's transaction.
    void numberRow(DataSource& source, Record& row) override;

private:
    void complain(const QString& text);

    DutyCalculator m_calculator;
    int m_scopes = 0;
    QStringList m_complaints;
};

/// The item's costs added to and deducted from its customs value, in national currency, without its goods value.
Decimal costsInCustomsValue(const Record& item);

} // namespace vestar
