#pragma once

#include "platform/sql/select.h"

#include <functional>
#include <future>
#include <memory>

namespace vestar {

/// The database of the open work area. Throws Error while there is none.
Database& db();
bool isConnected();

/// Where a work area keeps its data.
struct DatabaseLocation {
    QString engine; ///< "BSK" or "NATIVE": a local file; "ODBC": a server; "ADO" connects nothing
    QString source; ///< the file's path, or the connection text with its `<<cUID>>` and `<<cPWD>>`
};

/// A work area's file being opened on a thread of its own, so that reading its schema, which takes milliseconds in
/// a database of a hundred tables, overlaps what the program does meanwhile. A server's is not opened ahead.
class DatabaseOpening {
public:
    /// What is read from the database on that thread once it is open, before anyone else uses it. What it throws
    /// is dropped: whoever needs what it reads reads it again when the database is taken.
    using Reading = std::function<void(Database&)>;

    DatabaseOpening() = default;
    /// Begins opening it on a thread of its own.
    explicit DatabaseOpening(const DatabaseLocation& location, Reading reading = {});
    /// Where a thread that the caller has already opens it, with open(), and hands it over through `opened`.
    DatabaseOpening(const DatabaseLocation& location, std::future<std::unique_ptr<Database>> opened);
    /// The work of that thread: the file opened, and read. Null for a server's area.
    static std::unique_ptr<Database> open(const DatabaseLocation& location, const Reading& reading);

    /// The database when it was opened at `location`, and null otherwise, also when the opening failed: the caller
    /// then opens it itself and meets the failure where it can be told.
    std::unique_ptr<Database> take(const DatabaseLocation& location);

private:
    DatabaseLocation m_location;
    std::future<std::unique_ptr<Database>> m_database;
};

/// Opens the work area in place of the open one. A failure throws, with no password in it, and changes nothing.
/// True when it took the database that `ahead` opened, and so what `ahead` read.
bool connectDatabase(const DatabaseLocation& location, const Schema& schema, DatabaseOpening* ahead = nullptr);
/// The same for a database that is open already.
void connectDatabase(std::unique_ptr<Database> database);
void disconnectDatabase();
/// Every level, when a work area is open.
void rollBackOpenTransactions();

/// What the SQL procedures and the older forms know of the connection, its user and the firm. Made anew at every
/// connect.
struct AppSet {
    DatabaseLocation location;
    QString programName;
    QString korisnik; ///< stamped into archived rows and saved settings
    QString userName;
    QString primaryGroup;
    QString secondaryGroups; ///< separated by ";"
    bool admin = false;
    QString transitLrnPrefix = "00"; ///< the firm's, as its session context holds it
};
AppSet& appSet();

} // namespace vestar
