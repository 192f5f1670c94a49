#pragma once

#include "tariff/taric/measures/reader.h"

namespace vestar {

struct UnitQuantity {
    QString unit; ///< the unit's code followed by its qualifier: "LPA", "KGME"
    Decimal amount;
};

/// What the taxes of one import item depend on.
struct DutyItem {
    QString commodityCode;
    QString countryRegion; ///< the origin
    QString preference;
    QString euProcCode; ///< the requested procedure, followed by the previous one
    QString natProcCode;
    Decimal customsValue;
    QString currency = "HRK"; ///< of the value, and of every rate that names none
    QDate declarationDate;    ///< chooses the exchange rates
    Decimal grossMass;
    Decimal netMass;
    Decimal additionalVatExpenses;           ///< also in the base of an excise by value
    QList<UnitQuantity> supplementaryUnits2; ///< those that the tariff asks for; looked at first
    QList<UnitQuantity> supplementaryUnits;  ///< those entered for the calculation
    QStringList additionalCodes;
    QStringList certificates;
};

struct TaxRow {
    QString measureType;
    QString taxType; ///< "A00", "60T", "B00"; a row without one enters no later base
    Decimal taxBase;
    QString baseSigle;
    Decimal taxRate;
    QString rateSigle;
    Decimal taxAmount; ///< in national currency, with four decimals
};

struct TaxesCalculation {
    QList<TaxRow> calculationData; ///< duties, then excises, then VAT
    /// What is missing from the rows, in words for the operator. With any entry, the amounts are not to be trusted.
    QStringList errors;
};

/// Works out the duty, excise and VAT that the measures impose. Keep one for many items: it reads the TARIC tables once
/// for each question.
class DutyCalculator {
public:
    /// Does not throw: a failure is logged, leaves out the rows of its tax and is named in `errors`.
    TaxesCalculation calculate(const DutyItem& item);

private:
    CachedTaricReader m_tables;
};

} // namespace vestar
