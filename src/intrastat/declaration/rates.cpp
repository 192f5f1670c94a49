/*
 * Loads one month's rates into a hash when constructed and answers from that copy without going
 * back to the database. toKuna() asks rate(), which answers 0 for a missing currency, and turns
 * that 0 into a refusal.
 */
#include "intrastat/declaration/rates.h"

#include "data/database/db.h"
#include "intrastat/declaration/tables.h"
#include "platform/sql/select.h"

namespace vestar {

MonthRates::MonthRates(const QString& month, const QString& year) : m_month(month), m_year(year) {
    const QList<Record> rows = select(instrates)
                                   .where(equals(instrates.refyear, year) && equals(instrates.refmonth, month))
                                   .orderBy(instrates.uq_id)
                                   .rows(db());
    // Codes are trimmed and put in upper case here and in rate(), so "eur " finds "EUR". Of rows
    // that then share a code, the one with the highest `uq_id` stays.
    for (const Record& row : rows)
        m_rates.insert(row[instrates.currency].trimmed().toUpper(), row[instrates.rate]);
    // Inserted after the rows, so it replaces any rate that the table holds for HRK.
    m_rates.insert("HRK", Decimal(1));
}

Decimal MonthRates::rate(const QString& currency) const {
    return m_rates.value(currency.trimmed().toUpper(), Decimal(0));
}

Decimal MonthRates::toKuna(Decimal amount, const QString& currency) const {
    if (amount.isZero())
        return Decimal(0);
    const Decimal found = rate(currency);
    if (found.isZero()) {
        const QString code = currency.trimmed().isEmpty() ? QString("(bez oznake)") : currency.trimmed();
        throw Error(QString("Nema tečaja valute %1 za %2/%3: upišite ga u Intrastat tečajnu listu, pa ponovite.")
                        .arg(code, m_month, m_year),
                    Error::refused);
    }
    // Not rounded here: 100 at the rate 7.5345 gives 753.45.
    return amount * found;
}

} // namespace vestar
