/*
 * Translates SQL in the local notation for a database, binds its parameters and keeps the optional
 * SQL log. The rewriting functions split a statement into tokens, change or remove tokens, and
 * join them again with sqlText(), which leaves quoted literals whole. Loops that remove tokens run
 * from the end, so the places still to be visited do not shift. The log switch is shared by the
 * whole program and starts off.
 */
#include "data/devlib/sql_text.h"

#include "data/adapter/sql_literal.h"
#include "data/adapter/sql_tokenizer.h"
#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/expression/expression.h"
#include "platform/files/files.h"
#include "platform/values/text.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vestar {
namespace {

using Kind = SqlToken::Kind;

const QString sqlLogPath = "SqlLog.txt";
bool sqlLogIsOn = false;

// A place past the end answers false, so callers can look one token ahead without a check.
bool isAt(const SqlTokens& tokens, qsizetype place, QStringView text) {
    return place < tokens.size() && tokens[place].is(text);
}

void removeTokens(SqlTokens& tokens, qsizetype first, qsizetype count) {
    tokens.remove(first, count);
    // The follower gets a space, or it would run into the token before the removed ones: "a;b"
    // becomes "a b".
    if (first < tokens.size())
        tokens[first].spaceBefore = true;
}

QString dateLiteral(const QString& literal, Dialect dialect) {
    static const QRegularExpression form(R"(^\{\^(\d+)-(\d+)-(\d+)\}$)");
    const QRegularExpressionMatch match = form.match(literal);
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // {^0-0-0} is passed on as an invalid QDate, the empty date. Other impossible dates such as
    // {^2013-2-30} stay as written.
    return date.isValid() || literal == "{^0-0-0}" ? sqlEncode(dialect, date) : literal;
}

// `isCall` says that "(" follows, so a column that happens to be named NVL or SUBSTR is not
// renamed.
QString inDialect(const SqlToken& token, bool isCall, Dialect dialect) {
    const bool sqlServer = dialect == Dialect::SqlServer;
    if (token.kind == Kind::Literal && token.text.startsWith(u'{'))
        return dateLiteral(token.text, dialect);
    if (token.is(u".T.") || token.is(u".F."))
        return sqlEncode(dialect, token.is(u".T."));
    if (token.is(u"=="))
        return "=";
    if (token.is(u"||") && sqlServer)
        return "+";
    if (isCall && token.is(u"NVL"))
        return sqlServer ? "ISNULL" : "COALESCE";
    if (isCall && token.is(sqlServer ? u"SUBSTR" : u"SUBSTRING"))
        return sqlServer ? "SUBSTRING" : "SUBSTR";
    return token.text;
}

// "TOP n" becomes "LIMIT n" at the end of its own select.
void moveLimitsToTheEnd(SqlTokens& tokens) {
    // Starts at the last token but one, as a count must follow TOP; a TOP without a whole number
    // is left alone. The insertion lies behind the current place and does not disturb the rest of
    // the loop.
    for (qsizetype i = tokens.size() - 2; i >= 0; --i) {
        bool isCount = false;
        const int rows = tokens[i + 1].text.toInt(&isCount);
        if (!tokens[i].is(u"TOP") || !isCount)
            continue;
        const int depth = tokens[i].depth;
        removeTokens(tokens, i, 2);
        // The first token of a smaller depth closes the select. Without one the limit goes last:
        // "SELECT TOP 5 a FROM t ORDER BY a" becomes "SELECT a FROM t ORDER BY a LIMIT 5".
        const auto end = std::find_if(tokens.cbegin() + i, tokens.cend(), [&](auto& t) { return t.depth < depth; });
        tokens.insert(end, SqlToken{Kind::Word, QString("LIMIT %1").arg(rows), true, depth});
    }
}

bool isDatabasePrefix(const SqlToken& token) {
    static const QStringList anywhere{"imenik", "ododata", "carinsko", "kpi", "robno", "saco", "sitni", "blag"};
    // "odo" and "osn" count only after a space; the listed names count wherever they stand as a
    // word.
    return (token.kind == Kind::Word && anywhere.contains(token.text, Qt::CaseInsensitive)) ||
           (token.spaceBefore && (token.is(u"odo") || token.is(u"osn")));
}

} // namespace

QString removeChr13(const QString& statement, Dialect dialect) {
    SqlTokens tokens = tokenizeSql(statement);
    for (qsizetype i = tokens.size() - 1; i >= 0; --i) {
        if (tokens[i].is(u";"))
            removeTokens(tokens, i, 1);
        else
            tokens[i].text = inDialect(tokens[i], isAt(tokens, i + 1, u"("), dialect);
    }
    // SQL Server knows TOP itself; for the other dialects it is moved once the tokens are
    // translated.
    if (dialect != Dialect::SqlServer)
        moveLimitsToTheEnd(tokens);
    return sqlText(tokens);
}

QString removeBskDatabase(const QString& statement) {
    SqlTokens tokens = tokenizeSql(statement);
    for (qsizetype i = tokens.size() - 2; i >= 0; --i) {
        // Name and "!" go together, so "FROM imenik!partner" becomes "FROM partner". The name
        // without "!" may be an ordinary table or column and stays.
        if (isDatabasePrefix(tokens[i]) && isAt(tokens, i + 1, u"!"))
            removeTokens(tokens, i, 2);
    }
    const QString plain = sqlText(tokens);
    appendToSqlLog(plain);
    return plain;
}

Sql bindMarkers(const QString& statement, const Scope& scope) {
    SqlTokens tokens = tokenizeSql(statement);
    QList<Value> values;
    for (SqlToken& token : tokens) {
        if (token.kind != Kind::Marker)
            continue;
        // Values are collected in the order of their markers, because each marker turns into a
        // plain "?". A name used twice is evaluated and bound twice.
        values.append(Expression(token.text.mid(1), "Parametar " + token.text).evaluate(scope));
        token.text = "?";
    }
    return Sql(sqlText(tokens), values);
}

void sqlLog() {
    sqlLogIsOn = !sqlLogIsOn;
    notify(sqlLogIsOn ? "SQLlog ima status ON datoteka je " + QFileInfo(sqlLogPath).absoluteFilePath()
                      : QString("SQLlog ima status OFF"));
}

void appendToSqlLog(const QString& statement) {
    // attempt() holds back a write failure, so a log file that cannot be written does not stop the
    // statement.
    if (sqlLogIsOn)
        attempt([&] { appendToFile(sqlLogPath, statement.toUtf8() + "\r;"); });
}

QString adtoc(QDate date) {
    // The connection is tested first, so db() is not called without one. The local form, used then
    // as well, is the one that dateLiteral() can translate later.
    const bool onServer = isConnected() && db().dialect() != Dialect::Sqlite;
    // 1753 is the first year of SQL Server's datetime type, so its first day stands for an empty
    // date there.
    if (!date.isValid())
        return onServer ? "'1753-1-1'" : "{^0-0-0}";
    return QString(onServer ? "'%1'" : "{^%1}").arg(date.toString("yyyy-M-d"));
}

QString getConnStringParam(const QString& connectionText, const QString& name) {
    QString value;
    for (const QString& item : connectionText.split(u';', Qt::SkipEmptyParts)) {
        // The search goes on after a match, so a later item of the same name replaces the value.
        if (equalsIgnoringCase(item.section(u'=', 0, 0).trimmed(), name.trimmed()))
            value = item.section(u'=', 1, 1).trimmed();
    }
    return value;
}

QString valueToStr(const QString& fields, const QString& prefix, const QString& alias, const QString& delimiter) {
    // Empty items are dropped, so "a,,b" gives two names and not a bare prefix.
    QStringList items = fields.split(delimiter, Qt::SkipEmptyParts);
    for (QString& item : items)
        item = prefix + alias + u'.' + item.trimmed();
    return items.join(delimiter);
}

} // namespace vestar
