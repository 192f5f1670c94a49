/*
 * Holds the rules by which cash-desk vouchers are prepared, numbered, saved and deleted. A new row
 * gets the issuer's defaults, beforeSave() fills what is blank, and numberRow() checks the type
 * and the cash desk before it takes a number. Saving and deleting share one refusal,
 * refuseClosingsVoucher(), which looks for invoices that name the voucher as it is stored. A
 * delete needs two steps for this: beforeDelete() collects the stored rows and deleteAlong()
 * checks them. The table of voucher kinds ties a type to its numbering expression and its print
 * form.
 */
#include "invoicing/cash_desk/model.h"

#include "data/database/db.h"
#include "data/numbering/document_numbers.h"
#include "framework/context/app.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/invoices/tables.h"
#include "master/office/document_defaults.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

// Numbers are counted for each combination of these three columns, by the voucher's date. The
// indexes of BlgProm are built over the same columns, so a change here concerns them as well.
const NumberingScope voucherNumbers{blgprom,
                                    "blagajnički dokument",
                                    blgprom.docrefnum,
                                    {&blgprom.blgcode, &blgprom.ouaccntcode, &blgprom.doctype},
                                    blgprom.docdate};

/// The expression and the print form of each kind of voucher, by the first three letters of its type.
struct VoucherKind {
    const char* type;
    const Memo& expression;
    const char* formId;
    const char* name; ///< in the genitive
};
// A new kind needs its row here; without one its vouchers are refused a number and offer no print
// form.
const VoucherKind voucherKinds[] = {{VoucherType::payIn, blgsif.uplrefnumexp, "BLGUPL", "uplatnice"},
                                    {VoucherType::payOut, blgsif.isprefnumexp, "BLGISP", "isplatnice"}};

// Blanks around the type and its case do not matter: " uplatnica" is cut to "UPL" and finds the
// pay-in kind. The result points into the table above, or is null for a blank or unknown type.
const VoucherKind* kindOf(const QString& type) {
    for (const VoucherKind& kind : voucherKinds) {
        if (type.trimmed().left(3).toUpper() == kind.type)
            return &kind;
    }
    return nullptr;
}

// A blank code finds nothing and asks the database nothing. Where several desks share a code, the
// one with the lowest `uq_id` is taken.
std::optional<Record> findCashDesk(const QString& code) {
    if (code.trimmed().isEmpty())
        return std::nullopt;
    return select(blgsif).where(equals(blgsif.sifra, code.trimmed())).orderBy(blgsif.uq_id).first(db());
}

/// Refuses a stored voucher that the closing has booked invoices or their reversals into: those invoices name it by its
/// cash desk, business unit, type and number.
void refuseClosingsVoucher(const Record& stored) {
    // The unit must match too, because numbers are counted within it: two units can each have the
    // same number at one desk for one type.
    const Sql unit = equalsOrBlank(invhead.ouaccntcode, stored[blgprom.ouaccntcode]);
    // An invoice names a voucher in either of two sets of columns, one for its booking and one for
    // its reversal; a match in one set is enough.
    const Sql named =
        (equals(invhead.blgcode, stored[blgprom.blgcode]) && equals(invhead.blgdoctype, stored[blgprom.doctype]) &&
         equals(invhead.blgdocrefnum, stored[blgprom.docrefnum])) ||
        (equals(invhead.storblgcode, stored[blgprom.blgcode]) &&
         equals(invhead.storblgdoctype, stored[blgprom.doctype]) &&
         equals(invhead.storblgdocrefnum, stored[blgprom.docrefnum]));
    // A voucher without a number passes without a query, since the number is part of what an
    // invoice names it by.
    if (isEmpty(stored[blgprom.docrefnum]) || !select(invhead).where(unit && named).exists(db()))
        return;
    throw Error(QString("Blagajnički dokument %1 %2 napravilo je zaključenje blagajne od računa koji su u njega "
                        "proknjiženi, pa se ne može mijenjati ni brisati; promet blagajne ispravlja se stornom računa.")
                    .arg(stored[blgprom.doctype].trimmed(), stored[blgprom.docrefnum].trimmed()),
                Error::refused);
}

} // namespace

Sources voucherSources() {
    return {tableSource(blgprom).orderBy({descending(blgprom.docdate), descending(blgprom.docrefnum)}).keyOnly()};
}

Sources voucherListSources() {
    Source list = tableSource(blgprom).orderBy({descending(blgprom.docdate), descending(blgprom.docrefnum)}).readOnly();
    if (const QString unit = app().ou.accntcode.trimmed(); !unit.isEmpty())
        list.where(equals(blgprom.ouaccntcode, unit));
    return {list};
}

void VoucherModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(blgprom))
        row.merge(issuerDefaults(blgprom.principal, blgprom.docplace, blgprom.ouaccntcode));
}

bool VoucherModel::beforeSave(DataSource& source) {
    if (!source.is(blgprom))
        return true;
    Cursor& voucher = source.cursor();
    // Only blanks are filled, so a date or time that was typed stays. The date also matters to
    // numbering, as `voucherNumbers` counts by it.
    if (voucher[blgprom.docdate].isNull())
        voucher.set(blgprom.docdate, today());
    if (isEmpty(voucher[blgprom.doctime]))
        voucher.set(blgprom.doctime, now().time().toString("HH:mm:ss"));
    stampCreator(voucher);
    return true;
}

void VoucherModel::numberRow(DataSource& source, Record& row) {
    if (!source.is(blgprom))
        return;
    // As it is stored, whatever the editor has made of it; held until the save ends.
    if (const Value key = row.value(blgprom.uq_id.name); !key.isNull() && key.integer() > 0) {
        // A key that is null or not above zero marks a row not stored yet, which no invoice can
        // name. For a stored one the lock comes before the read, so that the row cannot change
        // between the check and the save.
        const Sql stored = equals(blgprom.uq_id, key);
        lockRows(db(), blgprom, stored);
        if (const std::optional<Record> voucher = select(blgprom).where(stored).first(db()))
            refuseClosingsVoucher(*voucher);
    }
    // The type is settled before the desk because it decides which of the desk's two expressions
    // is used.
    const VoucherKind* kind = kindOf(row[blgprom.doctype]);
    if (!kind)
        throw Error("Odaberite vrstu dokumenta (uplatnica ili isplatnica): dokument nema broj.", Error::refused);
    const std::optional<Record> desk = findCashDesk(row[blgprom.blgcode]);
    if (!desk)
        throw Error(QString("Blagajna \"%1\" ne postoji: dokument nema broj.").arg(row[blgprom.blgcode].trimmed()),
                    Error::refused);
    const QString expression = (*desk)[kind->expression];
    // A missing expression matters only when the number is blank; a voucher with a typed number
    // goes on to takeNumber() even at a desk without one.
    if (isEmpty(row[blgprom.docrefnum]) && expression.trimmed().isEmpty())
        throw Error(QString("Blagajna \"%1\" nema izraz za broj %2: dokument nema broj.")
                        .arg(row[blgprom.blgcode].trimmed(), kind->name),
                    Error::refused);
    // The chosen desk's record goes along with the expression, next to the general numbering
    // context.
    Record names = numberingContext();
    names.set("loBlgTypeData", *desk);
    names.set("tcAlias", "CA__BLGPROM");
    names.set("tcScope", "BLG");
    takeNumber(db(), voucherNumbers, row, expression, names);
}

bool VoucherModel::beforeDelete(DataSource& source, const Record& key) {
    // Emptied first, so that rows collected for an earlier delete that never reached deleteAlong()
    // are not checked again.
    m_deleting.clear();
    // Read from the table, not from the cursor, while the rows are still there. A refusal must
    // rest on what the invoices name, not on edited values.
    if (source.is(blgprom) && source.adapter())
        m_deleting = select(blgprom).where(source.adapter()->idToFilter(key)).rows(db());
    return true;
}

void VoucherModel::deleteAlong(DataSource& source) {
    if (!source.is(blgprom))
        return;
    // Inside the delete's transaction, so that it is undone.
    for (const Record& voucher : std::exchange(m_deleting, {}))
        refuseClosingsVoucher(voucher);
}

std::vector<PrintForm> voucherPrintForms(const Record& voucher) {
    // An empty list, not an error, for an unknown type: such a voucher can still be shown, it just
    // offers no form.
    const VoucherKind* kind = kindOf(voucher.value(blgprom.doctype.name).text());
    return kind ? std::vector<PrintForm>{{.formId = kind->formId}} : std::vector<PrintForm>{};
}

} // namespace vestar
