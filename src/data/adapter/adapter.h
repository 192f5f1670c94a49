#pragma once

#include "data/adapter/sql_object.h"
#include "data/adapter/write_back.h"

namespace vestar {

/// What an adapter reads, and how it writes back.
struct AdapterConfig {
    /// The table that is read and written.
    const Table* table = nullptr;
    /// None reads every column of the table. Columns of joined tables and computed ones are never written.
    QList<Term> columns;
    QList<JoinItem> joins;
    Sql where; ///< the first root filter
    OrderKeys order;
    int limit = 0;
    /// A whole select command in place of the five above. Its columns are known from the first fill on.
    QString selectCmd;
    bool aliaseFields = true; ///< qualifies the bare names of `selectCmd` with the table

    bool readOnly = false;
    bool noLock = false;  ///< on SQL Server, reads do not wait for writers
    bool keyOnly = false; ///< see WriteTarget for this and the next three
    QStringList keyFields = {"uq_id"};
    bool generatedKey = true;
    QStringList serverSideFields;

    /// The shape of the cursor.
    std::vector<ColumnSpec> cursorColumns() const;
};

/// Fills one buffered cursor from the work area and says how its changes are written back. Making one reads nothing.
/// Filters, joins, order and limit take effect at the next requery(); rows that the order leaves tied, or all when
/// there is none, come in the order in which they were stored.
///
/// While a file `ca_.log` exists in the working folder, every statement is appended to it.
class Adapter {
public:
    /// The cursor has the config's cursorColumns() and outlives the adapter.
    Adapter(Cursor& cursor, AdapterConfig config);

    const AdapterConfig& config() const { return m_config; }
    const Table& table() const { return *m_config.table; }

    /// Replaces the root filter; an empty condition removes it.
    void setFilter(const Sql& condition);
    /// Adds or replaces. An empty condition or name changes nothing.
    void addFilter(const Sql& condition, const QString& name);
    void removeFilter(const QString& name);
    void setJoin(QList<JoinItem> joins);
    void setWith(const QString& hints);
    void setOrder(OrderKeys order);
    /// 0 removes the limit.
    void setLimit(int rows);
    const SqlObject& sqlObject() const { return query(); }
    /// A select of one field over the rows that the root filter chooses, for a condition of another query.
    Sql selectOfFiltered(const QString& field) const;

    /// Replaces the cursor's rows, pending changes included. A failure leaves the cursor as it was, copies the
    /// statement to the clipboard and throws Error.
    void requery();
    /// Every column of the rows that meet the condition, whatever the filters and the limit. Leaves the cursor alone.
    QList<Record> storedRows(const Sql& condition) const;
    /// The rows of the cursor's own query, in its columns, that meet the condition in place of the root filter and the
    /// others, without the limit. Leaves the cursor alone; a failure throws Error.
    QList<Record> queriedRows(const Sql& condition) const;

    // Asked of the table at once, without joins and filters. An empty condition counts every row; a failure throws.

    bool chkIfExist(const Sql& condition) const;
    /// Fewer than two rows meet it.
    bool chkIsUnique(const Sql& condition) const;
    qint64 getCount(const Sql& condition) const;

    /// What a name of the cursor or of the table stands for in the query. Throws Error for any other name.
    Term term(const QString& field) const;
    /// Every member equals its field; empty for a key without members.
    Sql idToFilter(const Record& key) const;
    /// Every member relates to its field by "==", "=" (begins with), "$" (contains) or "<", ">=", "<>" and so on.
    /// For a value that is no text the first three all mean "equals". `upperCase` compares the field in upper case.
    Sql objToFilter(const Record& values, const QString& comparison = "==", bool upperCase = false) const;
    /// Each member names a field and holds its direction: "", "ASC" or "DESC".
    OrderKeys objToOrder(const Record& directions) const;

    /// Throws Error when the adapter is read-only or has no key.
    WriteTarget writeTarget() const;

private:
    SqlObject& query() const;
    /// Runs a statement of the cursor's shape. A failure copies it to the clipboard and throws Error.
    QueryResult fill(const Sql& statement) const;
    Sql selectFromTable(const Sql& selectList, const Sql& condition) const;

    Cursor& m_cursor;
    AdapterConfig m_config;
    mutable std::optional<SqlObject> m_query; ///< made on first use: most adapters never run a query
};

/// Where the version of a header that no adapter of the model reads is raised (WriteBatch::raiseVersion()).
WriteTarget versionTarget(const Table& header);

} // namespace vestar
