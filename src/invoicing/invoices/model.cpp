#include "invoicing/invoices/model.h"

#include "data/database/db.h"
#include "data/numbering/document_numbers.h"
#include "framework/context/app.h"
#include "import/declaration/tables.h"
#include "invoicing/declaration_mark.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/sending.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/lines.h"
#include "master/office/document_defaults.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"
#include "tariff/national/customs_rates.h"
#include "transit/declaration/tables.h"

#include <utility>

namespace vestar {
namespace {

// Invoice numbers begin again each year, so a number is unique within its year. One that goes to the tax authority
// is also one that it can read, and that it reads as no other invoice's.
const NumberingScope invoiceNumbers{
    invhead, "račun", invhead.docrefnum, {&invhead.fltgroup, &invhead.ouaccntcode}, invhead.docdate, true};
const NumberingScope fiscalInvoiceNumbers{
    invhead,         "račun", invhead.docrefnum, {&invhead.fltgroup, &invhead.ouaccntcode},
    invhead.docdate, true,    &fiscalNumbers};
const NumberingScope postingNoticeNumbers{
    invhead, "odobrenje", invhead.okdocrefnum, {&invhead.fltgroup, &invhead.ouaccntcode}, invhead.docdate, true};

const QString nationalCurrency = "HRK";

QString timeOfDay() {
    return now().time().toString("HH:mm:ss");
}

Record invoiceType(const QString& code) {
    const auto type = select(invtypes).where(equals(invtypes.sifra, code)).orderBy(invtypes.uq_id).first(db());
    if (!type)
        throw Error(QString("Vrsta računa \"%1\" ne postoji: račun nema broj.").arg(code.trimmed()), Error::refused);
    return *type;
}

/// The words for a lock that another workstation's work stored since the invoice was read as `read`: those of what an
/// answer stored, before the marks of the send that brought it, else of the send, else of the lock alone (a print).
QString lockedMeanwhile(const Record& read, const Record& stored) {
    const DeclaredColumn* sent = nullptr;
    for (const DeclaredColumn* column : invhead.declaredColumns()) {
        const WrittenApart& apart = column->options().writtenApart;
        const Value& now = stored.at(column->name);
        const Value was = read.value(column->name);
        if (!apart.comesWithASend() || now == was || (isEmpty(now) && isEmpty(was)))
            continue;
        if (apart.by != WrittenApart::send)
            return invhead.storedMeanwhile(column->name, now);
        if (!sent)
            sent = column;
    }
    return sent ? invhead.storedMeanwhile(sent->name, stored.at(sent->name))
                : "Račun je u međuvremenu zaključan, pa se više ne može mijenjati.";
}

/// Why the stored invoice may no longer be changed: it is locked, or the cash desk has booked it into a voucher,
/// whose sum would then no longer be that of its invoices; none when it may. Asks the database, since another
/// workstation may have printed, fiscalised or booked the invoice since it was read. With `read`, the invoice as the
/// save read it, a lock stored since then is refused as every change made meanwhile, so that it may be read again.
std::optional<Error> refusalOf(const Sql& stored, const Record* read = nullptr) {
    const auto head = select(invhead).where(stored).first(db());
    if (!head)
        return std::nullopt;
    if ((*head)[invhead.docislocked] && read && !read->value(invhead.docislocked.name).logical())
        return Error(lockedMeanwhile(*read, *head), Error::updateConflict, {invhead.layoutName()});
    if ((*head)[invhead.docislocked])
        return Error(lockedInvoiceRefusal, Error::refused);
    if (!isEmpty((*head)[invhead.blgdocrefnum]))
        return Error(
            QString("Račun je proknjižen u blagajnički dokument %1 %2, pa se više ne može mijenjati ni "
                    "brisati; promet blagajne ispravlja se njegovim stornom.")
                .arg(QString((*head)[invhead.blgdoctype]).trimmed(), QString((*head)[invhead.blgdocrefnum]).trimmed()),
            Error::refused);
    return std::nullopt;
}

/// The closing has booked the reversal's negative sum, so the reversal stands.
void refuseTakingBackABookedReversal(const Record& head) {
    if (head[invhead.docisstor] || head.value(invhead.uq_id.name).isNull())
        return;
    const auto stored = select(invhead)
                            .columns({invhead.docisstor, invhead.storblgdoctype, invhead.storblgdocrefnum})
                            .where(equals(invhead.uq_id, head[invhead.uq_id]))
                            .first(db());
    if (stored && (*stored)[invhead.docisstor] && !isEmpty((*stored)[invhead.storblgdocrefnum]))
        throw Error(QString("Storno računa je proknjižen u blagajnički dokument %1 %2, pa se više ne može poništiti.")
                        .arg(QString((*stored)[invhead.storblgdoctype]).trimmed(),
                             QString((*stored)[invhead.storblgdocrefnum]).trimmed()),
                    Error::refused);
}

/// Refuses, in the transaction that holds the invoice's row, to write an invoice that another workstation is sending:
/// what leaves is the invoice as it was stored when that workstation took it.
void refuseWhileSentElsewhere(const QString& invguid) {
    if (isClaimedElsewhere(invguid))
        throw Error("Račun upravo šalje druga radna stanica, pa se sada ne može mijenjati ni brisati. Pokušajte ponovo "
                    "kada ga pošalje.",
                    Error::refused);
}

/// National currency for one unit of the invoice's; 1 for the national currency and while the currency is blank. A
/// currency without a customs rate on the day gets none, so that its amounts in national currency stay empty rather
/// than wrong.
Decimal rateOf(const Record& head) {
    const QString currency = head[invhead.cid_val].trimmed();
    if (currency.isEmpty() || currency == nationalCurrency)
        return 1;
    const QDate day = head[invhead.docdate].isNull() ? today() : head[invhead.docdate];
    return customsRate(currency, QDateTime(day, QTime(12, 0))).value_or(Decimal());
}

/// What the operator must pay: all of it, or of a free-of-charge invoice the lines that cannot be credited.
Decimal amountForPayment(const Record& head, const QList<Record>& lines) {
    if (!head[invhead.notpayable])
        return lineTotals(lines)[invhead.totals.totalamount];
    Decimal payable;
    for (const Record& line : lines) {
        if (line[invitem.amounts.mustbepayed])
            payable += line[invitem.amounts.iznos];
    }
    return payable;
}

Record domesticAmounts(const Record& line, Decimal rate) {
    const ServiceAmounts& amounts = invitem.amounts;
    return {{invitem.iznbp_dom, (line[amounts.iznbp] * rate).rounded(2)},
            {invitem.iznpor_dom, (line[amounts.iznpor] * rate).rounded(2)},
            {invitem.iznos_dom, (line[amounts.iznos] * rate).rounded(2)}};
}

/// The declaration that the invoice charges for, by the kind that it was handed over from.
std::optional<ChargedDeclaration> sourceDeclaration(const Record& head) {
    const QString kind = head[invhead.source.gdtype].trimmed();
    const QString lrn = head[invhead.source.gdlocrefnum];
    const QString mrn = head[invhead.source.gdrefnum];
    const auto keyOf = [](const Table& table, const Sql& condition) -> std::optional<Record> {
        const auto found = select(table).columns({table.uq_id}).where(condition).orderBy(table.uq_id).first(db());
        if (!found)
            return std::nullopt;
        return Record{{"uq_id", found->at("uq_id")}};
    };
    if (kind.isEmpty() && !lrn.isEmpty()) {
        if (const auto key = keyOf(gdhead, equals(gdhead.locrefnum, lrn)))
            return ChargedDeclaration{"ncts", *key};
    } else if (kind == "AISGD") {
        std::optional<Record> key;
        if (!mrn.isEmpty())
            key = keyOf(aisgdhead, equals(aisgdhead.movrefnum, mrn));
        if (!key && !lrn.isEmpty())
            key = keyOf(aisgdhead, equals(aisgdhead.locrefnum, lrn));
        if (key)
            return ChargedDeclaration{"ais", *key};
    }
    return std::nullopt;
}

} // namespace

Sources invoiceSources() {
    return {tableSource(invhead).orderBy({descending(invhead.docdate), descending(invhead.docrefnum)}).keyOnly(),
            itemSource(invitem, invhead).keyOnly()};
}

Record typeDefaults(const Record& type, const Record& head) {
    const QDate from = head[invhead.docdate].isNull() ? today() : head[invhead.docdate];
    const Decimal days = type[invtypes.duedays];
    return {{invhead.invtype, type[invtypes.invtype]},
            {invhead.fltgroup, type[invtypes.invgroup]},
            {invhead.blgcode, type[invtypes.blgsif]},
            {invhead.storblgcode, type[invtypes.blgsif]},
            {invhead.duedays, days},
            {invhead.duedate, from.addDays(days.toInteger())},
            {invhead.cid_val, type[invtypes.currcode]},
            {invhead.kid_val, type[invtypes.currname]},
            {invhead.payincash, type[invtypes.payincash]},
            {invhead.notpayable, type[invtypes.notpayable]}};
}

void InvoiceModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(invitem)) {
        row.set(invitem.kolicina, Decimal(1));
        return;
    }
    if (!source.is(invhead))
        return;
    const AppContext& office = app();
    row.merge(issuerDefaults(invhead.issuer, invhead.docplace, invhead.ouaccntcode));
    row.merge(Record{{invhead.issuerrepfiscode, office.user.fiscode.trimmed()},
                     {invhead.issuerrepoib, office.user.oib.trimmed()},
                     {invhead.devaccntcode, office.device.fisdevcode}});
}

void InvoiceModel::settleLines() {
    Cursor& lines = cursor(invitem);
    for (int position = lines.count() - 1; position >= 0; --position) {
        if (isBlankLine(lines.at(position)) && lines.moveTo(position))
            lines.remove();
    }
    lines.first();
    cursor(invhead).assign(lineTotals(lines.rows()));
}

bool InvoiceModel::beforeSave(DataSource& source) {
    if (!source.is(invhead) && !source.is(invitem))
        return true;
    // Refused here while the edits are as the operator left them; writeFirst() asks again under the hold.
    if (const Value key = cursor(invhead)[invhead.uq_id]; !key.isNull())
        refuseChanging(equals(invhead.uq_id, key), &cursor(invhead).oldRow());
    if (!source.is(invhead))
        return true;
    Cursor& head = source.cursor();
    if (!passLock)
        settleLines();
    const bool dated = head[invhead.docdate].isNull();
    if (dated)
        head.set(invhead.docdate, today());
    if (isEmpty(head[invhead.doctime]))
        head.set(invhead.doctime, timeOfDay());
    // The rate of a new invoice is that of the day of its first save; so is one of a currency changed since.
    if (dated || head[invhead.tecaj].isZero() || head.oldRow().value(invhead.cid_val.name) != head[invhead.cid_val])
        head.set(invhead.tecaj, rateOf(head.row()));
    stampCreator(head);
    return true;
}

void InvoiceModel::writeFirst(DataSource& source) {
    if (!source.is(invhead) && !source.is(invitem))
        return;
    const Cursor& head = cursor(invhead);
    // By `cguid`, which a new invoice already has; one that is not stored yet has nothing to hold.
    const Sql stored = equals(invhead.cguid, head[invhead.cguid]);
    if (lockRows(db(), invhead, stored) == 0)
        return;
    refuseChanging(stored, &head.oldRow());
    if (source.is(invhead))
        refuseTakingBackABookedReversal(head.row());
}

void InvoiceModel::refuseChanging(const Sql& stored, const Record* read) const {
    if (passLock)
        return;
    if (std::optional<Error> refusal = refusalOf(stored, read))
        throw *refusal;
}

bool InvoiceModel::beforeAdd(DataSource& source) {
    // A line is the invoice's change as much as its save is: a locked invoice takes none.
    if (const Value key = cursor(invhead)[invhead.uq_id]; source.is(invitem) && !key.isNull())
        refuseChanging(equals(invhead.uq_id, key));
    return true;
}

void InvoiceModel::numberRow(DataSource& source, Record& row) {
    if (!source.is(invhead))
        return;
    const bool numbered = !isEmpty(row[invhead.docrefnum]);
    const bool noticeWanted = isEmpty(row[invhead.okdocrefnum]);
    const bool fiscal = paidThroughTheTaxAuthority(row);
    // A number that goes to the tax authority is checked at each save, as the payment may have changed since.
    if (!numbered || noticeWanted || fiscal) {
        const Record type = invoiceType(row[invhead.doctype]);
        Record names = numberingContext();
        names.set("loInvTypeData", type);
        names.set("tcAlias", "CA__INVHEAD");
        // Both numbers count from the same newest invoice of the group, so the notice's is taken before the
        // invoice's own number is drawn.
        if (noticeWanted && type[invtypes.notpayable])
            takeNumber(db(), postingNoticeNumbers, row, type[invtypes.refnumexp], names);
        takeNumber(db(), fiscal ? fiscalInvoiceNumbers : invoiceNumbers, row, type[invtypes.refnumexp], names);
    }
    row.merge(fiscalPlaceOf(row));
}

void InvoiceModel::writeAlong(DataSource& source) {
    const std::optional<Sql> held = holdStoredHeader(source, invhead, invitem);
    if (!held)
        return;
    const Sql& stored = *held;
    const Cursor& head = cursor(invhead);
    refuseWhileSentElsewhere(head[invhead.cguid]);
    const Record storedHead = select(invhead).where(stored).first(db()).value();
    const QList<Record> lines =
        select(invitem).where(equals(invitem.pcguid, head[invhead.cguid])).orderBy(invitem.uq_id).rows(db());

    const Decimal rate = storedHead[invhead.tecaj];
    for (const Record& line : lines) {
        const Record domestic = domesticAmounts(line, rate);
        if (Record(line).merge(domestic) != line)
            updateRows(db(), invitem, domestic, equals(invitem.uq_id, line[invitem.uq_id]));
    }
    // Totals that follow from the lines are no operator's change to the header and leave its version alone.
    Record along = lineTotals(lines);
    along.set(invhead.totalforpayamount, amountForPayment(storedHead, lines));
    updateRows(db(), invhead, along, stored);
    m_writtenAlong = along;
}

void InvoiceModel::afterSave(DataSource& source, bool succeeded) {
    const Record along = std::exchange(m_writtenAlong, {});
    if (!succeeded)
        return;
    // A header without edits shows what is stored, also after a line's save; one with edits pending shows the
    // totals of the lines on screen, which count as stored where they are those stored.
    acceptWrittenAlong(invhead, along);
    if (!source.is(invhead))
        return;
    // The invoice stands whatever becomes of the declaration's status.
    const Record head = cursor(invhead).row();
    markDeclaration([&] { return sourceDeclaration(head); }, "inv",
                    QString("Račun %1 je spremljen").arg(QString(head[invhead.docrefnum]).trimmed()),
                    "deklaracija nije označena kao fakturirana", "Račun");
}

void InvoiceModel::afterRead(DataSource& source, bool succeeded) {
    Cursor& head = cursor(invhead);
    if (!succeeded || !source.is(invhead) || !head.hasRow() || head[invhead.fisdelayeddelivery] ||
        isEmpty(head[invhead.fisseccode]) || !isEmpty(head[invhead.fisjir]))
        return;
    // The authority may hold its record, so the next fiscalisation delivers it late: the invoice shows that once it
    // is stored.
    bool stored = false;
    attempt([&] { stored = storeLateDeliveryWhereInterrupted(head.row()); });
    if (stored)
        head.acceptValues({{invhead.fisdelayeddelivery, true}});
}

bool InvoiceModel::beforeDelete(DataSource& source, const Record& key) {
    m_deleting.clear();
    if (!source.is(invhead) || !source.adapter())
        return true;
    const Sql stored = source.adapter()->idToFilter(key);
    for (const Record& head : select(invhead).columns({invhead.cguid}).where(stored).rows(db()))
        m_deleting << head[invhead.cguid];
    refuseChanging(stored);
    return true;
}

void InvoiceModel::deleteFirst(DataSource& source) {
    if (!source.is(invhead))
        return;
    for (const QString& invguid : m_deleting) {
        const Sql stored = equals(invhead.cguid, invguid);
        if (lockRows(db(), invhead, stored) > 0)
            refuseChanging(stored);
    }
}

void InvoiceModel::deleteAlong(DataSource& source) {
    if (!source.is(invhead))
        return;
    for (const QString& invguid : std::exchange(m_deleting, {}))
        refuseWhileSentElsewhere(invguid);
}

bool InvoiceModel::dataStorno() {
    Cursor& head = cursor(invhead);
    // What the operator changed goes through the lock guard first, so that the reversal carries no other change.
    if (head.state() != RowState::Unchanged && !dataSave(invhead))
        return false;
    const bool reversed = head[invhead.docisstor];
    head.set(invhead.docisstor, !reversed);
    head.set(invhead.stordocdate, reversed ? QDate() : today());
    head.set(invhead.stordoctime, reversed ? QString() : timeOfDay());
    const bool passed = std::exchange(passLock, true);
    const bool saved = dataSave(invhead);
    passLock = passed;
    return saved;
}

} // namespace vestar
