/*
 * Holds the open work area's database and the settings made with it, and swaps both at a connect.
 * A DatabaseOpening may open a local file on another thread beforehand; connectDatabase() then
 * takes that database if its location fits and opens one itself if not. The slot is filled only
 * after the new database is open and has its schema, so a failure up to there leaves the old one
 * in place.
 */
#include "data/database/db.h"

#include "platform/environment/work_ahead.h"
#include "platform/sql/engines.h"

namespace vestar {
namespace {

std::unique_ptr<Database>& openDatabaseSlot() {
    static std::unique_ptr<Database> database;
    return database;
}

bool isFile(const DatabaseLocation& location) {
    const QString engine = location.engine.trimmed().toUpper();
    return engine == "BSK" || engine == "NATIVE";
}

} // namespace

Database& db() {
    if (!isConnected())
        throw Error("Radno područje nije otvoreno.");
    return *openDatabaseSlot();
}

bool isConnected() {
    return openDatabaseSlot() != nullptr;
}

DatabaseOpening::DatabaseOpening(const DatabaseLocation& location, Reading reading) : m_location(location) {
    if (isFile(location))
        m_database = runAhead([location, reading = std::move(reading)] { return open(location, reading); });
}

DatabaseOpening::DatabaseOpening(const DatabaseLocation& location, std::future<std::unique_ptr<Database>> opened)
    : m_location(location), m_database(std::move(opened)) {}

std::unique_ptr<Database> DatabaseOpening::open(const DatabaseLocation& location, const Reading& reading) {
    if (!isFile(location))
        return nullptr;
    std::unique_ptr<Database> database = openSqlite(location.source);
    if (reading) {
        try {
            reading(*database);
        } catch (const std::exception&) {
            // Read again, where the failure can be told.
        }
    }
    return database;
}

std::unique_ptr<Database> DatabaseOpening::take(const DatabaseLocation& location) {
    // There is no future to wait for after the default constructor, for a server's area begun
    // here, or once an earlier call has taken the result.
    if (!m_database.valid())
        return nullptr;
    try {
        std::unique_ptr<Database> database = m_database.get();
        // "BSK" and "NATIVE" count as the same here, but the path must match to the letter; a
        // database opened for another path is dropped on return.
        const bool same = isFile(location) && location.source == m_location.source;
        return same ? std::move(database) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool connectDatabase(const DatabaseLocation& location, const Schema& schema, DatabaseOpening* ahead) {
    const QString engine = location.engine.trimmed().toUpper();
    if (engine == "ADO")
        return false;
    if (engine != "BSK" && engine != "NATIVE" && engine != "ODBC")
        throw Error(QString("Nepoznata vrsta baze podataka \"%1\".").arg(location.engine));

    std::unique_ptr<Database> database = ahead ? ahead->take(location) : nullptr;
    const bool openedAhead = database != nullptr;
    if (!database)
        database = engine == "ODBC" ? openOdbc(location.source) : openSqlite(location.source);
    database->setSchema(schema);
    connectDatabase(std::move(database));
    // The overload has just made the settings anew with an engine name alone, so the full location
    // must be set after it.
    appSet().location = location;
    return openedAhead;
}

void connectDatabase(std::unique_ptr<Database> database) {
    appSet() = {.location = {database->dialect() == Dialect::Sqlite ? "BSK" : "ODBC"}, .programName = "Zuv"};
    openDatabaseSlot() = std::move(database);
}

void rollBackOpenTransactions() {
    // The depth is read once, before the first rollback can lower it.
    for (int open = isConnected() ? db().transactionDepth() : 0; open > 0; --open)
        db().rollback();
}

void disconnectDatabase() {
    openDatabaseSlot().reset();
}

AppSet& appSet() {
    static AppSet settings;
    return settings;
}

} // namespace vestar
