/*
 * Reads tables of a second database file into a session's cursors and counts their opens, so that
 * an alias outlives every close but the last.
 */
#include "data/database/local_database.h"

#include "data/dictionary/aliases.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/engines.h"
#include "platform/sql/select.h"

namespace vestar {

LocalDatabase::LocalDatabase(const QString& path, DataSession& session)
    : m_database(openDatabase(path)), m_session(session) {}

bool LocalDatabase::openAlias(const QString& table, const QString& alias) {
    // An alias that is already open is not read again, whatever `table` says.
    if (!m_session.find(alias) && !attempt([&] { m_session.put(Select(table).cursor(*m_database, alias)); }))
        return false;
    Cursor& cursor = m_session[alias];
    cursor.setBuffered(true);
    cursor.setOrder({});
    countOpen(cursor);
    return true;
}

bool LocalDatabase::closeAlias(const QString& alias) {
    return dbCloseAlias(m_session, alias);
}

} // namespace vestar
