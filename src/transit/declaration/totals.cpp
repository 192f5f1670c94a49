/*
 * Adds up a declaration's items into header columns and divides their possible debt between its
 * two guarantees. headerTotals() gets the sums from sumsOf(), has placeOf() choose the guarantee
 * for sensitive goods, fills in an empty one through filledIn() and then calls charge() for both.
 * `head` stays as it was: changes gather in a record of their own, which charge() must ask for the
 * currency before it asks `head`. A PackageCounts passed from call to call spares reading the XML
 * of unchanged packages.
 */
#include "transit/declaration/totals.h"

#include "data/database/db.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

/// In national currency.
struct ItemSums {
    Decimal packages, grossMass, goodsValue, ordinaryDebt, sensitiveDebt;
};

Decimal packagesOf(const Record& item) {
    Decimal count;
    // One item's unreadable text must not stop the work on the others.
    attempt([&] {
        // Rows of 10 and 5 pieces and one of a bulk kind count as 16. What was added before a
        // failure stays in the sum.
        for (const Record& row : rowsFromXml(item[gditem.packages], gditempackages))
            count += isBulk(row[gditempackages.packageskind]) ? Decimal(1) : row[gditempackages.packagesnum];
    });
    return count;
}

ItemSums sumsOf(const QList<Record>& items, PackageCounts& counts) {
    ItemSums sums{.packages = counts.total(items)};
    for (const Record& item : items) {
        sums.grossMass += item[gditem.grossmass];
        sums.goodsValue += item[gditem.goodsvalue];
        (isEmpty(item[gditem.commodcode]) ? sums.ordinaryDebt : sums.sensitiveDebt) += item[gditem.izndav];
    }
    return sums;
}

/// Guarantees in euros are charged at one fixed rate a year.
Decimal euroRate(int year) {
    static const QHash<int, Decimal> rates{
        {2012, 7.486_d}, {2013, 7.4255_d}, {2014, 7.6153_d}, {2015, 7.6425_d}, {2016, 7.6390_d}};
    // Years missing above get 7.5, so a debt of 750 becomes 100 euros.
    return rates.value(year, 7.5_d);
}

/// The guarantee that has this GRN, else the first that has none; null when both have others.
const DeclaredGuarantee* placeOf(const QString& grn, const Record& head) {
    // The GRN is sought in both places before a blank is, so a second guarantee that already has
    // it wins over an empty first one.
    for (const QString& wanted : {grn, QString()}) {
        for (const DeclaredGuarantee* guarantee : {&gdhead.gua1, &gdhead.gua2}) {
            if (head[guarantee->refnum].trimmed() == wanted)
                return guarantee;
        }
    }
    return nullptr;
}

Record filledIn(const DeclaredGuarantee& guarantee, const QString& grn, const Record& head) {
    Record columns{{guarantee.refnum, grn}};
    // The address tells which guarantee this is, so callers must pass the member of `gdhead`, not
    // a copy. A TIR carnet in the first place takes the GRN alone.
    const bool isCarnet = &guarantee == &gdhead.gua1 && head[guarantee.type] == tirCarnet;
    if (isCarnet)
        return columns;
    // Of several register rows with this GRN the one with the lowest `uq_id` counts; with none, an
    // empty record stands in for it.
    const auto registered = select(gua).where(equals(gua.refnum, grn)).orderBy(gua.uq_id).first(db());
    return columns.merge(guarantee.takenFrom(registered.value_or(Record()), head));
}

/// `totals` holds what has changed in `head` so far.
void charge(const DeclaredGuarantee& guarantee, Decimal debt, const Record& head, Record& totals) {
    // filledIn() may just have put another currency into `totals`, and the amount has to fit that
    // one.
    const QString currency = totals.has(guarantee.curr) ? totals[guarantee.curr] : head[guarantee.curr];
    totals.set(guarantee.amtconc, currency == "EUR" ? debt / euroRate(today().year()) : debt);

    const bool showsGoodsValue = &guarantee == &gdhead.gua1 && !totals[gdhead.totalgoodsvalue].isZero();
    if (currency.isEmpty() && (!debt.isZero() || showsGoodsValue))
        totals.set(guarantee.curr, defaultGuaranteeCurrency);
}

} // namespace

Decimal PackageCounts::total(const QList<Record>& items) {
    Decimal total;
    QHash<QString, Known> byItem;
    for (const Record& item : items) {
        const QString key = item[gditem.cguid];
        const QString packages = item[gditem.packages];
        const auto known = m_byItem.constFind(key);
        // The whole text must be equal: any change to an item's packages has them read again.
        const Decimal count = known != m_byItem.cend() && known->packages == packages ? known->count : packagesOf(item);
        // Items without a key would share one entry, so they are counted afresh in each sum.
        if (!key.isEmpty())
            byItem.insert(key, {packages, count});
        total += count;
    }
    // Replaced only after the loop, which still looks in the old counts. Items that are gone drop
    // out here.
    m_byItem = std::move(byItem);
    return total;
}

Record headerTotals(const Record& head, const QList<Record>& items, const QString& sensitiveGrn) {
    PackageCounts counts;
    return headerTotals(head, items, sensitiveGrn, counts);
}

Record headerTotals(const Record& head, const QList<Record>& items, const QString& sensitiveGrn,
                    PackageCounts& counts) {
    const ItemSums sums = sumsOf(items, counts);
    Record totals{{gdhead.totalnumitems, Decimal(items.size())},
                  {gdhead.totalnumpackages, sums.packages},
                  {gdhead.totalgrossmass, sums.grossMass},
                  {gdhead.totalgoodsvalue, sums.goodsValue}};

    const QString grn = sensitiveGrn.trimmed();
    const DeclaredGuarantee* forSensitive = sums.sensitiveDebt.isZero() || grn.isEmpty() ? nullptr : placeOf(grn, head);
    if (forSensitive && isEmpty(head[forSensitive->refnum]))
        totals.merge(filledIn(*forSensitive, grn, head));

    // Ordinary debt of 100 and sensitive debt of 40 give 100 and 40 when the second guarantee
    // takes the sensitive part. Otherwise, also when no place was found, the first gets 140 and
    // the second 0.
    const Decimal onSecond = forSensitive == &gdhead.gua2 ? sums.sensitiveDebt : Decimal();
    charge(gdhead.gua1, sums.ordinaryDebt + sums.sensitiveDebt - onSecond, head, totals);
    // Charged even with zero, so that the result replaces an earlier amount.
    charge(gdhead.gua2, onSecond, head, totals);
    return totals;
}

QList<Record> storedItemsToSum(const QString& declaration) {
    return select(gditem)
        .columns({gditem.cguid, gditem.packages, gditem.grossmass, gditem.goodsvalue, gditem.commodcode, gditem.izndav})
        .where(equals(gditem.pcguid, declaration))
        .orderBy(gditem.uq_id)
        .rows(db());
}

Record totalsColumnsOf(const Record& head) {
    Record columns;
    for (const Number* total :
         {&gdhead.totalnumitems, &gdhead.totalnumpackages, &gdhead.totalgrossmass, &gdhead.totalgoodsvalue})
        columns.set(*total, head[*total]);
    for (const DeclaredGuarantee* guarantee : {&gdhead.gua1, &gdhead.gua2}) {
        for (const Text* text :
             {&guarantee->refnum, &guarantee->acccode, &guarantee->type, &guarantee->curr, &guarantee->othref})
            columns.set(*text, head[*text]);
        columns.set(guarantee->amtconc, head[guarantee->amtconc]);
    }
    return columns;
}

} // namespace vestar
