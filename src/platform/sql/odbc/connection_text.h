#pragma once

#include <QString>

#include <functional>

namespace vestar::odbc {

/// Refuses, with a DatabaseError, a connection text that loads a driver from a file which the setting
/// "database.driverfiles" does not name, or that names its driver, server or database twice.
void checkConnectionText(const QString& connectionText);

/// The connection text with what has its driver find within seconds a server that has fallen silent, as one whose
/// machine lost its power or its network does: TCP keepalive, and on PostgreSQL a limit of 3 s on what was sent and
/// is not acknowledged (psqlODBC's `pqopt`, with the work area's own libpq settings after them, so that those hold),
/// on SQL Server the driver's KeepAlive and KeepAliveInterval. A server still working on a statement sends nothing,
/// but its machine answers the probes, so no statement is cut for taking long. Of a text that names a data source in
/// place of a driver, `driverOfDataSource` gives the driver.
QString withSilenceFound(const QString& connectionText,
                         const std::function<QString(const QString&)>& driverOfDataSource);

/// Refuses, with a DatabaseError, to send the stored database password to a server or database other than the one
/// it was stored for. A password that is bound to nothing yet belongs to the first text that connects with it: call
/// bindPassword() once that connection is open.
void checkPasswordTarget(const QString& connectionText, const QString& password);
void bindPassword(const QString& connectionText, const QString& password);

/// The value of the first attribute `key` of the text (letter case of the name ignored), or "".
QString attributeOf(const QString& connectionText, const QString& key);

} // namespace vestar::odbc
