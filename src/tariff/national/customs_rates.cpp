/*
 * Finds the customs rate of a currency at a given moment and words the message for the operator
 * when there is none. A missing rate is an empty result, not zero, so callers have to handle it
 * before calculating.
 */
#include "tariff/national/customs_rates.h"

#include "data/database/db.h"
#include "platform/values/format.h"
#include "tariff/national/tables.h"

namespace vestar {

std::optional<Decimal> customsRate(const QString& currency, const QDateTime& moment) {
    // Without a currency or a valid moment no query is made.
    if (currency.trimmed().isEmpty() || !moment.isValid())
        return std::nullopt;
    // A new list starts before the old one is closed; the newer one counts.
    const auto row = select(cartecaji)
                         .where(equals(cartecaji.cid_val, currency) && atMost(cartecaji.vsdt, moment) &&
                                atLeast(cartecaji.vedt, moment))
                         .orderByDescending(cartecaji.vsdt)
                         .orderByDescending(cartecaji.uq_id)
                         .first(db());
    if (row)
        return (*row)[cartecaji.stecaj];
    // This comes after the query, so a listed rate for "HRK" takes precedence over 1.
    if (currency == "HRK")
        return Decimal(1);
    return std::nullopt;
}

QString missingRateMessage(const QString& currency, const QDate& day) {
    if (!day.isValid())
        return QString("Deklaracija nema datum pa nema carinskog tečaja za valutu %1.").arg(currency);
    return QString("Nema carinskog tečaja za valutu %1 na dan %2.").arg(currency, displayDate(day));
}

} // namespace vestar
