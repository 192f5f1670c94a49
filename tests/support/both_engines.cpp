/*
 * Gives a test a database of its own, a file or a new schema on the server, and opens connections
 * to it. open() relies on the location that SetUp() has stored.
 */
#include "support/both_engines.h"

#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"
#include "platform/values/guid.h"

#include <QFileInfo>

namespace vestar {

void PrintTo(Engine engine, std::ostream* out) {
    *out << (engine == Engine::Sqlite ? "Sqlite" : "PostgreSql");
}

// On the server, a schema of its own is a test's database.
void BothEngines::SetUp() {
    if (onServer()) {
        const QString server = qEnvironmentVariable("VESTAR_TEST_POSTGRES");
        if (server.isEmpty())
            GTEST_SKIP() << "scripts/test starts PostgreSQL for this case";
        const QString name = "test_" + getGuid().toLower();
        openOdbc(server)->execute("CREATE SCHEMA " + sqlName(name));
        // Part of the connection text, so each connection made from it finds the same schema.
        m_location = server + ";ConnSettings={SET search_path TO " + name + "}";
    } else {
        m_location = QFileInfo("test.sqlite").absoluteFilePath();
    }
    // Not reached by a skipped test, as GTEST_SKIP returns.
    prepare();
}

std::unique_ptr<Database> BothEngines::open(const Schema& schema) const {
    std::unique_ptr<Database> database = openDatabase(m_location, OpenMode::CreateIfMissing);
    if (!schema.tables().empty())
        createMissing(*database, schema);
    return database;
}

} // namespace vestar
