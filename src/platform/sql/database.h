#pragma once

#include "platform/cursor/cursor.h"
#include "platform/diagnostics/error.h"
#include "platform/schema/schema.h"
#include "platform/sql/dialect.h"

#include <functional>
#include <memory>
#include <optional>

namespace vestar {

/// The marks of the commits that wrote: each transaction that writes stores one of its own in its commit, which no
/// other commit stores, and by it a step whose commit's answer was lost is found (lookForMark()). Part of every work
/// area. The last mark of a connection stays when the connection ends: one row for each run that wrote.
struct CommitMarks : Table {
    CommitMarks() : Table("commitmarks") {}
    Text mark{this, "mark", 32, {.caption = "Oznaka", .uniqueIndex = true}};
};
extern const CommitMarks commitmarks;

/// What a look for a step's mark found (lookForMark()).
enum class StepFound {
    Stood,
    NotStored,
    Unknown,   ///< the database cannot be asked, as while the server is still gone
    InProgress ///< the server answered, still committing the step past the look's wait: not known yet
};

/// What became of a step whose commit's answer was lost (DatabaseError::lostAnswer()).
enum class LostAnswer {
    None,      ///< no answer was lost
    NotStored, ///< its mark was looked for on a new connection and is not there: nothing of it stands
    Unknown,   ///< whether it stands cannot be found out, or it stored no mark to look for
};

/// What an engine refused. The statement is kept without its values, which may be secrets.
///
/// Each error is of a kind, told by the SQL state's class where the engine gives one, and its message says in
/// Croatian what the kind means; the engine's own text, the statement and where the server stands go to the error log
/// (details()). A message that an office's own trigger raises is shown as it is written.
class DatabaseError : public Error {
public:
    enum class Kind {
        /// Any other refusal: of our own words ("baza ... više nije na svom mjestu"), which are shown, or of the
        /// engine's, which are not.
        Refused,
        DoesNotFit,        ///< a value does not fit its field (class 22: too long, out of range, a division by zero)
        RecordRefused,     ///< the database refused the record by one of its rules (class 23)
        TooSlow,           ///< the server ended a statement that took too long (57014)
        OwnWords,          ///< an office's own trigger refused it in its own words (P0001)
        EndedForAnother,   ///< the server ended the transaction so that another could go on (40P01, 40001)
        Unreachable,       ///< the server cannot be reached (class 08, a refused connection, a server shutting down)
        LoginRefused,      ///< the server refused the work area's user and password
        NoSuchDatabase,    ///< the server holds no database of the name that the work area gives (3D000)
        DiskFull,          ///< the disk holds no more of the file (SQLite's SQLITE_FULL)
        DiskFailed,        ///< the disk did not take or give what the file needs (SQLITE_IOERR)
        FileHeld,          ///< another program or connection held the file past the wait (SQLITE_BUSY, SQLITE_LOCKED)
        ReadOnly,          ///< the file may be read and not written (SQLITE_READONLY)
        FolderReadOnly,    ///< the file's folder may be read and not written (SQLITE_READONLY_DIRECTORY)
        NotAWorkArea,      ///< the file is no database (SQLITE_NOTADB)
        Damaged,           ///< the file is a database whose pages are spoilt (SQLITE_CORRUPT)
        LostDuringTheStep, ///< the connection went before the step's commit: nothing of it stands
        LostAtItsEnd,      ///< the connection went at its commit: it may stand, and nobody knows yet
        /// the connection went at its commit, and the step's mark, looked for on a new connection, is not there:
        /// nothing of it stands
        LostNotStored,
        /// the connection went at its commit, and the server could not be asked on a new one whether the step's mark
        /// is there: it may stand, and nobody knows yet
        LostUnasked,
        /// the connection went at its commit, and on a new one the server was still committing the step when the look
        /// had waited its time: it may stand, and nobody knows yet
        LostInProgress,
    };

    /// The SQL state, where the engine tells one, goes to the error log.
    DatabaseError(const QString& engineMessage, const QString& engineCode, const QString& statement,
                  const QString& sqlState = {}, std::source_location where = std::source_location::current());

    const QString& engineMessage() const { return m_engineMessage; }
    const QString& engineCode() const { return m_engineCode; }
    const QString& statement() const { return m_statement; }
    Kind kind() const { return m_kind; }
    /// The server ended the transaction so that another one could go on: a deadlock, or a serialization failure. Its
    /// message then says so in words fit to show; the engine's own text goes to the error log.
    bool endedForAnother() const { return m_kind == Kind::EndedForAnother; }
    /// Whether what the step wrote may stand although it failed, so that "not stored" would say what is not known.
    bool leavesOutcomeUnknown() const {
        return m_kind == Kind::LostAtItsEnd || m_kind == Kind::LostUnasked || m_kind == Kind::LostInProgress;
    }
    /// The failure is the state of the server or of the file, not the step's: the same step may stand once the server
    /// serves again or the file takes what is written.
    bool fromTheDatabasesState() const;

    /// Where the server closed the connection: before the step's end, so that nothing of it stands, or at its commit,
    /// so that it may stand.
    enum class Lost { DuringTheStep, AtItsEnd };
    /// The error of a step whose connection the server closed, in words fit to show; `cause`, the engine's, goes to
    /// the error log.
    static DatabaseError lostConnection(const DatabaseError& cause, Lost when,
                                        std::source_location where = std::source_location::current());
    /// The same failure, with what was being done (`context`, such as the cursor that a read fills) put before the
    /// engine's text in the error log.
    static DatabaseError within(const DatabaseError& cause, const QString& context,
                                std::source_location where = std::source_location::current());
    /// A connection that the server refused or could not take, in words fit to show; `cause` goes to the error log.
    static DatabaseError unreachable(const DatabaseError& cause,
                                     std::source_location where = std::source_location::current());
    /// A login that the server refused for its user and password, in words fit to show; `cause`, with the driver's
    /// words and where the server stands, goes to the error log.
    static DatabaseError loginRefused(const DatabaseError& cause,
                                      std::source_location where = std::source_location::current());
    /// A connection to a database that the server does not hold, in words fit to show; `cause` goes to the error log.
    static DatabaseError noSuchDatabase(const DatabaseError& cause,
                                        std::source_location where = std::source_location::current());
    /// The failure to open the file at `path`, in the words of its kind that name the file.
    static DatabaseError opening(const DatabaseError& cause, const QString& path,
                                 std::source_location where = std::source_location::current());
    /// The error of a commit whose answer was lost and whose mark was looked for, as the look `found` it: not stored
    /// (Kind::LostNotStored), or not known (Kind::LostUnasked, Kind::LostInProgress) with the mark to look for again
    /// (mark()).
    static DatabaseError answerLost(const DatabaseError& cause, StepFound found, const QString& mark = {},
                                    std::source_location where = std::source_location::current());

    /// A record refused because another row holds its key already, in the words of the key's index
    /// (Table::Index::taken); the engine's text goes to the error log.
    static DatabaseError keyTaken(const DatabaseError& cause, const QString& words,
                                  std::source_location where = std::source_location::current());
    /// Of a record refused (Kind::RecordRefused), the unique index of `schema` that the engine names as the key that
    /// another row holds already: PostgreSQL and SQL Server name it, SQLite lists its columns or, for an index of
    /// worked-out values, names it. None for any other refusal.
    std::optional<Table::Index> brokenKey(const Schema& schema) const;
    /// Whether a step that the connection lost at its end stands: a failure of None is the step's own, NotStored
    /// stored nothing and may be done again, and Unknown may have stored it all (leavesOutcomeUnknown()).
    LostAnswer lostAnswer() const;
    /// With LostAnswer::Unknown, the mark that the step's commit stores, where it stores one: lookForMark() finds out
    /// later.
    const QString& mark() const { return m_mark; }

private:
    DatabaseError(Kind kind, const DatabaseError& cause, std::source_location where, const QString& context = {},
                  const QString& file = {}, const QString& shown = {});

    QString m_engineMessage;
    QString m_engineCode;
    QString m_statement;
    Kind m_kind = Kind::Refused;
    QString m_mark;
};

/// What a press of the operator's tells once (toldInPress() of platform/environment/press.h): that the server
/// cannot be reached. A connection of the same press to a server that it found out of reach, told or not yet, fails at
/// once in the same words, rather than wait once more for a login that does not come.
inline constexpr const char* serverAbsence = "the server's absence";

/// Whether `failure` leaves unknown whether what its step wrote stands (DatabaseError::leavesOutcomeUnknown()).
bool leavesOutcomeUnknown(const std::exception& failure);

/// What the operator is told of a step that failed: `notDone` ("Podaci nisu snimljeni.") and `why` on a line of its
/// own; `why` alone where the failure leaves unknown whether the step stood, for `why` then says so and `notDone`
/// would say what nobody knows. The one place where the kind of a failure picks the words before it.
QString toldFailure(const QString& notDone, const QString& why, bool outcomeUnknown);

/// Looks whether the step whose commit stores `mark` stood, and as a transaction stands whole, all of it did or none.
/// The look tries to store the same mark in a transaction of its own, which it rolls back: the mark that the step's
/// commit stored refuses it, and one that a commit still in progress on the server holds keeps it waiting for that
/// commit's end, a few seconds at most. Unknown, with why in the error log, where the database cannot be asked, as
/// while the server is still gone, and for no mark; InProgress where that wait runs out. A mark found stored goes from
/// the table with the next commit of `database` that writes.
StepFound lookForMark(Database& database, const QString& mark);

class TellingHeld;

/// A whole result. Names are in lower case and distinct, and each value is null or of its column's type.
struct QueryResult {
    std::vector<ColumnSpec> columns;
    QList<QList<Value>> rows;

    QList<Record> records() const;
    Cursor toCursor(const QString& alias) const;
};

struct IndexInfo {
    QString name;
    QStringList columns;
    bool unique = false;
    /// How the index holds each column, where it holds a value worked out from one; empty when it holds them as they
    /// are stored. A database's listing names no form, and of a column in one no more than its name, if that.
    QList<KeyForm> forms = {};
};

struct StoredTrigger {
    QString name;     ///< in lower case
    QString text;     ///< its CREATE TRIGGER as the engine gives it back
    QString function; ///< on PostgreSQL, the body of the function that it runs; empty elsewhere
};

/// One connection to a database. Every failure throws DatabaseError. A server's connection that the server closed is
/// taken anew for a read outside a transaction and for the first statement of one; inside a transaction that has
/// sent something, everything fails (DatabaseError::lostConnection()) until it has been rolled back. Where the
/// connection goes at the outermost commit, so that its answer is lost, a transaction that wrote looks for its mark on
/// a new connection (lookForMark()): found, the commit returns as one that was answered; otherwise it throws a
/// DatabaseError whose lostAnswer() says what is known, and the transaction is over either way. One that wrote nothing
/// lost nothing, and returns as answered.
///
/// Just before the outermost commit of a transaction that wrote, whatever the road (execute(), insert(), a query()
/// that is no SELECT), the transaction stores its mark in `commitmarks`, a key of 128 random bits that no other
/// commit stores, and takes away the marks of this connection's earlier commits that were answered or found stored,
/// which no look asks for any more: by key, so that no workstation takes another's. A work area without the table,
/// made before it, stores none until its upgrade has made it.
///
/// While its outermost transaction is open, tell() keeps its messages (TellingHeld), and they are shown once it is
/// over: committed, rolled back, or ended by a commit whose answer was lost. They are dropped where an exception ends
/// it, and where a lost answer leaves it not stored or not known to be, for the failure is told instead.
class Database {
public:
    virtual ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    virtual Dialect dialect() const = 0;

    /// Result columns that `expected` names take those shapes. The others take the shape of the table column
    /// that they come from, or else one that suits their values.
    QueryResult query(const Sql& statement, const std::vector<ColumnSpec>& expected = {});
    QList<Record> rows(const Sql& statement) { return query(statement).records(); }
    /// The first column of the first row; null when there is no row.
    Value value(const Sql& statement);
    /// Returns the number of rows inserted, met by an update, or deleted.
    int execute(const Sql& statement);
    /// Inserts one row and returns the value that the database gave `keyColumn`.
    qint64 insert(const QString& table, const Record& values, const QString& keyColumn = "uq_id");
    /// Like query(), for a write that stands even if the open transaction is rolled back.
    virtual QueryResult queryLasting(const Sql& statement) = 0;
    /// Makes ready what a later query of the same text runs, where the engine keeps its statements ready; the others
    /// do nothing. Throws DatabaseError for a statement that the engine refuses.
    virtual void prepare(const Sql& statement);

    // Transactions nest. Prefer the Transaction guard.

    void begin();
    /// When it throws, the transaction is still open and must be rolled back, but where its answer was lost and it had
    /// stored its mark (lostAnswer() NotStored or Unknown): that one is over. The outermost transaction in which the
    /// server ended a statement so that another could go on (endedForAnother()) is not committed, whatever became of
    /// the error: it throws that error, and its rollback undoes the rest of the transaction.
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }
    /// How many statements the server has ended so far as DatabaseError::endedForAnother() inside a transaction,
    /// whatever became of the error: a step that counts more after it failed was ended by the server.
    int endedForAnother() const { return m_endedForAnother; }
    /// The last of them, as it failed.
    const std::optional<DatabaseError>& lastEndedForAnother() const { return m_lastEnded; }

    // The catalogue. Names are in lower case.

    QStringList tableNames();
    bool hasTable(const QString& table);
    /// The declared columns of a table of the schema, else those that the database has.
    std::vector<ColumnSpec> tableColumns(const QString& table);
    std::vector<ColumnSpec> storedColumns(const QString& table);
    /// By name, without the primary key.
    QList<IndexInfo> tableIndexes(const QString& table);
    /// The names of the table's triggers, in lower case.
    QStringList tableTriggers(const QString& table);
    /// The table's triggers, by name, with their texts (triggersQuery() of platform/sql/dialect.h).
    std::vector<StoredTrigger> storedTriggers(const QString& table);

    /// The declarations of this database's tables; empty until it is set.
    const Schema& schema() const { return m_schema; }
    void setSchema(Schema schema) {
        m_schema = std::move(schema);
        m_keepsMarks.reset();
    }

protected:
    Database();

    /// Values may still be in the engine's own form; query() converts them to their columns' types.
    virtual QueryResult fetch(const Sql& statement) = 0;
    virtual int change(const Sql& statement) = 0;
    /// `level` is 1 for the outermost transaction.
    virtual void beginLevel(int level) = 0;
    virtual void commitLevel(int level) = 0;
    virtual void rollbackLevel(int level) = 0;

private:
    template <class Step>
    std::invoke_result_t<Step> counted(const Step& step);
    /// The outermost transaction is over: what was told while it was open is shown, or dropped.
    void endTelling(bool shown);

    Schema m_schema;
    int m_depth = 0;
    int m_endedForAnother = 0;
    int m_endedBeforeOutermost = 0; ///< endedForAnother() as the outermost transaction began
    std::optional<DatabaseError> m_lastEnded;
    friend StepFound lookForMark(Database& database, const QString& mark);
    /// Whether the work area keeps `commitmarks`: asked once, and again once the schema is set anew.
    bool keepsMarks();
    /// Stores the open transaction's mark, with the decided marks taken away; returns how many went.
    qsizetype storeMark(const QString& mark);
    /// The marks that its commit took away are gone, and `mark` is one that no look asks for any more.
    void decided(qsizetype gone, const QString& mark);
    bool m_wrote = false; ///< whether the open outermost transaction has written
    std::optional<bool> m_keepsMarks;
    /// Of commits that were answered or found stored, to take away with the next commit that writes.
    QStringList m_decided;

    /// What tell() keeps while the outermost transaction is open.
    std::unique_ptr<TellingHeld> m_telling;
};

/// Whether a database of this program has a transaction open: what it locks then waits, on other workstations, for
/// whatever this one does before it ends.
bool anyTransactionOpen();

/// Rolls back when it goes out of scope without commit(). What is told while it is open is shown once the outermost
/// transaction of its database is over (Database), whatever becomes of this object: a batch kept after a commit whose
/// answer was lost, to look for its mark later, holds no message back.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database& m_database;
    int m_level;
    bool m_committed = false;
};

/// How often a step that the server ends so that another can go on is run in all (see inTransaction()).
constexpr int stepAttempts = 5;

/// After which failures a step is done again (repeatedWhereEnded()).
enum class DoneAgain {
    /// The server ended it so that another could go on, or its commit's answer was lost and it was found not stored.
    WhereEnded,
    /// Those, and where the connection went during the step, so that nothing of it stands, for as long as the server
    /// answers on a new connection: for a step whose work cannot be had again, as the store of what an outside
    /// service answered. Where the server does not answer, the new connection's failure is thrown.
    WhereNotTaken,
};

/// Runs `step`, which opens the outermost transaction of `database` and ends it. Where the server ends a statement of
/// that transaction so that another one can go on (a deadlock, a serialization failure), whether the step then threw,
/// wrapped the engine's error or caught it and went on (a model's refused write), the transaction is not committed
/// (Database::commit()) and the step, rolled back by then, is run again from its start, up to `stepAttempts` times in
/// all, each after a short pause that lets the other go on; after the last it throws what it threw, or the error that
/// the server ended where the step caught it. What the step tells (tell()) is shown once it stands, and what an
/// attempt that is run again told is not. Inside an open transaction it runs once, and the outermost step, which the
/// server ended, is run again instead. So the step holds no question, notice that waits, file or call to a service,
/// and keeps nothing outside the database, such as the row that a list stands on: it may run more than once.
void repeatedWhereEnded(Database& database, const std::function<void()>& step, DoneAgain again = DoneAgain::WhereEnded);

/// Runs `step` in a transaction and commits it, as repeatedWhereEnded(): the way of every step that meets other
/// workstations in the rows that it holds. Gives what the step gives.
template <class Step>
std::invoke_result_t<Step&> inTransaction(Database& database, Step&& step, DoneAgain again = DoneAgain::WhereEnded) {
    using Result = std::invoke_result_t<Step&>;
    if constexpr (std::is_void_v<Result>) {
        repeatedWhereEnded(
            database,
            [&] {
                Transaction transaction(database);
                step();
                transaction.commit();
            },
            again);
    } else {
        std::optional<Result> result;
        repeatedWhereEnded(
            database,
            [&] {
                Transaction transaction(database);
                result.emplace(step());
                transaction.commit();
            },
            again);
        return std::move(*result);
    }
}

} // namespace vestar
