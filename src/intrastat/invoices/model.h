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

private:
    /// Throws a refusal when the stored invoice of this `uq_id` is locked.
    void refuseIfLocked(const Value& id) const;
};

} // namespace vestar
