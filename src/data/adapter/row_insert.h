#pragma once

#include "data/adapter/write_back.h"

namespace vestar {

/// The key column that the database fills; "" when the rows bring their keys.
QString generatedColumn(const WriteTarget& target);
bool isGenerated(const WriteTarget& target, const ColumnSpec& column);

/// The statement that inserts the row and answers its generated key. The text is made once for a run of rows of one
/// shape, such as a document's items.
Sql rowInsert(Dialect dialect, const WriteTarget& target, const Record& row);

} // namespace vestar
