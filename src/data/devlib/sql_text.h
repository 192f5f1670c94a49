#pragma once

#include "platform/sql/database.h"

namespace vestar {

class Scope;

// For callers whose interface is SQL text. That text is written once, in the local notation: "||", NVL, SUBSTR,
// "==", .T. and .F., TOP n, dates from adtoc(). The inside of a quoted literal is never touched.

/// The statement on one line, without semicolons, in the words of the dialect.
QString removeChr13(const QString& statement, Dialect dialect);

/// The statement without prefixes of local databases such as "imenik!". It goes into the SQL log when that is on.
QString removeBskDatabase(const QString& statement);

/// Binds each "?name", "?alias.field" and "?object.member" to what the scope knows by that name. Throws Error for a
/// name that it does not know.
Sql bindMarkers(const QString& statement, const Scope& scope);

/// Switches the SQL log, "SqlLog.txt" in the working directory, on or off, and tells the operator which.
void sqlLog();
void appendToSqlLog(const QString& statement);

/// A date literal for the open work area: '2013-7-1' on a server, else {^2013-7-1}.
QString adtoc(QDate date);

/// The last item of that name in an ODBC connection text, up to any further "="; "" when there is none.
QString getConnStringParam(const QString& connectionText, const QString& name);

/// ("a,b", "?", "T") gives "?T.a,?T.b".
QString valueToStr(const QString& fields, const QString& prefix, const QString& alias, const QString& delimiter = ",");

} // namespace vestar
