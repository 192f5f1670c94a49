#include "invoicing/cash_desk/closing.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/cash_desk/model.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/issue_period.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/sql/batch.h"
#include "platform/sql/database.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"

#include <map>
#include <tuple>

namespace vestar {

const ClosingParameters closingParameters;

namespace {

constexpr std::chrono::seconds briefly{1};

/// What one pass of the closing selects and writes: the invoices issued in the period, or those reversed in it.
struct Pass {
    const Date& date;
    const Text& time;
    const Text& bookedNumber; ///< blank until the pass has booked the invoice
    Sql condition;
    int sign;
    const char* reason;
    std::vector<const Text*> stamps; ///< the number, the type and, for a reversal, the cash desk
};

/// Business unit, cash desk, currency code and name, voucher type.
using GroupKey = std::tuple<QString, QString, QString, QString, QString>;

struct VoucherGroup {
    Decimal amount;
    QString lowest, highest;
    QList<Value> invoices; ///< their keys, lowest first
    QStringList numbers;   ///< theirs, in the same order
};

/// Calls `each` with a few hundred of the values at a time, since one statement binds only so many.
template <class Each>
void inBatches(const QList<Value>& values, Each each) {
    constexpr qsizetype batch = 500;
    for (qsizetype from = 0; from < values.size(); from += batch)
        each(values.mid(from, batch));
}

/// The groups of the invoices that the pass chooses, as they are stored; of those of `only` alone when it is given.
std::map<GroupKey, VoucherGroup> groupsOf(const Pass& pass, const Record& parameters,
                                          const QList<Value>* only = nullptr) {
    const QString unit = parameters.value(closingParameters.ouaccntcode.name).text().trimmed();
    const Sql chosen = equalsOrBlank(invhead.ouaccntcode, unit) && equals(invhead.payincash, true) &&
                       isBlank(pass.bookedNumber) && pass.condition &&
                       between(pass.date, parameters.value(periodParameters.startdate.name).date(),
                               parameters.value(periodParameters.enddate.name).date());
    QList<Record> heads;
    QList<Value> keys;
    const auto choose = [&](const Sql& condition) {
        for (const Record& head : select(invhead).where(condition).orderBy(invhead.uq_id).rows(db())) {
            if (inIssuePeriod(head[pass.date], head[pass.time], parameters)) {
                heads << head;
                keys << head.at(invhead.cguid.name);
            }
        }
    };
    if (only)
        inBatches(*only, [&](const QList<Value>& some) { choose(chosen && isIn(invhead.uq_id, some)); });
    else
        choose(chosen);
    QMultiHash<QString, Record> linesOf;
    inBatches(keys, [&](const QList<Value>& some) {
        const Select lines = select(invitem)
                                 .columns({invitem.pcguid, invitem.amounts.iznos, invitem.amounts.mustbepayed})
                                 .where(isIn(invitem.pcguid, some));
        for (const Record& line : lines.rows(db()))
            linesOf.insert(line[invitem.pcguid], line);
    });

    std::map<GroupKey, VoucherGroup> groups;
    for (const Record& head : heads) {
        const QList<Record> lines = linesOf.values(head[invhead.cguid]);
        // A free-of-charge invoice brings in only what cannot be credited; one that brings in nothing is left out, but
        // a payable invoice without lines is counted with its number.
        const bool free = head[invhead.notpayable];
        Decimal paid;
        bool counted = lines.isEmpty() && !free;
        for (const Record& line : lines) {
            if (!free || line[invitem.amounts.mustbepayed]) {
                paid += line[invitem.amounts.iznos];
                counted = true;
            }
        }
        if (!counted)
            continue;
        const GroupKey key{head[invhead.ouaccntcode].trimmed(), head[invhead.blgcode].trimmed(),
                           head[invhead.cid_val].trimmed(), head[invhead.kid_val].trimmed(),
                           head[invhead.blgdoctype].trimmed()};
        VoucherGroup& group = groups[key];
        const QString number = head[invhead.docrefnum].trimmed();
        if (group.invoices.isEmpty() || number < group.lowest)
            group.lowest = number;
        if (group.invoices.isEmpty() || number > group.highest)
            group.highest = number;
        group.amount += paid;
        group.invoices << head[invhead.uq_id];
        group.numbers << number;
    }
    return groups;
}

QString deskName(const QString& code) {
    return code.isEmpty() ? QString("bez blagajne") : code;
}

/// What booking one group came to.
struct Booked {
    QString voucher;     ///< the line of the voucher made, if one was
    QString unbooked;    ///< why none was, when the group waits for a later closing
    QStringList deleted; ///< the numbers of the group's invoices deleted meanwhile
};

/// How a cash desk whose group waits for a later closing is named.
QString groupName(const GroupKey& key) {
    return QString("%1 %2").arg(deskName(std::get<1>(key)), std::get<2>(key));
}

/// Stores the group's voucher and stamps its invoices in one transaction. Gives the voucher made, or why none was.
Booked book(const Pass& pass, const Record& parameters, const GroupKey& key, const VoucherGroup& selected) {
    const auto& [unit, desk, currency, currencyName, type] = key;
    Booked booked;
    const auto unbooked = [&](const QString& why) {
        booked.unbooked = why;
        return booked;
    };
    Transaction transaction(db());
    // One at a time and lowest first, as every closing takes them: a statement over many would take them in the order
    // in which the server keeps them, which a change to one of them alters, so that two closings over the same
    // invoices could each hold one that the other waits for. Another closing may have booked one of them since they
    // were selected; the whole group then waits for the next.
    // An invoice deleted meanwhile is no longer the group's, and the others are booked without it.
    QList<Value> held;
    for (qsizetype index = 0; index < selected.invoices.size(); ++index) {
        const Value& invoice = selected.invoices[index];
        if (lockRows(db(), invhead, equals(invhead.uq_id, invoice) && isBlank(pass.bookedNumber)) > 0)
            held << invoice;
        else if (lockRows(db(), invhead, equals(invhead.uq_id, invoice)) == 0)
            booked.deleted << selected.numbers[index];
        else
            return unbooked("računi su u međuvremenu proknjiženi");
    }
    if (held.isEmpty())
        return booked;
    // The voucher holds the invoices as they are stored now that they are held, not as they were selected: a save
    // committed in between may have changed their amounts, or moved one of them to another group, which then waits.
    const auto stored = groupsOf(pass, parameters, &held);
    const auto found = stored.find(key);
    if (found == stored.end() || found->second.invoices != held)
        return unbooked("računi su se u međuvremenu promijenili");
    const VoucherGroup& group = found->second;

    DataSession session;
    VoucherModel model(session, voucherSources());
    if (!model.dataAdd())
        return unbooked(model.lastError());
    Cursor& voucher = model.cursor();
    voucher.assign({{blgprom.blgcode, desk},
                    {blgprom.ouaccntcode, unit},
                    {blgprom.doctype, type.isEmpty() ? QString(VoucherType::payIn) : type},
                    {blgprom.docrefnum, QString()},
                    {blgprom.cid_val, currency},
                    {blgprom.kid_val, currencyName},
                    {blgprom.amount, group.amount * pass.sign},
                    {blgprom.reasontxt, QString(pass.reason) + group.lowest + " do " + group.highest}});
    if (!model.dataSave())
        return unbooked(model.lastError());
    Record stamps{{*pass.stamps[0], voucher[blgprom.docrefnum]}, {*pass.stamps[1], voucher[blgprom.doctype]}};
    if (pass.stamps.size() > 2)
        stamps.set(*pass.stamps[2], desk);
    // Past the invoice's lock, which guards the operator's changes and not the cash desk's.
    inBatches(group.invoices,
              [&](const QList<Value>& some) { updateRows(db(), invhead, stamps, isIn(invhead.uq_id, some)); });
    transaction.commit();
    booked.voucher =
        QString("%1 %2, blagajna %3: %4 %5")
            .arg(voucher[blgprom.doctype], voucher[blgprom.docrefnum], desk, displayNumber(voucher[blgprom.amount], 2),
                 currencyName.isEmpty() ? currency : currencyName)
            .trimmed();
    return booked;
}

/// What the operator is told when the closing ends.
QString summaryOf(const ClosingOutcome& outcome, bool invoicesChosen) {
    QStringList parts;
    if (!outcome.vouchers.isEmpty())
        parts << "Napravljeni blagajnički dokumenti:\n" + outcome.vouchers.join("\n");
    else if (!invoicesChosen)
        parts << "Računi nisu odabrani, pa nije napravljen nijedan blagajnički dokument.";
    else if (outcome.unbooked.isEmpty() && outcome.deleted.isEmpty())
        parts << "U razdoblju nema neproknjiženih gotovinskih računa ni storna, pa nije napravljen nijedan blagajnički "
                 "dokument.";
    if (!outcome.unbooked.isEmpty())
        parts << outcome.unbooked.toldUnder("Promet ovih blagajni nije proknjižen:");
    if (!outcome.deleted.isEmpty())
        parts << "Ovi su računi u međuvremenu obrisani, pa nisu proknjiženi:\n" + outcome.deleted.join("\n");
    return parts.join("\n\n");
}

} // namespace

ClosingOutcome closeCashDesks(const Record& parameters) {
    ClosingOutcome outcome;
    if (!parameters.value("inclinv").logical())
        return outcome;
    const Pass passes[] = {
        {invhead.docdate,
         invhead.doctime,
         invhead.blgdocrefnum,
         Sql("1 = 1"),
         1,
         "Promet računa od ",
         {&invhead.blgdocrefnum, &invhead.blgdoctype}},
        {invhead.stordocdate,
         invhead.stordoctime,
         invhead.storblgdocrefnum,
         equals(invhead.docisstor, true),
         -1,
         "Promet storno računa od ",
         {&invhead.storblgdocrefnum, &invhead.storblgdoctype, &invhead.storblgcode}},
    };
    // Each group is a step of its own, done again where the server ends it; one that never stands waits for a later
    // closing, and the others are booked all the same.
    for (const Pass& pass : passes) {
        for (const auto& [key, group] : groupsOf(pass, parameters)) {
            const StepOutcome<Booked> step = stepOfBatch(db(), [&] { return book(pass, parameters, key, group); });
            outcome.unbooked.took(groupName(key), step, &Booked::unbooked);
            if (!step.stood)
                continue;
            if (!step.stood->voucher.isEmpty())
                outcome.vouchers << step.stood->voucher;
            outcome.deleted << step.stood->deleted;
        }
    }
    return outcome;
}

ClosingView::ClosingView() {
    startTime.assign(QString("00:00:00"));
    endTime.assign(now().time().toString("HH:mm:ss"));
    unit.assign(app().ou.accntcode);
    invoices.assign(true);
    receipts.assign(true);
    setJobFields(Form{Labelled{"period izrade dokumenata", "od", startDate, startTime, "do", endDate, endTime}, unit,
                      Labelled{"dokumenti", invoices, receipts}},
                 "CONC");
}

ClosingController::ClosingController() {
    onTask("CONC", [this] {
        notify("Knjiženje dokumenata u toku. ", briefly);
        const ClosingOutcome outcome = closeCashDesks(data());
        prompts().clearNotice();
        tell(summaryOf(outcome, data().value(closingParameters.inclinv.name).logical()),
             outcome.unbooked.isEmpty() ? Question::Icon::Information : Question::Icon::Warning);
        notify("Knjiženje dokumenata završeno. ", briefly);
        return true;
    });
}

} // namespace vestar
