#pragma once

#include <QString>

namespace vestar::odbc {

/// Refuses, with a DatabaseError, a connection text that loads a driver from a file which the setting
/// "database.driverfiles" does not name, or that names its driver, server or database twice.
void checkConnectionText(const QString& connectionText);

/// Refuses, with a DatabaseError, to send the stored database password to a server or database other than the one
/// it was stored for. A password that is bound to nothing yet belongs to the first text that connects with it: call
/// bindPassword() once that connection is open.
void checkPasswordTarget(const QString& connectionText, const QString& password);
void bindPassword(const QString& connectionText, const QString& password);

/// The value of the first attribute `key` of the text (letter case of the name ignored), or "".
QString attributeOf(const QString& connectionText, const QString& key);

} // namespace vestar::odbc
