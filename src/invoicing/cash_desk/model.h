#pragma once

#include "app/forms/standard_form.h"
#include "data/model/model.h"

namespace vestar {

/// One voucher.
Sources voucherSources();
/// The vouchers of the business unit that is logged in, of all units when it has no accounting code; newest first.
Sources voucherListSources();

/// Makes out, numbers and stamps cash-desk vouchers.
class VoucherModel : public Model {
public:
    using Model::Model;

protected:
    /// A new voucher is issued by the firm, the operator and the business unit that are logged in.
    void addDataPrepare(DataSource& source, Record& row) override;
    /// Dates, times and stamps a voucher where it is still blank.
    bool beforeSave(DataSource& source) override;
    /// A voucher saved without a number gets one from its cash desk's expression for its type, counted within the
    /// cash desk, business unit and type; a number that the operator typed is kept, unless another voucher of that
    /// scope has it.
    void numberRow(DataSource& source, Record& row) override;
    /// A voucher that the closing made holds the sum of the invoices that name it: it is neither changed nor deleted,
    /// as they are not, so that its number is never given again.
    bool beforeDelete(DataSource& source, const Record& key) override;
    void deleteAlong(DataSource& source) override;

private:
    QList<Record> m_deleting; ///< the stored vouchers that the delete under way takes
};

/// What printing a voucher offers: "BLGUPL" for a pay-in voucher, "BLGISP" for a pay-out one, nothing for a voucher
/// without a known type.
std::vector<PrintForm> voucherPrintForms(const Record& voucher);

} // namespace vestar
