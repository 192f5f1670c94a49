#pragma once

#include "data/model/model.h"

namespace vestar {

/// A receipt with its lines, newest first.
Sources receiptSources();
/// The newest 200 receipts of the business unit that is logged in, of all units when it has no accounting code.
Sources receiptListSources();

/// Makes out, numbers and stamps receipts, keeps their totals those of their lines and marks the declaration that a
/// receipt charges for as receipted.
class ReceiptModel : public Model {
public:
    using Model::Model;

protected:
    /// A new receipt is issued by the firm, the operator and the business unit that are logged in, with the
    /// currency, cash desk, group and accounting code of the receipt type "RCP001".
    void addDataPrepare(DataSource& source, Record& row) override;
    /// Before every save, of the receipt or of a line, drops the lines left without code, text and net, which that
    /// save then deletes where they are stored, and refuses a receipt with no line left. Dates, times and stamps a
    /// receipt at its first save.
    bool beforeSave(DataSource& source) override;
    /// A receipt saved without a number gets one from its type's expression.
    void numberRow(DataSource& source, Record& row) override;
    /// Every save of a receipt or of a line stores the receipt's totals as those of its stored lines.
    void writeAlong(DataSource& source) override;
    /// Totals that a save stored are no unsaved change of the receipt on the screen. After a receipt is saved, its
    /// declaration's financial status becomes "rcp".
    void afterSave(DataSource& source, bool succeeded) override;
    void afterRevert(DataSource& source, bool succeeded) override;

private:
    Record m_writtenAlong; ///< the totals that writeAlong() stored in the header
};

/// The receipt type that new receipts take.
inline constexpr auto receiptType = "RCP001";

} // namespace vestar
