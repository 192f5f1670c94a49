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

    /// Spreads a header cost ("cv002" to "cv018", "sv001", "sv002", "pv001", "cvxt1" to "cvxt3", or "_ALL_" for
    /// every one) over the items in national currency, by net mass for "cv010" and by goods value for the others, then
    /// recomputes every item's values and taxes; "cv001" only recomputes them. A cost that no item can carry leaves
    /// shares of 0, and the operator is told of it. Any other scope changes nothing.
    void raspVal(const QString& scope);
    /// Numbers the items from 1 in their order and gives the header their count and goods total.
    void adjSumValues();
    /// Copies the header's "REQPROC", "PREVPROC" or "COMNATPROC", or the type "CVXT1TYPE" to "CVXT3TYPE" of its
    /// costs, into every item and recalculates their taxes. Any other scope changes nothing.
    void setItemVal(const QString& scope);

    /// What compaction leaves for the editor to show.
    struct Compaction {
        Decimal packages; ///< the items' packages as countedPackages() counts them
    };
    /// Makes an item of the invoice lines of each key, or of a line marked separate, and keeps the items that lines
    /// are still linked to, so that running it again changes only what the lines changed. The header's net mass less
    /// what lines give themselves, its charges and its discount are spread over the lines; the items get their sums,
    /// the header's lists (the documents that an item keeps of its own beside them), the header's costs, values,
    /// taxes and, on the first item, the number of packages. Nothing is saved; the totals of packages are the
    /// editor's to set.
    Compaction autoGen();

    /// What the duty calculator needs of the current item.
    DutyItem taxCalcParameters() const;
    /// Puts the calculator's rows for the current item in place of its taxes, in its memo too.
    void calculateTaxes();

    /// Format "G2B" gives the envelope of "CC415A", of "CC413A", of "CC414A" with the option `cancellreason` or of
    /// "CC407A", written from the declaration as the cursors hold it.
    Record getData(const DataRequest& request) override;

protected:
    /// "CUSTSTAT", "FINSTAT" and "MOVREFNUM" of a StatusParam are saved into the declaration of its key, and
    /// "LOGSTAT" with scope Head into the header and all its items, with scope Item into the one item of `itemKey`;
    /// it throws, with why, when the declaration or the item cannot be read or the status saved. Any other name, and
    /// "LOGSTAT" for the declaration alone, changes nothing.
    bool storeStatus(const Record& parameter) override;
    void addDataPrepare(DataSource& source, Record& row) override;
    bool beforeSave(DataSource& source) override;
    /// A new declaration's LRN, within the save's transaction.
    void numberRow(DataSource& source, Record& row) override;

private:
    void complain(const QString& text);
    /// Runs `step` on each item in turn, with its embedded tables, and ends on the first.
    void forEachItem(const std::function<void()>& step);

    DutyCalculator m_calculator;
    int m_scopes = 0;
    QStringList m_complaints;
};

/// The packages of these items: each of a bulk kind counts 1, any other its number.
Decimal countedPackages(const QList<Record>& items);

/// The item's costs added to and deducted from its customs value, in national currency, without its goods value.
Decimal costsInCustomsValue(const Record& item);

} // namespace vestar
