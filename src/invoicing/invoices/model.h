#pragma once

#include "data/model/model.h"

namespace vestar {

/// An invoice with its lines, newest first.
Sources invoiceSources();

/// Numbers, dates and reverses invoices.
class InvoiceModel : public Model {
public:
    using Model::Model;

    /// While set, a locked invoice is saved all the same: what fiscalises it or writes its e-invoice status sets it.
    bool passLock = false;

    /// Reverses the current invoice on its own row and stores that at once: the reversal's date and time are now's.
    /// Reversing it again clears all three. A locked invoice can be reversed too; its lines stay as they are. Unsaved
    /// changes of the header are saved first, and when they cannot be, nothing is reversed.
    bool dataStorno();

protected:
    /// A new invoice is made out by the firm, the operator, the business unit and the device that are logged in.
    void addDataPrepare(DataSource& source, Record& row) override;
    /// Dates an invoice at its first save. Refuses to save an invoice, or a line of one, that is locked in the
    /// database, saying so in lastError(); the edits stay pending.
    bool beforeSave(DataSource& source) override;
    /// An invoice saved without a number gets one from its type's expression; a free-of-charge one also gets its
    /// posting notice's, made by the same expression, counted from a blank invoice when its group has none yet.
    void numberRow(DataSource& source, Record& row) override;
};

} // namespace vestar
