/*
 * Builds the cash journal in one pass over the vouchers and one over the result. Vouchers before
 * the period are summed into a balance for each currency, cash desk and unit, and those inside it
 * become rows. The rows are sorted so that each group stands together, the desks' opening amounts
 * are added to the balances, and the first row of each group then receives its balance. The rest
 * supplies the parameter cursor that accompanies the journal and the window's starting values.
 */
#include "invoicing/cash_desk/journal.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/issue_period.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

#include <map>
#include <tuple>

namespace vestar {

const CashJournalParameters cashJournalParameters;
const CashJournalRow cashJournalRow;

namespace {

/// Currency, cash desk and business unit.
using DeskGroup = std::tuple<QString, QString, QString>;

// Trimmed, so that codes padded with blanks and codes without them fall into the same group.
// Balances and rows both get their key here and would not meet otherwise.
DeskGroup groupOf(const QString& currency, const QString& desk, const QString& unit) {
    return {currency.trimmed(), desk.trimmed(), unit.trimmed()};
}

/// What a voucher adds to its cash desk: a pay-in its amount, a pay-out the negative, any other nothing.
Decimal signedAmount(const Record& voucher) {
    // The first letter decides, in either case: "UPL" gives "U" and "ISP" gives "I".
    const QString kind = voucher[blgprom.doctype].trimmed().left(1).toUpper();
    const Decimal amount = voucher[blgprom.amount];
    return kind == "U" ? amount : kind == "I" ? -amount : Decimal();
}

// A voucher without a date is never earlier, so it adds nothing to a carried balance.
bool beforePeriod(const QDate& date, const QString& time, const Record& parameters) {
    const QDate start = parameters.value(cashJournalParameters.startdate.name).date();
    if (date.isNull() || date > start)
        return false;
    if (date < start)
        return true;
    // Times are compared as text, which follows the clock for zero-padded hh:mm:ss. With a start
    // of 08:00:00, a voucher of 07:59:59 on the start date is earlier and one of 08:00:00 is not.
    // With 00:00:00 nothing on the start date is earlier, not even a voucher with a blank time.
    const QString from = parameters.value(cashJournalParameters.starttime.name).text().trimmed();
    return from != "00:00:00" && time.trimmed() < from;
}

} // namespace

CashJournal cashJournal(const Record& parameters) {
    const CashJournalRow& r = cashJournalRow;
    // Bounded only by the end date: a lower bound would drop the earlier vouchers that make up the
    // carried balances.
    Sql chosen = atMost(blgprom.docdate, parameters.value(cashJournalParameters.enddate.name).date());
    const QString unit = parameters.value(cashJournalParameters.ouaccntcode.name).text().trimmed();
    if (!unit.isEmpty())
        chosen = chosen && equals(blgprom.ouaccntcode, unit);
    const QList<Record> vouchers = select(blgprom).where(chosen).orderBy(blgprom.uq_id).rows(db());
    const QList<Record> desks = select(blgsif).orderBy(blgsif.uq_id).rows(db());
    // Rows show the name from the desk's own record, not the one stored in the voucher; an unknown
    // code gives an empty name. If two desks share a code, the later `uq_id` wins.
    QHash<QString, QString> names;
    for (const Record& desk : desks)
        names.insert(desk[blgsif.sifra].trimmed(), desk[blgsif.naziv].trimmed());

    // A group starts at zero when it is first added to. A group without a row in the period has
    // nowhere to show its balance.
    std::map<DeskGroup, Decimal> carried;
    QList<Record> rows;
    for (const Record& voucher : vouchers) {
        const QDate date = voucher[blgprom.docdate];
        const QString time = voucher[blgprom.doctime];
        const DeskGroup group =
            groupOf(voucher[blgprom.cid_val], voucher[blgprom.blgcode], voucher[blgprom.ouaccntcode]);
        if (beforePeriod(date, time, parameters)) {
            carried[group] += signedAmount(voucher);
            continue;
        }
        if (!inIssuePeriod(date, time, parameters))
            continue;
        const QString kind = voucher[blgprom.doctype].trimmed().left(1).toUpper();
        const Decimal amount = voucher[blgprom.amount];
        // The amount goes into one of the two columns and the other stays zero. `izndon` is zero
        // until the last loop, and the reason is cut to the width of its column.
        rows << Record{{r.cid_val, voucher[blgprom.cid_val]},
                       {r.docrefnum, voucher[blgprom.docrefnum]},
                       {r.docdate, date},
                       {r.doctime, time},
                       {r.doctype, voucher[blgprom.doctype]},
                       {r.blgcode, voucher[blgprom.blgcode]},
                       {r.blgname, names.value(voucher[blgprom.blgcode].trimmed())},
                       {r.kid_val, voucher[blgprom.kid_val]},
                       {r.ouaccntcode, voucher[blgprom.ouaccntcode]},
                       {r.iznupl, kind == "U" ? amount : Decimal()},
                       {r.iznisp, kind == "I" ? amount : Decimal()},
                       {r.izndon, Decimal()},
                       {r.reasontxt, voucher[blgprom.reasontxt].left(240)},
                       {r.crou, voucher[blgprom.stamps.crou]},
                       {r.uq_id, QString::number(voucher[blgprom.uq_id])}};
    }
    // Unit, desk and currency come first because the last loop detects a new group by comparing
    // neighbours. The sort is stable, so vouchers of the same date and time keep their `uq_id`
    // order.
    std::stable_sort(rows.begin(), rows.end(), [&r](const Record& a, const Record& b) {
        const auto key = [&r](const Record& row) {
            return std::make_tuple(row[r.ouaccntcode].trimmed(), row[r.blgcode].trimmed(), row[r.cid_val].trimmed(),
                                   row[r.docdate], row[r.doctime]);
        };
        return key(a) < key(b);
    });

    CashJournal journal{Cursor(r), {}};
    for (const Record& desk : desks) {
        // Caught for each desk, so that one unreadable list costs only that desk its opening
        // amounts; its earlier vouchers still count.
        try {
            for (const Record& opening : rowsFromXml(desk[blgsif.bgnamnts], bgnamnts))
                carried[groupOf(opening[bgnamnts.cid_val], desk[blgsif.sifra], opening[bgnamnts.ouaccntcode])] +=
                    opening[bgnamnts.amount];
        } catch (const std::exception& error) {
            logError(error);
            journal.unreadOpenings << desk[blgsif.sifra].trimmed();
        }
    }
    // Empty at first and so unequal to any group, which gives the very first row its balance too.
    std::optional<DeskGroup> previous;
    for (Record& row : rows) {
        const DeskGroup group = groupOf(row[r.cid_val], row[r.blgcode], row[r.ouaccntcode]);
        if (group != previous) {
            // For example, an opening amount of 1000.00, an earlier pay-in of 200.00 and an
            // earlier pay-out of 50.00 give 1150.00 here; the group's other rows keep zero.
            row.set(r.izndon, carried.contains(group) ? carried.at(group) : Decimal());
            previous = group;
        }
        journal.rows.append(row);
    }
    journal.rows.first();
    return journal;
}

Cursor cashJournalParameterRow(const Record& parameters) {
    const CashJournalParameters& p = cashJournalParameters;
    Cursor chosen(p);
    // The four flags are set to false whatever `parameters` holds; only the period and the unit
    // are copied from it.
    Record row{{p.cash, false}, {p.notcash, false}, {p.payable, false}, {p.notpayable, false}};
    for (const Text* each : {&p.starttime, &p.endtime, &p.ouaccntcode})
        row.set(*each, parameters.value(each->name).text());
    row.set(p.startdate, parameters.value(cashJournalParameters.startdate.name).date());
    row.set(p.enddate, parameters.value(cashJournalParameters.enddate.name).date());
    chosen.append(row);
    return chosen;
}

CashJournalView::CashJournalView() {
    // The proposed period runs from midnight to the current time, for the unit that is logged in.
    startTime.assign(QString("00:00:00"));
    endTime.assign(now().time().toString("HH:mm:ss"));
    unit.assign(app().ou.accntcode);
    setFields(
        Form{Labelled{"period izrade", "od", startDate, startTime, "sati", "do", endDate, endTime, "sati"}, unit});
}

} // namespace vestar
