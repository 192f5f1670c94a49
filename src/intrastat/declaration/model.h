#pragma once

#include "data/model/model.h"

namespace vestar {

/// A declaration with its items (read in their order), its links to source invoices and, read-only through the
/// links, the headers of those invoices. The document object lists the items under "Items".
Sources intrastatSources();

/// A declaration over intrastatSources(): its defaults, number and stamps, the keys of its links, its statuses and
/// its totals.
class IntrastatModel : public Model {
public:
    using Model::Model;

    /// Numbers the items from 1 in their order and puts their count and sums into the header.
    void sumItems();

    /// Format "G2B" gives the IR001A form of the declaration in its envelope (see messages.h) under `data`.
    Record getData(const DataRequest& request) override;

protected:
    /// "CUSTSTAT" and "REGREFNUM" of a StatusParam go into the stored declaration of its key. Any other status
    /// writes nothing and succeeds.
    bool storeStatus(const Record& parameter) override;
    void addDataPrepare(DataSource& source, Record& row) override;
    bool beforeSave(DataSource& source) override;
    /// A new declaration's number, from counter "INST".
    void numberRow(DataSource& source, Record& row) override;
    /// Every save of the header or of an item stores the header's count and sums as those of its stored items, an
    /// item's save numbering them too; a header's save keeps the totals in which it differs from the items on screen
    /// (totalsToStore()), and gives its links the header's `uq_id`.
    void writeAlong(DataSource& source) override;
    /// The totals and the number so written are no unsaved change on the screen.
    void afterSave(DataSource& source, bool succeeded) override;

private:
    Record m_writtenAlong;  ///< what writeAlong() stored in the header
    Record m_writtenNumber; ///< the number that writeAlong() stored in the item saved
};

/// `totalnumitems`, `totalnettomass`, `totalgoodsinvvalue` and `totalgoodsstatvalue` of a header with these items.
Record itemTotals(const QList<Record>& items);

} // namespace vestar
