/*
 * Gathers the rates that a calculation needs from the tariff, the excise groups, the sensitive
 * goods and the currency lists. The duty text of the tariff line gives the first items; excise,
 * road fees and VAT are added to them, then the minimum of sensitive goods, and the finished
 * string is sorted by code. A missing or unreadable duty does not stop this path but is reported
 * beside the items. Exchange rates are looked up on their own, with a second list to fall back on.
 */
#include "tariff/calculator/rates.h"

#include "data/database/db.h"
#include "master/code_lists/tables.h"
#include "platform/environment/clock.h"
#include "tariff/calculator/amounts.h"
#include "tariff/calculator/calculation_row.h"
#include "tariff/calculator/duty_text.h"

#include <QRegularExpression>

namespace vestar {
namespace {

struct Excise {
    QString taxCode; ///< of a fixed kind: "" for that of the tariff line
    Decimal amount;
    QString unit;
};

// The caller gets a copy of the entry, so filling in its empty tax code leaves the shared map as
// it was.
std::optional<Excise> fixedExcise(const QString& kind) {
    static const std::map<QString, Excise> byKind{
        {"C1", {"", 175, "12"}},      {"C2", {"", 197.50_d, "12"}}, {"C3", {"", 310, "12"}},
        {"CI", {"29", 1.10_d, "11"}}, {"CG", {"30", 4.40_d, "67"}}, {"Z1", {"", 7000, "11"}},
        {"Z2", {"", 70000, "11"}},    {"Z3", {"", 140000, "11"}},   {"Z4", {"", 300000, "11"}},
        {"P1", {"", 0, "11"}},        {"P2", {"", 6000, "11"}},     {"P3", {"", 6000, "11"}},
        {"P4", {"", 18000, "11"}},    {"P5", {"", 48000, "11"}},    {"P6", {"", 15000, "11"}},
        {"P7", {"", 15000, "11"}},    {"P8", {"", 60000, "11"}},    {"P9", {"", 150000, "11"}}};
    const auto found = byKind.find(kind);
    return found == byKind.end() ? std::nullopt : std::optional(found->second);
}

// The category order decides before the row order: a code found under both "duhan" and "benzin" is
// taken as "benzin" with unit "36", even if the "duhan" row is older. The unit comes from the
// category, not from the row.
std::optional<Excise> groupExcise(const QString& kind) {
    static const std::pair<const char*, const char*> unitByCategory[] = {
        {"cigarete", "12"}, {"benzin", "36"}, {"kerozin", "36"}, {"plinulje", "36"}, {"unp", "24"}, {"duhan", "22"}};
    const QList<Record> groups = select(trosgrp).orderBy(trosgrp.uq_id).rows(db());
    for (const auto& [category, unit] : unitByCategory) {
        for (const Record& group : groups) {
            if (group[trosgrp.sifra].trimmed() == kind && group[trosgrp.uvjet].trimmed() == category)
                return Excise{group[trosgrp.car_sif], group[trosgrp.iznos], unit};
        }
    }
    return std::nullopt;
}

/// "AR" and "AN" are a used and a new car, "MR" and "MN" a used and a new motorcycle.
std::optional<QString> vehicleKind(const Record& line) {
    const QString heading = line[custtariff.tarbr].left(4);
    if ((heading != "8703" && heading != "8711") || (!line[custtariff.rab_auto] && !line[custtariff.osob_auto]))
        return std::nullopt;
    // When both flags are set, the used vehicle wins: heading 8703 then gives "AR".
    return QString(heading == "8703" ? "A" : "M") + (line[custtariff.rab_auto] ? "R" : "N");
}

// The sources are tried from the most specific to the most general: the fixed kinds, the excise
// groups, then the tariff line's own excise. Just the last of them may replace the kind, by that
// of a vehicle; otherwise the kind is stored as it came, even when empty.
void addExcise(ItemString& rates, const Record& line, QString kind) {
    std::optional<Excise> excise = fixedExcise(kind);
    if (excise && excise->taxCode.isEmpty())
        excise->taxCode = line[custtariff.tros_vrdav];
    if (!excise)
        excise = groupExcise(kind);
    if (!excise) {
        excise = {line[custtariff.tros_vrdav], line[custtariff.tros_iznos], line[custtariff.tros_je_mj]};
        kind = vehicleKind(line).value_or(kind);
    }
    rates.set("TRS", excise->taxCode.trimmed());
    rates.set("TRI", excise->amount, 2);
    rates.set("TRM", excise->unit.trimmed());
    rates.set("TRT", kind);
}

void addRoadFee(ItemString& rates, const QString& prefix, Decimal fee) {
    // Without a fee neither the amount nor the unit is written, so the codes are absent rather
    // than zero.
    if (fee.isZero())
        return;
    rates.set(prefix + 'I', fee, 3);
    rates.set(prefix + 'M', "33");
}

// Picks one rate from a text that may list several. "25,00" loses its decimals and, holding none
// of the three rates looked for, gives "25"; "25,10" gives "10" and "0,10,23" gives "23".
QString vatRate(const QString& vatText) {
    if (vatText.trimmed().isEmpty())
        return "0";
    // "25,00" is one number, but a comma also parts the rates of "25,10" and "0,10,23".
    static const QRegularExpression zeroDecimals(R"((?<=\d)[,.]0+(?!\d))");
    static const QRegularExpression between(R"(\D+)");
    const QStringList numbers = QString(vatText).remove(zeroDecimals).split(between);
    // The order is the preference. Whole numbers are compared, so "100" does not pass for "10".
    for (const char* rate : {"23", "10", "0"}) {
        if (numbers.contains(rate))
            return rate;
    }
    return "25";
}

ItemString ratesOfLine(const Record& line, const QString& kind) {
    ItemString rates = getStopeObj2(line[custtariff.wto_stopa]);
    // A given product kind brings in the excise even when the line itself is not marked for it.
    if (line[custtariff.tros] || !kind.isEmpty())
        addExcise(rates, line, kind);
    addRoadFee(rates, "NC", line[custtariff.nak_ceste]);
    addRoadFee(rates, "NA", line[custtariff.nak_autces]);
    rates.set("PDV", vatRate(line[custtariff.pdv_stope]));
    return rates;
}

void addMinimum(ItemString& rates, const Record& goods) {
    rates.set("OKI", goods[sensgoods.minkolizn], 2);
    rates.set("OKM", goods[sensgoods.minkolmje].trimmed());
    rates.set("OGI", goods[sensgoods.mingarizn], 2);
    rates.set("OGM", goods[sensgoods.mingarimj].trimmed());
}

/// "0201 do 0206" holds every number that begins with 0201 to 0206, 02061010 too.
bool rangeHolds(const QString& range, const QString& number) {
    // The number is cut to the length of the upper end before comparing. Uncut, "02061010" would
    // sort after "0206" and fall out of the range.
    const QString upper = range.section("do", 1).trimmed();
    return range.contains("do") && range.section("do", 0, 0).trimmed() <= number && number.left(upper.size()) <= upper;
}

// A list counts if it is valid at some time of today, not just at this moment, so one that starts
// or ends during the day is found too. Zero stands for no list.
Decimal customsRate(const QString& currency) {
    const auto lists =
        select(cartecaji)
            .where(equals(cartecaji.nid_val, currency) && atLeast(cartecaji.vedt, today().startOfDay()) &&
                   lessThan(cartecaji.vsdt, today().addDays(1).startOfDay()))
            .orderBy(cartecaji.uq_id);
    const std::optional<Record> valid = lists.first(db());
    return valid ? (*valid)[cartecaji.stecaj] : 0;
}

// The optional keeps a missing row apart from a stored rate of zero, which the caller does not
// replace.
std::optional<Decimal> listedRate(const QString& currency) {
    const auto row = select(tecaji).where(equals(tecaji.nid_val, currency)).orderBy(tecaji.uq_id).first(db());
    return row ? std::optional((*row)[tecaji.stecaj]) : std::nullopt;
}

} // namespace

TariffRates garStope2(const QString& tariffNumber, const QString& productKind) {
    const QString number = tariffNumber.trimmed();
    // The flat rate is returned before the database is read, so a blank number gets no minimum and
    // no gap.
    if (number.isEmpty())
        return {ItemString("UST=30:")};

    const auto line = select(custtariff).where(equals(custtariff.tarbr, number)).orderBy(custtariff.uq_id).first(db());
    const bool hasDuty = line && !(*line)[custtariff.wto_stopa].isEmpty();
    // The zero items let a calculation go on for a number without duty; the gap set below tells
    // why they are zero.
    TariffRates result{hasDuty ? ratesOfLine(*line, productKind.trimmed()) : ItemString("NOC1R=0:PDV=0:")};
    if (!line)
        result.gap = QString("Tarifnog broja %1 nema u carinskoj tarifi").arg(number);
    else if (!hasDuty)
        result.gap = QString("Tarifni broj %1 u carinskoj tarifi nema stopu carine").arg(number);
    else if (!holdsDuty(result.items))
        result.gap = QString("Stopu carine \"%1\" tarifnog broja %2 nije moguće pročitati")
                         .arg((*line)[custtariff.wto_stopa], number);
    // The minimum is added whatever the gap says, since sensitive goods are listed in a table of
    // their own.
    if (const std::optional<Record> goods = osjStope(number, productKind))
        addMinimum(result.items, *goods);
    result.items.sortByCode();
    return result;
}

std::optional<Record> osjStope(const QString& tariffNumber, const QString& productKind) {
    QList<Record> rows =
        select(sensgoods).where(equals(sensgoods.ne_koristi, false)).orderBy(sensgoods.uq_id).rows(db());
    const auto kindOf = [](const Record& row) { return row[sensgoods.dtarbr]; };
    QString kind = productKind.left(2).trimmed();
    // An unknown kind is cleared before the filter, which then keeps the rows without a kind
    // instead of none.
    if (std::ranges::find(rows, kind, kindOf) == rows.end())
        kind.clear();
    rows.removeIf([&](const Record& row) { return kindOf(row) != kind; });

    const QString number = tariffNumber.trimmed();
    const std::function<bool(const QString&)> steps[] = {
        [&](const QString& listed) { return number == listed; },
        [&](const QString& listed) { return number.startsWith(listed); },
        [&](const QString& listed) { return rangeHolds(listed, number); }};
    // One step is tried on all rows before the next begins. For "02061010" a row "0206" therefore
    // beats an older row "0201 do 0206". Within a step the oldest row wins, not the longest
    // heading.
    for (const auto& matches : steps) {
        const auto found = std::ranges::find_if(rows, matches, [](const Record& row) { return row[sensgoods.tarbr]; });
        if (found != rows.end())
            return *found;
    }
    return std::nullopt;
}

ExchangeRates exchangeRates(const QString& currency) {
    // The two customs rates are used just as a pair. If the currency has none and the euro has
    // 7,5, both are looked up in the other list, and 7,5 remains for the euro only if that list
    // has no euro row.
    const ExchangeRates customs{customsRate(currency), customsRate(euroCode)};
    if (!customs.currency.isZero() && !customs.euro.isZero())
        return customs;
    return {listedRate(currency).value_or(customs.currency), listedRate(euroCode).value_or(customs.euro)};
}

} // namespace vestar
