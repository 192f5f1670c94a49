/*
 * Looks up the type named by the header's `doctype` and lists the forms to print, the posting
 * notice following the invoice when the type is `notpayable`.
 */
#include "invoicing/invoices/print_forms.h"

#include "data/database/db.h"
#include "invoicing/invoices/tables.h"
#include "platform/sql/select.h"

#include <algorithm>

namespace vestar {
namespace {

PrintForm formOf(const QString& formId, const QString& variant, Decimal copies) {
    const QString idObl = variant.trimmed().isEmpty() ? QString(standardVariant) : variant.trimmed();
    // A count below 1 becomes 1, so 0 prints once and 3 stays 3.
    return {.formId = formId, .idObl = idObl, .copies = int(std::max<qint64>(copies.toInteger(), 1))};
}

} // namespace

std::vector<PrintForm> invoicePrintForms(const Record& head) {
    // An unknown type falls back to a blank row, which formOf() fills up.
    const Record type =
        select(invtypes).where(equals(invtypes.sifra, head[invhead.doctype])).first(db()).value_or(invtypes.blankRow());
    std::vector<PrintForm> forms{formOf("INVOICE", type[invtypes.invoblid], type[invtypes.invcopiesnum])};
    if (type[invtypes.notpayable])
        forms.push_back(formOf("INVOICEOK", type[invtypes.okoblid], type[invtypes.okcopiesnum]));
    return forms;
}

} // namespace vestar
