#include "invoicing/invoices/model.h"

#include "data/database/db.h"
#include "data/numbering/document_numbers.h"
#include "framework/context/app.h"
#include "invoicing/invoices/tables.h"
#include "master/office/document_defaults.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

#include <utility>

namespace vestar {
namespace {

// Invoice numbers begin again each year, so a number is unique within its year.
const NumberingScope invoiceNumbers{
    invhead, invhead.docrefnum, {&invhead.fltgroup, &invhead.ouaccntcode}, &invhead.docdate};
const NumberingScope postingNoticeNumbers{
    invhead, invhead.okdocrefnum, {&invhead.fltgroup, &invhead.ouaccntcode}, &invhead.docdate};

QString timeOfDay() {
    return now().time().toString("HH:mm:ss");
}

Record invoiceType(const QString& code) {
    const auto type = select(invtypes).where(equals(invtypes.sifra, code)).orderBy(invtypes.uq_id).first(db());
    if (!type)
        throw Error(QString("Vrsta računa \"%1\" ne postoji: račun nema broj.").arg(code.trimmed()), Error::refused);
    return *type;
}

/// Asks the database, since another workstation may have printed or fiscalised the invoice since it was read.
bool isLocked(const Value& key) {
    if (key.isNull())
        return false;
    const auto stored = select(invhead).columns({invhead.docislocked}).where(equals(invhead.uq_id, key)).first(db());
    return stored && (*stored)[invhead.docislocked];
}

} // namespace

Sources invoiceSources() {
    return {tableSource(invhead).orderBy({descending(invhead.docdate), descending(invhead.docrefnum)}).keyOnly(),
            itemSource(invitem, invhead).keyOnly()};
}

void InvoiceModel::addDataPrepare(DataSource& source, Record& row) {
    if (!source.is(invhead))
        return;
    const AppContext& office = app();
    const auto orFirm = [](const QString& unit, const QString& firm) { return isEmpty(unit) ? firm : unit; };
    row.merge(firmAsTrader(invhead.issuer));
    row.merge(Record{{invhead.issuer.rep, office.user.fullName()},
                     {invhead.issuerrepfiscode, office.user.fiscode.trimmed()},
                     {invhead.issuerrepoib, office.user.oib.trimmed()},
                     {invhead.docplace, placeOfOffice()},
                     {invhead.issuer.tel, orFirm(office.ou.tel1, office.company.tel_1)},
                     {invhead.issuer.fax, orFirm(office.ou.fax1, office.company.fax_1)},
                     {invhead.ouaccntcode, office.ou.accntcode},
                     {invhead.devaccntcode, office.device.fisdevcode}});
}

bool InvoiceModel::beforeSave(DataSource& source) {
    if (!source.is(invhead) && !source.is(invitem))
        return true;
    if (!passLock && isLocked(cursor(invhead)[invhead.uq_id]))
        throw Error("Račun je zaključan, pa se više ne može mijenjati.", Error::refused);
    if (!source.is(invhead))
        return true;
    Cursor& head = source.cursor();
    if (head[invhead.docdate].isNull())
        head.set(invhead.docdate, today());
    if (isEmpty(head[invhead.doctime]))
        head.set(invhead.doctime, timeOfDay());
    stampCreator(head);
    return true;
}

void InvoiceModel::numberRow(DataSource& source, Record& row) {
    if (!source.is(invhead))
        return;
    const bool numbered = !isEmpty(row[invhead.docrefnum]);
    const bool noticeWanted = isEmpty(row[invhead.okdocrefnum]);
    if (numbered && !noticeWanted)
        return;
    const Record type = invoiceType(row[invhead.doctype]);
    Record names = numberingContext();
    names.set("loInvTypeData", type);
    names.set("tcAlias", "CA__INVHEAD");
    // Both numbers count from the same newest invoice of the group, so the notice's is taken before the invoice's
    // own number is drawn.
    if (noticeWanted && type[invtypes.notpayable])
        takeNumber(db(), postingNoticeNumbers, row, type[invtypes.refnumexp], names);
    takeNumber(db(), invoiceNumbers, row, type[invtypes.refnumexp], names);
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
