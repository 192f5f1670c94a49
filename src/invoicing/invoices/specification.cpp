/*
 * Builds the specification of issued invoices in memory from two queries, one for the invoice
 * headers and one for all their lines. The headers are chosen by date alone, and each is then
 * tried in up to four passes: invoice or posting notice, at issue or at reversal. A pass gives a
 * row only if its own date and time lie in the period and at least one line belongs to it. Amounts
 * are summed from the lines, not taken from the header's totals.
 */
#include "invoicing/invoices/specification.h"

#include "data/database/db.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/issue_period.h"
#include "platform/sql/select.h"

#include <QHash>
#include <map>

namespace vestar {

const SpecInvParameters specInvParameters;
const SpecInvRow specInvRow;

namespace {

const SpecInvParameters& chosen = specInvParameters;
const SpecInvRow& out = specInvRow;

/// One of two kinds narrows; both or neither take all.
Sql kind(const Logical& column, bool yes, bool no) {
    if (yes == no)
        return {};
    return equals(column, yes);
}

struct Pass {
    bool notice;   ///< the posting notice: the lines that can be credited, under its own number
    bool reversal; ///< negated, at the reversal's date and time
};

} // namespace

Cursor issuedInvoiceRows(const Record& parameters) {
    // With `cash` set and `notcash` clear, only invoices with `payincash` true remain; with both
    // set, payment does not narrow.
    Sql condition = kind(invhead.payincash, parameters[chosen.cash], parameters[chosen.notcash]) &&
                    kind(invhead.notpayable, parameters[chosen.notpayable], parameters[chosen.payable]);
    if (const QString unit = parameters[chosen.ouaccntcode]; !isEmpty(unit))
        condition = condition && equals(invhead.ouaccntcode, unit);
    const QDate first = parameters[chosen.startdate];
    const QDate last = parameters[chosen.enddate];
    // Either date brings the header in, since an invoice issued in March and reversed in April
    // must still give its reversal row for April. Times are not compared here but in each pass
    // below.
    condition = condition && (between(invhead.docdate, first, last) || between(invhead.stordocdate, first, last));
    const QList<Record> heads = select(invhead).where(condition).orderBy(invhead.uq_id).rows(db());

    QList<Value> keys;
    for (const Record& head : heads)
        keys << head[invhead.uq_id];
    QHash<qint64, QList<Record>> linesOf;
    if (!keys.isEmpty()) {
        for (const Record& line : select(invitem).where(isIn(invitem.puq_id, keys)).orderBy(invitem.uq_id).rows(db()))
            linesOf[line[invitem.puq_id]] << line;
    }

    Cursor rows("curspecinv", out.columnSpecs());
    for (const Record& head : heads) {
        // The period is tested anew in each pass, so one header may give its reversal without its
        // issue, or the other way round.
        for (const Pass pass : {Pass{false, false}, Pass{true, false}, Pass{false, true}, Pass{true, true}}) {
            if (pass.notice && !head[invhead.notpayable])
                continue;
            const QDate day = pass.reversal ? head[invhead.stordocdate] : head[invhead.docdate];
            const QString time = pass.reversal ? head[invhead.stordoctime] : head[invhead.doctime];
            if (!inIssuePeriod(day, time, parameters))
                continue;
            Record row{{out.cid_val, head[invhead.cid_val]},
                       {out.docrefnum, pass.notice ? head[invhead.okdocrefnum] : head[invhead.docrefnum]},
                       {out.docisstor, head[invhead.docisstor]},
                       {out.docdate, day},
                       {out.doctime, time},
                       {out.doctypeind, QString(pass.notice ? "2" : "1")},
                       {out.payincash, head[invhead.payincash]},
                       {out.drivername, head[invhead.driver.name]},
                       {out.blgcode, head[invhead.blgcode]},
                       {out.blgdoctype, head[invhead.blgdoctype]},
                       {out.blgdocrefnum, head[invhead.blgdocrefnum]},
                       {out.kid_val, head[invhead.kid_val]},
                       {out.ouaccntcode, head[invhead.ouaccntcode]},
                       {out.crou, head[invhead.stamps.crou]},
                       {out.uq_id, QString::number(head[invhead.uq_id])}};
            const Decimal sign = pass.reversal ? -1 : 1;
            std::map<QString, Decimal> sums;
            bool any = false;
            for (const Record& line : linesOf.value(head[invhead.uq_id])) {
                // The notice covers only lines that need not be paid, so a gratis invoice whose
                // lines must all be paid gives no notice row.
                if (pass.notice && line[invitem.amounts.mustbepayed])
                    continue;
                any = true;
                // In a reversal, a line of 100.00 net and 25.00 tax adds -100.00 and -25.00. The
                // net is added twice, to the total in `iznbp` and to the column of the line's tax
                // status, so a new status needs a column in SpecInvRow too.
                const Decimal net = sign * line[invitem.amounts.iznbp];
                sums[out.iznbp.name] += net;
                sums[out.iznpor.name] += sign * line[invitem.amounts.iznpor];
                sums[out.iznos.name] += sign * line[invitem.amounts.iznos];
                sums[netColumnOf(line[invitem.amounts.knjfaktpoz])] += net;
            }
            // A document without lines has nothing to show.
            if (!any)
                continue;
            // Only columns that some line added to are set.
            for (const auto& [column, sum] : sums)
                row.set(column, sum);
            rows.append(row);
        }
    }
    // At equal date and time, `doctypeind` puts the invoice ("1") before its notice ("2").
    rows.setOrder(
        {{out.cid_val.name}, {out.ouaccntcode.name}, {out.docdate.name}, {out.doctime.name}, {out.doctypeind.name}});
    rows.first();
    return rows;
}

Cursor issuedInvoiceHeading(const Record& parameters) {
    Cursor row("curspecinvpara", chosen.columnSpecs());
    row.append(parameters);
    return row;
}

} // namespace vestar
