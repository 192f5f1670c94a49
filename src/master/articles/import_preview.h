#pragma once

#include "platform/values/record.h"

namespace vestar {

/// Shows rows of `importedArticles` and waits. After "RADI" it gives those that the operator has not marked out, in
/// the order in which they came; otherwise none.
QList<Record> approveImport(const QList<Record>& rows);

} // namespace vestar
