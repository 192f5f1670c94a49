// The plugin that talks to database servers. It alone links Qt's SQL library, whose ODBC driver brings the driver
// manager, which the program loads only when a server work area is opened.

#include "platform/sql/odbc/odbc_plugin.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sqlext.h>

namespace {

using namespace vestar::odbc;

LinkError errorOf(const QSqlError& error, const QString& sqlState = {}) {
    return {.failed = error.isValid(),
            .serverText = error.databaseText(),
            .driverText = error.driverText(),
            .nativeCode = error.nativeErrorCode(),
            .sqlState = sqlState};
}

// Qt's errors leave the SQL state out. That of a refused connection is lost, since Qt frees its handle at once.
QString sqlStateOf(SQLSMALLINT handleType, const QVariant& wrapped) {
    // Qt hands out the ODBC handle wrapped in a QVariant, which is read here as a raw handle. With
    // no handle the state stays an empty text.
    const SQLHANDLE handle = wrapped.isValid() ? *static_cast<const SQLHANDLE*>(wrapped.constData()) : nullptr;
    char state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLSMALLINT length = 0;
    if (handle)
        SQLGetDiagFieldA(handleType, handle, 1, SQL_DIAG_SQLSTATE, state, sizeof state, &length);
    return QString::fromLatin1(state);
}

class QtLink final : public Link {
public:
    QtLink(const QString& connectionText, const QString& options) {
        // Qt keeps connections in a table by name, and adding a name again would replace the
        // connection that holds it. The counter gives each link its own: odbc_1, odbc_2 and so on.
        static int opened = 0;
        m_database = QSqlDatabase::addDatabase("QODBC", QString("odbc_%1").arg(++opened));
        m_database.setDatabaseName(connectionText);
        m_database.setConnectOptions(options);
        m_database.setNumericalPrecisionPolicy(QSql::HighPrecision);
        m_database.open();
    }

    ~QtLink() override {
        // A query may not outlive its connection, nor a connection its name.
        m_query.reset();
        const QString name = m_database.connectionName();
        m_database = {};
        QSqlDatabase::removeDatabase(name);
    }

    bool isOpen() const { return m_database.isOpen(); }
    LinkError openingError() const { return errorOf(m_database.lastError()); }

    // Each run replaces the query before it, along with its rows and its error. A statement
    // without values is executed directly; otherwise the values are bound by position, the first
    // to the first placeholder.
    bool run(const QString& statement, const QList<QVariant>& values) override {
        m_query.emplace(m_database);
        // Has to be set before the statement is executed. The rows can then be read once, from
        // first to last, which is all that next() needs.
        m_query->setForwardOnly(true);
        if (values.isEmpty())
            return m_query->exec(statement);
        // A statement that fails here leaves its error in m_query, where lastError() finds it just
        // as after a failed exec().
        if (!m_query->prepare(statement))
            return false;
        for (const QVariant& value : values)
            m_query->addBindValue(value);
        return m_query->exec();
    }

    // Like next(), value() and rowsAffected(), this needs a run() before it, since m_query is
    // empty until then. A statement that returns no rows, such as an UPDATE, gives an empty list.
    QList<LinkField> fields() const override {
        const QSqlRecord record = m_query->record();
        QList<LinkField> fields;
        fields.reserve(record.count());
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField field = record.field(i);
            fields.push_back({field.name(), field.tableName(), field.typeID(), field.metaType().id(), field.length(),
                              field.precision()});
        }
        return fields;
    }

    bool next() override { return m_query->next(); }
    QVariant value(int column) const override { return m_query->value(column); }
    // Qt gives -1 when the number cannot be determined.
    int rowsAffected() const override { return m_query->numRowsAffected(); }

    // The SQL state is read from the live statement handle, so this has to be called before the
    // next run(), which replaces that statement. Before the first run there is nothing to report.
    LinkError lastError() const override {
        if (!m_query)
            return {};
        const QSqlError error = m_query->lastError();
        return errorOf(error, error.isValid() ? sqlStateOf(SQL_HANDLE_STMT, m_query->result()->handle()) : QString());
    }

    LinkError beginTransaction() override { return m_database.transaction() ? LinkError{} : connectionError(); }

    // Qt leaves the driver outside autocommit after a commit that failed; the rollback that follows brings it back.
    LinkError endTransaction(bool commit) override {
        return (commit ? m_database.commit() : m_database.rollback()) ? LinkError{} : connectionError();
    }

    ServerKind serverKind() const override {
        return m_database.driver()->dbmsType() == QSqlDriver::PostgreSQL ? ServerKind::PostgreSql : ServerKind::Other;
    }

private:
    // Transactions run on the connection and not on a statement, so their state comes from the
    // connection's handle.
    LinkError connectionError() const {
        return errorOf(m_database.lastError(), sqlStateOf(SQL_HANDLE_DBC, m_database.driver()->handle()));
    }

    QSqlDatabase m_database;
    std::optional<QSqlQuery> m_query;
};

} // namespace

// The caller owns the link that is returned. On null, `refusal` holds the reason; on success it is
// left untouched.
extern "C" Q_DECL_EXPORT Link* vestarOpenOdbcLink(const QString& connectionText, const QString& options,
                                                  LinkError& refusal) {
    auto link = std::make_unique<QtLink>(connectionText, options);
    if (!link->isOpen()) {
        // Copied out before the return destroys the link, whose destructor also removes the
        // connection's name from Qt's table.
        refusal = link->openingError();
        return nullptr;
    }
    return link.release();
}

// Looks through the data sources that the driver manager lists and gives the description of the
// driver behind the one named. The text is empty when the name is not listed or no environment can
// be had.
extern "C" Q_DECL_EXPORT QString vestarDataSourceDriver(const QString& dataSource) {
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return {};
    // The driver manager refuses other calls on the environment until a version is set.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    QString driver;
    SQLWCHAR name[SQL_MAX_DSN_LENGTH + 1] = {};
    SQLWCHAR description[256] = {};
    SQLSMALLINT nameLength = 0, descriptionLength = 0;
    // The first call starts the list and the later ones continue it. The end of the list does not
    // count as success and stops the loop, whereas a description cut to the buffer does count.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
         SQL_SUCCEEDED(SQLDataSourcesW(environment, direction, name, SQL_MAX_DSN_LENGTH + 1, &nameLength, description,
                                       std::size(description), &descriptionLength));
         direction = SQL_FETCH_NEXT) {
        if (QString::fromUtf16(reinterpret_cast<const char16_t*>(name)).compare(dataSource, Qt::CaseInsensitive) == 0) {
            driver = QString::fromUtf16(reinterpret_cast<const char16_t*>(description));
            break;
        }
    }
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return driver;
}
