#pragma once

#include "data/adapter/write_back.h"
#include "platform/cursor/data_session.h"

namespace vestar {

/// A clause of a select that remembers what it was before its last assignment.
class RememberingClause {
public:
    RememberingClause& operator=(const QString& text) {
        m_last = std::exchange(m_text, text);
        return *this;
    }
    const QString& text() const { return m_text; }
    const QString& last() const { return m_last; }

private:
    QString m_text;
    QString m_last;
};

/// The query adapter: one select held clause by clause as SQL text (see sql_text.h), the buffered cursor that it
/// fills from the open work area, and the way back into one table. The cursor closes with the adapter.
///
/// A failed fill is shown with its statement and throws ShownError.
class DataCursor {
public:
    explicit DataCursor(DataSession& session, QString alias = "cursor1");
    ~DataCursor();
    Q_DISABLE_COPY_MOVE(DataCursor)

    QString name = "datacursor";

    // Changes to these take effect at the next requeryCa().
    QString select;
    QString from;
    RememberingClause where;
    QString defaultWhere; ///< holds beside `where`, and is kept by sqlParser()
    QString groupBy;
    RememberingClause having;
    RememberingClause orderBy;
    int limit = 0;
    bool q7Marker = false; ///< adds the column `q7marker`, which is 0
    /// What "?name" and "?object.member" stand for. "?alias.field" reads a cursor of the session.
    Record parameters;

    // Changes to these take effect at the next initCa().
    QString updateTable;
    QString keyField; ///< without one, nothing is written back

    QString defaultValue;     ///< "column=expression,..." for replaceDefaultValue()
    bool autoRefresh = false; ///< read each written row again
    bool writeLog = false;    ///< time each fill in "query_time_log.txt"

    /// Replaces the clauses by those of a statement. Its limit may stand last: "... ORDER BY x TOP 20".
    void sqlParser(const QString& statement);
    /// The items of the select list in upper case, separated by ";".
    QString fieldsWithDelimiter() const;
    /// The statement that the clauses make, in the local notation.
    QString selectCommand() const;

    /// Learns the update table's columns and fills the cursor. Does nothing without a select list.
    void initCa();
    /// Reads the rows again and drops pending changes. Unless forced, an open cursor keeps its columns. Date-times
    /// become dates, except in a forced refill from the local database.
    void requeryCa(bool forceFill = false);
    /// Fills the cursor from a whole statement and leaves it to the session, unbuffered.
    Cursor& fillDetached(const QString& statement);

    Cursor& cursor() const { return m_session[m_alias]; }
    /// The live adapter that holds this cursor; null when there is none.
    static DataCursor* holderOf(const DataSession& session, const QString& alias);

    /// Writes all pending changes, or none and throws Error (see olderFormsTarget()). New rows get their generated
    /// keys.
    void tableUpdate();
    void replaceDefaultValue();
    /// "naziv imenik.naziv,...", for every column of the update table.
    QString sqlNameList() const;
    /// An expression for the update table's first unique index: "" when it has none, "<NULL>" without a table.
    QString getImpKey() const;

    /// Copies the current row, if it has a pending change, into `archive` or else "_" + the update table.
    void sendToArh(const QString& archive = {}) const;
    /// The same for any pending change; a deleted row is never the current one.
    void sendToArh(const PendingChange& change, const QString& archive = {}) const;

private:
    QueryResult read(const QString& statement, const Record& moreParameters = {}) const;
    void fill(const QString& statement, const std::function<bool(const ColumnSpec&)>& keepsTime);
    /// Reads a written row again, with what it holds as it is stored.
    void reread(int position) const;
    WriteTarget targetFor(const PendingChange& change) const;

    DataSession& m_session;
    QString m_alias;
    std::weak_ptr<void> m_cursorLifetime;
    WriteTarget m_target{.keyFields = {}};
};

/// How the cursors of the older forms write one change: a deleted row goes by its key, and a changed row that
/// someone else changed since it was read, in any of the target's columns, is refused, so that the whole write fails
/// and the other's change stays.
WriteTarget olderFormsTarget(WriteTarget target, RowState kind);

/// Shows a statement that failed and then its error, and throws ShownError.
[[noreturn]] void caErrorMessage(const QString& adapter, const QString& alias, const QString& statement,
                                 const Error& error);
/// Shows an adapter's error alone, and throws ShownError.
[[noreturn]] void caGreska(const QString& adapter, const Error& error);

} // namespace vestar
