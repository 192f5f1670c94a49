#pragma once

#include "data/devlib/data_cursor.h"

#include <optional>

namespace vestar {

// Cursors from SQL text in the local notation (see sql_text.h). A failed read is shown and throws ShownError.
// Module code that needs no SQL text is better served by select() and db().

/// Leaves the result under `alias` as a plain cursor whose edits stay local, and returns its row count. From a
/// server, date-times arrive as dates. A reference object is the member "oreferenca" of the parameters.
///
///     creCursor(session, "SELECT naziv FROM imenik WHERE oib = ?oib", "partner", {{"oib", oib}});
int creCursor(DataSession& session, const QString& statement, const QString& alias, const Record& parameters = {});

/// The same through a live adapter, whose tableUpdate() writes the cursor's edits into `updateTable`.
[[nodiscard]] std::unique_ptr<DataCursor> creCursorRw(DataSession& session, const QString& statement,
                                                      const QString& keyField, const QString& updateTable,
                                                      const QString& alias, const Record& parameters = {});

/// Has the adapter that holds the cursor read it again; tells the operator when there is none.
void requeryCa(DataSession& session, const QString& alias, bool forceFill = false);

/// The field's greatest value plus `add`: a number, or for a text column that number right-aligned in its width.
Value getMaxVal(const QString& field, const QString& table, Decimal add = 0, const Sql& condition = {});

/// The first row whose key equals the value. The key may join several columns with "+".
std::optional<Record> sqlSeek(const Value& value, const QString& keyExpression, const QString& table);

} // namespace vestar
