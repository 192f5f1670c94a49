#pragma once

#include "transit/follow_up/model.h"

namespace vestar {

/// A header, its items in the order of their numbers, and the six embedded lists.
Sources unloadingSources();

class UnloadingModel : public FollowUpModel {
public:
    using FollowUpModel::FollowUpModel;

    /// Fills a new document from the B2G document of an unloading permission; it stays unsaved. False when the text
    /// holds no permission. Throws Error for a value that does not fit its column, and then too nothing is changed.
    bool takeOver(const QString& received);

    /// A declared item keeps the number by which customs knows it, also after another was deleted. The others are
    /// numbered as they stand, from above the declared number of items.
    void numberItems();
    /// Counts the items and adds up their mass into the header's found totals.
    void addUpItems();

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    /// An item of a stored document is written before the header's own save, so the stored header takes the found
    /// totals of the stored items in the same transaction. After that, the header's save writes the totals that it
    /// holds over those.
    void writeAlong(DataSource& source) override;
    void afterRead(DataSource& source, bool succeeded) override;
    void afterSave(DataSource& source, bool succeeded) override;
    void writeMessage(XmlWriter& xml) const override;

private:
    /// An item's save has written the stored header's totals since the header was read or saved.
    bool m_totalsWrittenAlong = false;
};

/// Numbers and adds up the stored items of the document with this key, and saves it. Throws Error.
void recomputeStoredRemarks(const Record& key);

} // namespace vestar
