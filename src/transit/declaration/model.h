#pragma once

#include "data/model/model.h"
#include "transit/declaration/totals.h"

namespace vestar {

/// A transit declaration over declarationSources(): its defaults, its LRN and stamps, and its statuses.
class DeclarationModel : public Model {
public:
    using Model::Model;

    /// Puts these rows in place of the items of a new declaration. They get keys of their own, count as saved and
    /// wait for the header's save.
    void replaceItems(const QList<Record>& items);

    /// Numbers the items from 1 in their order.
    void numberItems();
    /// What the header should hold for the items as they are now; see headerTotals().
    Record totals() const;

    /// Format "G2B" gives the envelope of CC015B, of CC013B with the option `AmendmentTypeFlag`, or of CC014A with
    /// `cancellreason`. Format "XML" with the scheme CC015B gives the bytes of that message alone.
    Record getData(const DataRequest& request) override;

protected:
    /// "CUSTSTAT", "FINSTAT" and "MOVREFNUM" of a StatusParam go straight into the stored declaration of its key.
    bool storeStatus(const Record& parameter) override;
    void addDataPrepare(DataSource& source, Record& row) override;
    bool beforeSave(DataSource& source) override;
    /// A new declaration's LRN.
    void numberRow(DataSource& source, Record& row) override;
    /// Every save of the header or of an item makes the stored header's totals those of the stored items, in its
    /// transaction (see totalsToStore()). In test mode a header's save then reports it to the work flow.
    void writeAlong(DataSource& source) override;
    void afterSave(DataSource& source, bool succeeded) override;

private:
    Record m_writtenAlong; ///< what writeAlong() stored in the header
    mutable PackageCounts m_packageCounts;
};

/// Makes the item numbers, totals and guarantee amounts of a stored declaration those of its stored items. Throws Error
/// when that cannot be written.
void recomputeStoredDeclaration(const Record& key);

} // namespace vestar
