#pragma once

#include "platform/values/record.h"

#include <optional>

namespace vestar {

/// The oldest article of this code in the catalogue or, without a catalogue, of the supplier. Blanks around the
/// values do not count.
std::optional<Record> findArticle(const QString& code, const QString& catalogueId, const QString& supplierName);

/// Holds the article of this code in the catalogue or, without a catalogue, of the supplier (free without either)
/// until the open transaction ends, so that another workstation storing it meanwhile waits there and then finds it.
/// Every step that looks for an article before it stores one holds it first.
void holdArticle(const QString& code, const QString& catalogueId, const QString& supplierName);

/// Creates or updates the article that a document's line names by `goodscode` and `catalogueid`, or `supplierid` and
/// `suppliername`. It learns `goodsdesc`, `commodcode`, `ctyorigcode`, `ctyorigname`, `goodsmeacode`, `goodsmeadesc`,
/// `nettomasscoef`, `sumeacode`, `sumeadesc` and `sumeacoef`, as far as the line has them. A stored article keeps its
/// catalogue and supplier; a line that has neither, or no code, teaches nothing.
///
/// False when the article could not be stored: the operator is told why, and what is a fault is logged.
bool updateArticleData(const Record& line);

} // namespace vestar
