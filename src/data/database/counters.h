#pragma once

#include "platform/schema/table.h"
#include "platform/sql/dialect.h"

#include <QStringList>

namespace vestar {

class Database;

struct DbCounters : Table {
    DbCounters() : Table("dbcounters") {}
    Text counterid{this, "counterid", 40, {.caption = "Brojač", .uniqueIndex = true}};
    Integer value{this, "value", {.caption = "Vrijednost"}}; ///< the last one handed out
};
/// Part of every work area.
extern const DbCounters dbcounters;

/// The next value of a counter, from 1. No value is handed out twice, not even after a rollback. The whole id counts;
/// a counter of a longer id that work areas once kept under its first 20 characters goes on from the value kept there.
/// When the value cannot be stored, that is logged and the result is 0; where the draw fails by the server's or the
/// file's state (it ended the statement so that another could go on, it cannot be reached, the connection went, the
/// file may only be read, its disk is full), it throws that (DatabaseError::fromTheDatabasesState()), as every draw
/// below does.
qint64 dbCounterGetNextValue(const QString& counterId);

// Document numbers are drawn inside the open transaction, that of the save which stores the document
// (Model::numberRow): a save that fails gives its number back, so that numbers have no gaps, and the counter's row
// stays locked until the save ends, so that no two documents get one number. Outside a transaction the number
// stands at once. A draw that fails by the server's state throws, so that the save is done again with it
// (inTransaction()) or fails in the words of what the server did, and no document is stored without its number.

/// "0000042"; "" when no number could be drawn.
QString dbDocRefNumGetNextValue(const QString& documentType);

/// The 22 characters of a declaration's local reference number; "" without a tax number or when no number could
/// be drawn. `prefix` is the work area's, filled with "0" to two characters. Module "NCTS" takes the firm's transit
/// prefix from `appSet()` instead, whatever `prefix` says, and puts it in as its two characters stand.
QString dbLrnGetNextValue(const QString& module, const QString& prefix, const QString& companyOib);

/// Holds the scope that these parts name until the open transaction ends, on every engine, by raising a counter of
/// its own: a second workstation that holds it waits there until the first has committed, and then sees what the
/// first has stored. The way to check, inside a save, that no other workstation has stored the same meanwhile.
void holdScope(Database& database, const QStringList& parts);

/// The one statement that makes or raises a counter and answers its value.
Sql counterIncrement(Dialect dialect, const QString& counterId);

} // namespace vestar
