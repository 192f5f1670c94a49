#pragma once

#include "platform/sql/database.h"

#include <memory>

namespace vestar {

enum class OpenMode { Existing, CreateIfMissing };

/// A SQLite file. Unless it may be created, a missing file throws, as does one that is no database.
std::unique_ptr<Database> openSqlite(const QString& path, OpenMode mode = OpenMode::Existing);
std::unique_ptr<Database> openSqliteInMemory();

/// A server through ODBC. `<<cUID>>` and `<<cPWD>>` in the text stand for the secrets "database.user" and
/// "database.password". The password goes only to the server and database that it was first used for, and a
/// driver named by a file path only when "database.driverfiles" lists it. The server tells its dialect:
/// PostgreSQL, or else SQL Server.
std::unique_ptr<Database> openOdbc(const QString& connectionText);

/// Whether a work area's location is an ODBC connection text ("DRIVER=...", "DSN=...") and not a file.
bool isOdbcConnectionText(const QString& location);
/// The connection text with "***" for a password written into it; `<<cPWD>>` stays.
QString withPasswordHidden(const QString& connectionText);
/// Either of the above.
std::unique_ptr<Database> openDatabase(const QString& location, OpenMode mode = OpenMode::Existing);

} // namespace vestar
