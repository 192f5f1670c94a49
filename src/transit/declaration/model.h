#pragma once

#include "data/model/model.h"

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

    /// "CUSTSTAT", "FINSTAT" and "MOVREFNUM" of a StatusParam go straight into the stored declaration of its key.
    bool writeStatus(const Record& parameter) override;

    /// Format "G2B" gives the envelope of CC015B, of CC013B with the option `AmendmentTypeFlag`, or of CC014A with
    /// `cancellreason`. Format "XML" with the scheme CC015B gives the bytes of that message alone.
    Record getData(const DataRequest& request) override;

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    bool beforeSave(DataSource& source) override;
    /// An item of a stored declaration is written before the header's own save, so the stored header takes the
    /// totals of the stored items in the same transaction. After that, the header's save writes the totals that it
    /// holds over those.
    void writeAlong(DataSource& source) override;
    void afterRead(DataSource& source, bool succeeded) override;
    void afterSave(DataSource& source, bool succeeded) override;

private:
    /// An item's save has written the stored header's totals since the header was read or saved.
    bool m_totalsWrittenAlong = false;
};

/// Makes the item numbers, totals and guarantee amounts of a stored declaration those of its stored items. Throws Error
/// when that cannot be written.
void recomputeStoredDeclaration(const Record& key);

} // namespace vestar
