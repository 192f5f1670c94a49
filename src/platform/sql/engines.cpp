/*
 * Sorts a work area's location into an ODBC connection text or a SQLite file and opens it
 * accordingly, and masks passwords in connection texts.
 */
#include "platform/sql/engines.h"

#include <QRegularExpression>

namespace vestar {

// The key must begin the text or follow a semicolon, so a path like "data/dsn=1.db" still counts
// as a file.
bool isOdbcConnectionText(const QString& location) {
    static const QRegularExpression item(R"((^|;)\s*(DRIVER|DSN)\s*=)", QRegularExpression::CaseInsensitiveOption);
    return location.contains(item);
}

QString withPasswordHidden(const QString& connectionText) {
    // The braced form is tried first, so that a semicolon inside it, as in "PWD={a;b}", does not
    // end the value early.
    static const QRegularExpression password(R"(((?:^|;)\s*(?:PWD|PASSWORD)\s*=\s*)(\{(?:[^}]|\}\})*\}|[^;]*))",
                                             QRegularExpression::CaseInsensitiveOption);
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : password.globalMatch(connectionText)) {
        const bool placeholder = match.captured(2).trimmed().compare("<<cPWD>>", Qt::CaseInsensitive) == 0;
        shown += connectionText.sliced(from, match.capturedStart(2) - from);
        shown += placeholder ? match.captured(2) : QString("***");
        from = match.capturedEnd(2);
    }
    return shown + connectionText.sliced(from);
}

std::unique_ptr<Database> openDatabase(const QString& location, OpenMode mode) {
    // The mode matters only for a file; a server connection ignores it.
    return isOdbcConnectionText(location) ? openOdbc(location) : openSqlite(location, mode);
}

} // namespace vestar
