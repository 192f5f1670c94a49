#pragma once

#include "platform/values/decimal.h"

#include <QHash>
#include <QString>

namespace vestar {

/// The kuna for one unit of each currency in one reference month, from the monthly rate table. The kuna itself is
/// always 1, whether or not the month is in the table.
class MonthRates {
public:
    /// The rates of `month` ("01" to "12") of `year`; "3" is no month.
    MonthRates(const QString& month, const QString& year);

    /// 0 when the month lacks the currency.
    Decimal rate(const QString& currency) const;
    int count() const { return int(m_rates.size()); }

    /// `amount` of `currency` in kuna. Throws a refusal that names the currency and the month when the amount is not
    /// 0 and the month has no rate, or the rate 0, for the currency: a declaration never counts it as 0 kuna.
    Decimal toKuna(Decimal amount, const QString& currency) const;

private:
    QString m_month;
    QString m_year;
    QHash<QString, Decimal> m_rates;
};

} // namespace vestar
