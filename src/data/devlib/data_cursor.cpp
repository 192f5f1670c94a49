/*
 * Runs a select held in clauses and loads its rows into a cursor of the session. initCa() and
 * requeryCa() take the statement from selectCommand(), and fill() sends it through read(), which
 * binds the parameters, then cuts date-times to dates and loads the cursor. A weak pointer to the
 * cursor's lifetime tells whether the adapter still holds it, and a list of live adapters lets one
 * that takes over an alias release the former holder. A failed query is shown to the user before
 * the error is thrown on.
 */
#include "data/devlib/data_cursor.h"

#include "data/adapter/sql_tokenizer.h"
#include "data/database/db.h"
#include "data/devlib/sql_text.h"
#include "platform/diagnostics/error_log.h"
#include "platform/diagnostics/shown_error.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/expression/scope.h"
#include "platform/files/files.h"
#include "platform/values/text.h"

#include <QElapsedTimer>

namespace vestar {
namespace {

// Plain pointers, so the constructor and destructor must keep the list in step with the objects.
std::vector<DataCursor*> liveAdapters;

QString clause(const char* keyword, const QString& content) {
    return content.trimmed().isEmpty() ? QString() : keyword + content;
}

/// The number, the message and five details, one on each line.
QString errorRecord(const Error& error) {
    QStringList fields{QString::number(error.number()), error.message()};
    if (const auto* refusal = dynamic_cast<const DatabaseError*>(&error))
        fields << refusal->engineMessage() << refusal->engineCode();
    fields.resize(7);
    // The list has just been padded to seven entries, and empty ones read ".NULL.", so that a
    // detail keeps its place when others are missing.
    std::ranges::replace(fields, QString(), ".NULL.");
    return fields.join(u'\n');
}

/// Shows the date-times as dates, but where `keepsTime`. Returns for each row what it held in those columns, which a
/// write compares with what is stored (Cursor::keepStored()).
QList<Record> dropTimes(QueryResult& result, const std::function<bool(const ColumnSpec&)>& keepsTime) {
    QList<int> dropped;
    Record names;
    for (int index = 0; index < int(result.columns.size()); ++index) {
        if (result.columns[index].type == ColumnType::DateTime && !keepsTime(result.columns[index])) {
            dropped.append(index);
            names.set(result.columns[index].name, {});
            result.columns[index].type = ColumnType::Date;
        }
    }
    QList<Record> stored;
    if (dropped.isEmpty())
        return stored;
    stored.reserve(result.rows.size());
    for (QList<Value>& row : result.rows) {
        QList<Value> asRead;
        asRead.reserve(dropped.size());
        // The column's type is already Date here, so fit() cuts the time from the row while the
        // exchange hands out the value as it was read.
        for (const int index : dropped)
            asRead.append(std::exchange(row[index], result.columns[index].fit(row[index])));
        stored.append(names.withValues(std::move(asRead)));
    }
    return stored;
}

void logTiming(const QStringList& subject, QTime start, qint64 milliseconds, int rows) {
    const auto seconds = [](qint64 ms) { return (Decimal(ms) / 1000).toString(3); };
    const int began = start.msecsSinceStartOfDay();
    // Start and end are seconds since midnight: a fill begun at 10:00:00 that took 1500 ms gives
    // 36000, 36001.5 and 1.5. One that runs past midnight ends above 86400.
    const QStringList figures{seconds(began), seconds(began + milliseconds), seconds(milliseconds),
                              QString::number(rows)};
    attempt([&] { appendToFile("query_time_log.txt", (subject + figures).join(u'\t').toUtf8() + "\r\n"); });
}

} // namespace

DataCursor::DataCursor(DataSession& session, QString alias) : m_session(session), m_alias(std::move(alias)) {
    liveAdapters.push_back(this);
}

DataCursor::~DataCursor() {
    std::erase(liveAdapters, this);
    // A cursor given up by fillDetached() or taken over by another adapter has no lifetime here,
    // and so stays open.
    if (!m_cursorLifetime.expired())
        m_session.close(m_alias);
}

DataCursor* DataCursor::holderOf(const DataSession& session, const QString& alias) {
    const auto found = std::ranges::find_if(liveAdapters, [&](const DataCursor* adapter) {
        return &adapter->m_session == &session && equalsIgnoringCase(adapter->m_alias, alias) &&
               !adapter->m_cursorLifetime.expired();
    });
    return found == liveAdapters.end() ? nullptr : *found;
}

void DataCursor::sqlParser(const QString& statement) {
    const SqlTokens tokens = tokenizeSql(statement);
    // The user is told of an unclosed quote, but the clauses are still replaced.
    if (!tokens.isEmpty() && tokens.last().unclosed)
        tell(" Greška neparan broj navodnika !", Question::Icon::None);

    const SelectClauses clauses = splitSelect(tokens);
    select = sqlText(clauses.fields);
    from = sqlText(clauses.from);
    where = sqlText(clauses.where);
    groupBy = sqlText(clauses.groupBy);
    having = sqlText(clauses.having);
    orderBy = sqlText(clauses.orderBy);
    limit = clauses.top;
}

QString DataCursor::fieldsWithDelimiter() const {
    QStringList items;
    for (const SqlTokens& item : splitAtCommas(tokenizeSql(select)))
        items.append(sqlText(item).toUpper());
    return items.join(u';');
}

QString DataCursor::selectCommand() const {
    const Sql condition = Sql(where.text().trimmed()) && Sql(defaultWhere.trimmed());
    // clause() leaves out the keyword of a blank clause: with only `select` "a" and `from` "t"
    // this is "SELECT a FROM t".
    const QString command = "SELECT " + select + (q7Marker ? " , 0 as q7marker" : "") + clause(" FROM ", from) +
                            clause(" WHERE ", condition.text()) + clause(" GROUP BY ", groupBy) +
                            clause(" HAVING ", having.text()) + clause(" ORDER BY ", orderBy.text());
    // The limit takes the SQL Server form whatever engine is open.
    return limited(Dialect::SqlServer, Sql(command), limit).text();
}

void DataCursor::initCa() {
    if (select.isEmpty())
        return;
    if (from.isEmpty())
        tell("Properties *CFROM* je prazan!", Question::Icon::Stop, "Greška");
    if (updateTable.isEmpty() && !keyField.isEmpty())
        tell("Properties *CUPDATETABLE* je prazan!", Question::Icon::Stop, "Greška");

    requeryCa();
    // Only what follows the last "!" names the table: "x!imenik" becomes "imenik".
    m_target = {.table = updateTable.section(u'!', -1).trimmed(), .keyFields = {}};
    if (!updateTable.isEmpty())
        m_target.columns = db().tableColumns(m_target.table);
    if (!updateTable.isEmpty() && !keyField.isEmpty())
        m_target.keyFields = {keyField.trimmed().toLower()};
}

void DataCursor::requeryCa(bool forceFill) {
    const bool isOpen = !m_cursorLifetime.expired();
    const bool local = db().dialect() == Dialect::Sqlite;
    fill(selectCommand(), [&](const ColumnSpec& column) {
        // A first fill turns date-times into dates. Once a forced refill from a local file has
        // brought them back, plain refills keep them, because the open cursor's columns then have
        // the type DateTime.
        if (isOpen && !forceFill)
            return cursor().has(column.name) && cursor().column(column.name).type == ColumnType::DateTime;
        return isOpen && local;
    });
    cursor().setBuffered(true);
    // fill() may have made a new cursor, whose lifetime must replace the expired one.
    m_cursorLifetime = cursor().lifetime();
}

Cursor& DataCursor::fillDetached(const QString& statement) {
    fill(statement, [](const ColumnSpec&) { return db().dialect() == Dialect::Sqlite; });
    // From here on the destructor leaves the cursor open, and a later requeryCa() counts as a
    // first fill.
    m_cursorLifetime.reset();
    cursor().setBuffered(false);
    return cursor();
}

QueryResult DataCursor::read(const QString& statement, const Record& moreParameters) const {
    const QString command = removeBskDatabase(removeChr13(statement, db().dialect()));
    Variables names(Record(parameters).merge(moreParameters));
    // Set at each read, so that "?oappset.ckorisnik" gives the user of the present connection.
    names.setSession(&m_session)
        .set("oappset", Record{{"ckorisnik", appSet().korisnik},
                               {"cusername", appSet().userName},
                               {"cprogramname", appSet().programName},
                               {"nprigrupa", appSet().primaryGroup},
                               {"nsecgrupa", appSet().secondaryGroups},
                               {"nadmin", int(appSet().admin)}});
    try {
        return db().query(bindMarkers(command, names));
    } catch (const Error& error) {
        caErrorMessage(name, m_alias, command, error);
    }
}

void DataCursor::fill(const QString& statement, const std::function<bool(const ColumnSpec&)>& keepsTime) {
    const QTime start = now().time();
    QElapsedTimer timer;
    timer.start();
    // The query runs before the cursor is touched, so one that fails leaves the old rows in place.
    QueryResult result = read(statement);
    QList<Record> stored = dropTimes(result, keepsTime);

    // An adapter that held the alias before must neither write this cursor back nor close it.
    if (DataCursor* holder = holderOf(m_session, m_alias); holder && holder != this)
        holder->m_cursorLifetime.reset();
    // dropTimes() has already changed the types, so the columns are compared as the cursor would
    // show them. Equal columns reuse the cursor; others make a new one under the alias.
    if (m_cursorLifetime.expired() || cursor().columns() != result.columns)
        m_session.create(m_alias, result.columns);
    cursor().load(std::move(result.rows), std::move(stored));
    if (writeLog)
        logTiming({name, m_alias, removeChr13(statement, db().dialect())}, start, timer.elapsed(), cursor().count());
}

void caErrorMessage(const QString& adapter, const QString& alias, const QString& statement, const Error& error) {
    // The title names ODBC only for a database error while a server is open; any other error gets
    // the local title.
    const bool byServer = error.number() == Error::database && db().dialect() != Dialect::Sqlite;
    tell(statement, Question::Icon::None);
    tell(QString("Objekt :%1 Alias %2\n").arg(adapter, alias) + errorRecord(error), Question::Icon::Stop,
         byServer ? "Cursor Adapter ODBC Greška " : "Cursor Adapter BSK Greška ");
    throw ShownError(error);
}

void caGreska(const QString& adapter, const Error& error) {
    tell("Objekt :" + adapter + u'\n' + errorRecord(error), Question::Icon::Stop, "Cursor Adapter Greška ca_rw1");
    throw ShownError(error);
}

} // namespace vestar
