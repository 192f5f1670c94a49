#pragma once

#include "data/model/model.h"

namespace vestar {

/// An invoice with its lines, lines read by `itemnum`. The document object lists them under "items".
Sources sourceInvoiceSources();

/// An invoice over sourceInvoiceSources(): its defaults and stamps, the lock, its document object and its totals.
class SourceInvoiceModel : public Model {
public:
    using Model::Model;

    /// Mode Object takes a document object as the invoice: the header's columns but `uq_id`, and its "items" in place
    /// of the lines that the cursor held, each line keeping a `cguid` that it brings. Nothing is written: the
    /// header's save writes it all in one transaction.
    void putData(const DataRequest& request, const Record& data) override;
    /// Format "XML" gives the bytes of the invoice's own file in `data`: the current header and all its lines.
    Record getData(const DataRequest& request) override;

    /// Numbers the lines from 1 in their order and sums their count and value into the header, and their net mass
    /// too when `withMass`: the total net mass is otherwise the typed one, which the warnings compare with the lines.
    void sumLines(bool withMass);

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    /// A header needs its number; it gets today's date, the time and the creator's stamps where it has none.
    /// Neither the header nor a line of a locked invoice is saved.
    bool beforeSave(DataSource& source) override;
    bool beforeDelete(DataSource& source, const Record& key) override;
    /// Every save of the header or of a line stores the header's count and value as those of its stored lines, a
    /// line's save numbering them too; a header's save keeps the totals in which it differs from the lines on screen
    /// (totalsToStore()).
    void writeAlong(DataSource& source) override;
    /// The totals and the number so written are no unsaved change on the screen.
    void afterSave(DataSource& source, bool succeeded) override;

private:
    /// Throws a refusal when the stored invoice of this `uq_id` is locked.
    void refuseIfLocked(const Value& id) const;

    Record m_writtenAlong;  ///< what writeAlong() stored in the header
    Record m_writtenNumber; ///< the number that writeAlong() stored in the line saved
};

/// `totalnumitems`, `totalnettoamount` and `totalamount` of a header (its discount and charges) with these lines.
Record sourceInvoiceTotals(const QList<Record>& lines, const Record& head);

} // namespace vestar
