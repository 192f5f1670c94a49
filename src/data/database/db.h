#pragma once

#include "platform/sql/select.h"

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

/// Opens the work area in place of the open one. A failure throws, with no password in it, and changes nothing.
void connectDatabase(const DatabaseLocation& location, const Schema& schema);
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
