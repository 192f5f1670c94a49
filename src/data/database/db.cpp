#include "data/database/db.h"

#include "platform/sql/engines.h"

namespace vestar {
namespace {

std::unique_ptr<Database>& openDatabaseSlot() {
    static std::unique_ptr<Database> database;
    return database;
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

void connectDatabase(const DatabaseLocation& location, const Schema& schema) {
    const QString engine = location.engine.trimmed().toUpper();
    if (engine == "ADO")
        return;
    if (engine != "BSK" && engine != "NATIVE" && engine != "ODBC")
        throw Error(QString("Nepoznata vrsta baze podataka \"%1\".").arg(location.engine));

    std::unique_ptr<Database> database = engine == "ODBC" ? openOdbc(location.source) : openSqlite(location.source);
    database->setSchema(schema);
    connectDatabase(std::move(database));
    appSet().location = location;
}

void connectDatabase(std::unique_ptr<Database> database) {
    appSet() = {.location = {database->dialect() == Dialect::Sqlite ? "BSK" : "ODBC"}, .programName = "Zuv"};
    openDatabaseSlot() = std::move(database);
}

void rollBackOpenTransactions() {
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
