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
    /// Every save of the header or of an item makes the stored header's found totals those of the stored items, in its
    /// transaction (see totalsToStore()).
    void writeAlong(DataSource& source) override;
    void afterSave(DataSource& source, bool succeeded) override;
    void writeMessage(XmlWriter& xml) const override;

private:
    Record m_storedTotals; ///< what the save's writeAlong() stored
};

/// The found totals of these items: their number and their gross mass.
Record foundTotals(const QList<Record>& items);

/// Numbers and adds up the stored items of the document with this key, and saves it. Throws Error.
void recomputeStoredRemarks(const Record& key);

} // namespace vestar
