#include "data/database/local_database.h"

#include "platform/diagnostics/error_log.h"
#include "platform/sql/engines.h"
#include "platform/sql/select.h"

namespace vestar {

LocalDatabase::LocalDatabase(const QString& path, DataSession& session)
    : m_database(openDatabase(path)), m_session(session) {}

bool LocalDatabase::openAlias(const QString& table, const QString& alias) {
    if (!m_session.find(alias)) {
        if (!attempt([&] { m_session.put(Select(table).cursor(*m_database, alias)); }))
            return false;
        m_openCounts.remove(alias.toUpper());
    }
    m_session[alias].setBuffered(true);
    m_session[alias].setOrder({});
    ++m_openCounts[alias.toUpper()];
    return true;
}

bool LocalDatabase::closeAlias(const QString& alias) {
    if (!m_session.find(alias))
        return false;
    if (const auto count = m_openCounts.find(alias.toUpper()); count != m_openCounts.end() && --*count == 0) {
        m_openCounts.erase(count);
        m_session.close(alias);
    }
    return true;
}

} // namespace vestar
