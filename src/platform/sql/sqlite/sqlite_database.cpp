#include "platform/settings/settings.h"
#include "platform/sql/engines.h"
#include "platform/sql/sqlite/extensions.h"
#include "platform/sql/sqlite/sqlite_library.h"
#include "platform/sql/sqlite/statement.h"

#include <QDir>
#include <QFileInfo>

#include <unordered_map>

namespace vestar {
namespace {

/// How long a statement waits for another connection that holds the file, as its write does, before it is refused.
constexpr int fileWaitMs = 15'000;
constexpr size_t cachedStatements = 256;

class SqliteDatabase final : public Database {
public:
    SqliteDatabase(const QString& path, int flags)
        : m_path(path), m_connection(nullptr, sqliteFunctions().sqlite3_close_v2) {
        sqlite3* connection = nullptr;
        const int outcome =
            sqliteFunctions().sqlite3_open_v2(path.toUtf8(), &connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        m_connection.reset(connection);
        if (outcome != SQLITE_OK)
            throw sqlite::lastError(connection, {});

        sqliteFunctions().sqlite3_busy_timeout(connection, settingNumber("database.filewait", fileWaitMs));
        // Otherwise a misspelt quoted name passes for a text.
        sqliteFunctions().sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqliteFunctions().sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite::addExtensions(connection);
        sqlite::watchColumnReads(connection);
        send("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA case_sensitive_like = ON");
    }

    Dialect dialect() const override { return Dialect::Sqlite; }

    // A second connection would wait for this one's lock. So the write is made here, and again after a rollback,
    // before that lock is given up.
    QueryResult queryLasting(const Sql& statement) override {
        QueryResult result = query(statement);
        if (transactionDepth() > 0)
            m_lasting.push_back({transactionDepth(), statement});
        return result;
    }

    void prepare(const Sql& statement) override { prepared(statement.text()); }

protected:
    QueryResult fetch(const Sql& statement) override {
        requireIntactTransaction();
        return prepared(statement.text()).run(statement.values(), schema());
    }

    int change(const Sql& statement) override {
        if (transactionDepth() == 0)
            requireFileInPlace();
        const qint64 before = sqliteFunctions().sqlite3_total_changes64(m_connection.get());
        fetch(statement);
        return sqliteFunctions().sqlite3_total_changes64(m_connection.get()) == before
                   ? 0
                   : sqliteFunctions().sqlite3_changes(m_connection.get());
    }

    // Taking the write lock at once makes a second writer wait its turn instead of failing halfway.
    void beginLevel(int level) override {
        requireIntactTransaction();
        send(level == 1 ? "BEGIN IMMEDIATE; SAVEPOINT level" : "SAVEPOINT level");
    }

    void commitLevel(int level) override {
        requireIntactTransaction();
        if (level == 1)
            requireFileInPlace();
        send(level == 1 ? "COMMIT" : "RELEASE level");
        handLastingOutward(level);
    }

    void rollbackLevel(int level) override {
        const auto handOn = qScopeGuard([&] { handLastingOutward(level); });
        if (!inTransaction())
            return repeatLasting(level == 1 ? 0 : INT_MAX);
        try {
            send("ROLLBACK TO level; RELEASE level");
            repeatLasting(level);
            if (level == 1)
                send("COMMIT");
        } catch (const Error&) {
            if (inTransaction())
                send("ROLLBACK");
            throw;
        }
    }

private:
    struct LastingWrite {
        int level;
        Sql statement;
    };

    void send(const char* statements) {
        if (sqliteFunctions().sqlite3_exec(m_connection.get(), statements, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw sqlite::lastError(m_connection.get(), statements);
    }

    sqlite::Statement& prepared(const QString& text) {
        if (m_statements.size() >= cachedStatements && !m_statements.contains(text))
            m_statements.clear();
        return m_statements.try_emplace(text, m_connection.get(), text).first->second;
    }

    bool inTransaction() const { return !sqliteFunctions().sqlite3_get_autocommit(m_connection.get()); }

    // After some failures, such as a full disk, SQLite rolls back by itself. What follows must not be stored alone.
    void requireIntactTransaction() const {
        if (transactionDepth() > 0 && !inTransaction())
            throw DatabaseError("transakcija je prekinuta", {}, {});
    }

    // A file deleted or moved away while it is open still takes every write, and loses it when it is closed.
    void requireFileInPlace() {
        int moved = 0;
        if (sqliteFunctions().sqlite3_file_control(m_connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) ==
                SQLITE_OK &&
            moved)
            throw DatabaseError(
                QString("baza \"%1\" više nije na svom mjestu (obrisana je ili premještena), pa se ništa ne sprema")
                    .arg(QDir::toNativeSeparators(m_path)),
                {}, {});
    }

    void repeatLasting(int fromLevel) {
        for (const LastingWrite& write : m_lasting) {
            if (write.level >= fromLevel)
                prepared(write.statement.text()).run(write.statement.values(), schema());
        }
    }

    void handLastingOutward(int level) {
        if (level == 1)
            m_lasting.clear();
        for (LastingWrite& write : m_lasting)
            write.level = std::min(write.level, level - 1);
    }

    QString m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::unordered_map<QString, sqlite::Statement> m_statements;
    std::vector<LastingWrite> m_lasting;
};

} // namespace

std::unique_ptr<Database> openSqlite(const QString& path, OpenMode mode) {
    const QFileInfo file(path);
    const bool mayCreate = mode == OpenMode::CreateIfMissing;
    if (path.isEmpty() || (!mayCreate && (!file.isFile() || file.size() == 0)))
        throw DatabaseError(QString("baza \"%1\" ne postoji").arg(path), {}, {});
    try {
        return std::make_unique<SqliteDatabase>(file.absoluteFilePath(),
                                                SQLITE_OPEN_READWRITE | (mayCreate ? SQLITE_OPEN_CREATE : 0));
    } catch (const DatabaseError& error) {
        // The words of its kind name the file; the engine's go to the error log.
        throw DatabaseError::opening(error, path);
    }
}

std::unique_ptr<Database> openSqliteInMemory() {
    return std::make_unique<SqliteDatabase>(":memory:", SQLITE_OPEN_READWRITE);
}

} // namespace vestar
