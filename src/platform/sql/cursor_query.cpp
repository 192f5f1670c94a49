/*
 * Runs SQL over cursors by copying their visible rows into a SQLite database in memory that lasts
 * only for the call.
 */
#include "platform/sql/cursor_query.h"

#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"

namespace vestar {

QueryResult queryCursors(const std::vector<const Cursor*>& cursors, const Sql& select) {
    const std::unique_ptr<Database> memory = openSqliteInMemory();
    for (const Cursor* cursor : cursors)
        copyToTable(*memory, cursor->alias(), *cursor);
    return memory->query(select);
}

void copyToTable(Database& database, const QString& table, const Cursor& cursor) {
    Transaction transaction(database);
    database.execute(createTableStatement(database.dialect(), table, cursor.columns(), false));
    // The text is built once, from a blank row, and reused for each row, so values() must come in
    // the order of blankRow()'s columns.
    const QString insert = insertStatement(database.dialect(), table, cursor.blankRow()).text();
    for (int position = 0; position < cursor.count(); ++position)
        database.execute(Sql(insert, cursor.at(position).values()));
    transaction.commit();
}

} // namespace vestar
