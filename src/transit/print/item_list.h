#pragma once

#include "platform/values/record.h"

namespace vestar {

/// Whether the accompanying document refers to the item list. It holds the goods itself only without security data,
/// and for a single item that fits its boxes and has no party, country or type of its own.
bool hasItemList(const Record& head, const QList<Record>& items);

} // namespace vestar
