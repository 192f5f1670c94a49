/*
 * Enters one day's charges into `kontroln`, where a charge is the pair of MRN and GRN. The pairs
 * already stored for that day are read first, then the declarations are queried once for each of
 * their two guarantees, and a row goes in only when its pair is new. The set of pairs grows with
 * each insert, so it guards against repeats within a run as well as from earlier runs.
 */
#include "transit/guarantee_register/fill.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"
#include "transit/declaration/tables.h"
#include "transit/guarantee_register/tables.h"

namespace vestar {
namespace {

using Charge = std::pair<QString, QString>;

Charge chargeOf(const Record& row) {
    return {row[kontroln.movrefnum], row[kontroln.guarefnum]};
}

QSet<Charge> registeredOn(QDate day) {
    const Select rows =
        select(kontroln).columns({kontroln.movrefnum, kontroln.guarefnum}).where(equals(kontroln.decldate, day));
    QSet<Charge> charges;
    for (const Record& row : rows.rows(db()))
        charges << chargeOf(row);
    return charges;
}

/// As rows of the register.
QList<Record> chargedOn(QDate day, const DeclaredGuarantee& guarantee) {
    // The aliases give these columns the names of `kontroln`, so a row can be keyed by `chargeOf`
    // and inserted without mapping. Joining item 1 alone keeps it to that item's description; a
    // declaration without an item 1 yields no row.
    return select(gdhead)
        .columns({gdhead.locrefnum, gdhead.movrefnum, Term(guarantee.refnum).as(kontroln.guarefnum.name),
                  Term(guarantee.othref).as(kontroln.guaothref.name),
                  Term(guarantee.amtconc).as(kontroln.guaamtconc.name),
                  Term(gdhead.totalgoodsvalue).as(kontroln.goodsvalue.name),
                  Term(gdhead.totalgrossmass).as(kontroln.grossmass.name), gdhead.decldate, gdhead.depcustoffrefnum,
                  gdhead.destcustoffrefnum, gditem.goodsdesc})
        .join(gditem, equals(gditem.pcguid, gdhead.cguid) && equals(gditem.puq_id, gdhead.uq_id))
        .where(equals(gdhead.decldate, day) && equals(gditem.itemnum, "1"))
        .where(!isBlank(gdhead.movrefnum) && !isBlank(guarantee.refnum))
        .orderBy(gdhead.locrefnum)
        .rows(db());
}

QString onOneLine(QString text) {
    return text.remove(u'\r').remove(u'\n').remove(u'\t').trimmed();
}

} // namespace

int fillRegister(QDate day) {
    QSet<Charge> registered = registeredOn(day);
    int failures = 0;
    for (Record row : chargedOn(day, gdhead.gua1) + chargedOn(day, gdhead.gua2)) {
        const Charge charge = chargeOf(row);
        // When both guarantees name the same GRN, the row of `gua1` is entered and that of `gua2`
        // is skipped here.
        if (registered.contains(charge))
            continue;
        row.set(kontroln.goodsdesc, onOneLine(row[kontroln.goodsdesc]));
        if (attempt([&] { insertRow(db(), kontroln, row); })) {
            // Noted only after the insert succeeds, so a pair that failed is not taken for
            // registered.
            registered << charge;
        } else {
            logError(QString("U kontrolnik nije upisano: MRN %1, GRN %2.").arg(charge.first, charge.second));
            ++failures;
        }
    }
    return failures;
}

} // namespace vestar
