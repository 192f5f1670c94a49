#pragma once

#include "platform/values/record.h"

#include <QHash>

namespace vestar {

/// Each item's number of packages (a bulk kind counts as one), kept by the item's key for as long as its packages stay
/// as they were, so that the same items summed again are not read again. It keeps the items of its last sum only.
class PackageCounts {
public:
    Decimal total(const QList<Record>& items);

private:
    struct Known {
        QString packages;
        Decimal count;
    };
    QHash<QString, Known> m_byItem;
};

/// The header's columns that follow from its items: the four totals, and the possible debt that each guarantee covers
/// in its own currency.
///
/// Goods with a commodity code are sensitive. When they carry a debt and neither guarantee is the one of
/// `sensitiveGrn`, the first empty reference gets that GRN, with what the register holds for it; those columns are
/// then in the result too.
Record headerTotals(const Record& head, const QList<Record>& items, const QString& sensitiveGrn);
/// The same, reading the packages only of the items that `counts` does not know as they are.
Record headerTotals(const Record& head, const QList<Record>& items, const QString& sensitiveGrn, PackageCounts& counts);

/// The stored items of the declaration whose `cguid` this is, in their order, with the columns that headerTotals()
/// reads.
QList<Record> storedItemsToSum(const QString& declaration);

/// The columns of `head` that headerTotals() may give: the totals and both guarantees.
Record totalsColumnsOf(const Record& head);

} // namespace vestar
