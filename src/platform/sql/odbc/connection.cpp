#include "platform/sql/odbc/connection.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/system_library.h"
#include "platform/settings/settings.h"
#include "platform/sql/odbc/connection_text.h"
#include "platform/values/replace_matches.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sqlext.h>

namespace vestar::odbc {
namespace {

// The type codes of the ODBC standard that Qt's own types do not tell apart.
enum SqlType { Numeric = 2, ExactDecimal = 3, SmallInt = 5, LongText = -1, Bit = -7, LongWideText = -10 };

// The driver manager itself is loaded by Qt's driver when a server work area opens; this finds it there.
#define VESTAR_ODBC_FUNCTIONS(F) F(SQLGetDiagFieldA)
struct OdbcFunctions {
    VESTAR_ODBC_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};
const OdbcFunctions& odbc() {
    static const OdbcFunctions functions =
        loadFunctions<OdbcFunctions>(VESTAR_ODBC_LIBRARY, [](const SystemLibrary& library, OdbcFunctions& table) {
            VESTAR_ODBC_FUNCTIONS(VESTAR_RESOLVE)
        });
    return functions;
}

QString quoted(QString value) {
    static const QRegularExpression special(R"([^\w.@\\-])");
    return value.contains(special) ? u'{' + value.replace("}", "}}") + u'}' : value;
}

DatabaseError errorOf(const QSqlError& error, const QString& statement, const QString& sqlState = {}) {
    const QString message = error.databaseText().trimmed();
    return DatabaseError(message.isEmpty() ? error.driverText() : message, error.nativeErrorCode(), statement,
                         sqlState);
}

// Qt's errors leave the SQL state out. That of a refused connection is lost, since Qt frees its handle at once.
QString sqlState(const QSqlQuery& query) {
    const QVariant wrapped = query.result()->handle();
    const SQLHANDLE handle = wrapped.isValid() ? *static_cast<const SQLHANDLE*>(wrapped.constData()) : nullptr;
    char state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLSMALLINT length = 0;
    if (handle)
        odbc().SQLGetDiagFieldA(SQL_HANDLE_STMT, handle, 1, SQL_DIAG_SQLSTATE, state, sizeof state, &length);
    return QString::fromLatin1(state);
}

DatabaseError refusalOf(const QSqlQuery& query, const Sql& sent) {
    return errorOf(query.lastError(), sent.text(), sqlState(query));
}

// Qt binds a text or bytes without data as null.
QVariant toVariant(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null: return QVariant(QMetaType::fromType<QString>());
    case Value::Type::Integer: return value.integer();
    case Value::Type::Logical: return int(value.logical());
    case Value::Type::Number: return value.number().toString();
    case Value::Type::Date:
    case Value::Type::DateTime:
        if (isEmpty(value))
            return storedEmptyDate();
        return value.is(Value::Type::Date) ? QVariant(value.date()) : QVariant(value.dateTime());
    case Value::Type::Bytes: return value.bytes().isEmpty() ? QByteArray("") : value.bytes();
    default: return value.text().isEmpty() ? QString("") : value.text();
    }
}

Value fromVariant(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate();
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QByteArray: return value.toByteArray();
    case QMetaType::Bool: return value.toBool();
    default: return value.toString();
    }
}

ColumnType typeOf(const QSqlField& field, Dialect dialect) {
    const int code = field.typeID();
    if (code == Bit || (code == SmallInt && dialect == Dialect::PostgreSql))
        return ColumnType::Logical;
    if (code == LongText || code == LongWideText)
        return ColumnType::Memo;
    switch (field.metaType().id()) {
    case QMetaType::QString: return ColumnType::Text;
    case QMetaType::Double: return ColumnType::Number;
    case QMetaType::QDate: return ColumnType::Date;
    case QMetaType::QDateTime: return ColumnType::DateTime;
    case QMetaType::QByteArray: return ColumnType::Blob;
    case QMetaType::QTime: return ColumnType::Text;
    default: return ColumnType::Integer;
    }
}

// A driver makes up the widths of computed columns, so only those of table columns are taken.
ColumnSpec shapeOf(const QSqlField& field, Dialect dialect, const Schema& schema) {
    const ColumnType type = typeOf(field, dialect);
    const Table* table = schema.find(field.tableName());
    if (const DeclaredColumn* declared = table ? table->findColumn(field.name()) : nullptr) {
        if (declared->valueType() == ColumnSpec{.type = type}.valueType())
            return *declared;
    }
    const bool stored = !field.tableName().isEmpty();
    const bool exact = field.typeID() == Numeric || field.typeID() == ExactDecimal;
    if (type == ColumnType::Number && !(stored && exact))
        return {field.name(), type, 0, -1};
    if (stored && (type == ColumnType::Number || type == ColumnType::Text))
        return {field.name(), type, std::max(field.length(), 0), exact ? std::max(field.precision(), 0) : 0};
    return {field.name(), type};
}

} // namespace

QString withCredentials(const QString& connectionText, const QString& user, const QString& password) {
    static const QRegularExpression placeholder(R"(\{<<c(UID|PWD)>>\}|<<c(UID|PWD)>>)",
                                                QRegularExpression::CaseInsensitiveOption);
    return replaceMatches(connectionText, placeholder, [&](const QRegularExpressionMatch& match) {
        return quoted(match.captured().contains("UID", Qt::CaseInsensitive) ? user : password);
    });
}

Connection::Connection(const QString& connectionText) {
    static int opened = 0;
    checkConnectionText(connectionText);
    static const QRegularExpression passwordPlaceholder("<<cPWD>>", QRegularExpression::CaseInsensitiveOption);
    const QString password = connectionText.contains(passwordPlaceholder) ? secret("database.password") : QString();
    if (!password.isEmpty())
        checkPasswordTarget(connectionText, password);
    QString text = withCredentials(connectionText.trimmed(), secret("database.user"), password);
    // Qt puts "DSN=" before a text that names neither a driver nor a server.
    if (text.startsWith("DSN=", Qt::CaseInsensitive) && !text.contains("DRIVER=", Qt::CaseInsensitive) &&
        !text.contains("SERVER=", Qt::CaseInsensitive))
        text.remove(0, 4);

    m_link = QSqlDatabase::addDatabase("QODBC", QString("odbc_%1").arg(++opened));
    m_link.setDatabaseName(text);
    m_link.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=15;SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3");
    m_link.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!m_link.open()) {
        const DatabaseError refusal = errorOf(m_link.lastError(), {});
        release();
        QString message = refusal.engineMessage();
        if (!password.isEmpty())
            message.replace(quoted(password), "***").replace(password, "***");
        throw DatabaseError(QString("spajanje na poslužitelj nije uspjelo (%1)").arg(message), refusal.engineCode(),
                            {});
    }
    if (!password.isEmpty())
        attempt([&] { bindPassword(connectionText, password); });
    if (m_link.driver()->dbmsType() == QSqlDriver::PostgreSQL)
        m_dialect = Dialect::PostgreSql;
}

Connection::~Connection() {
    release();
}

void Connection::release() {
    const QString name = m_link.connectionName();
    m_link = {};
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery Connection::run(const Sql& statement) {
    QSqlQuery query(m_link);
    query.setForwardOnly(true);
    bool done = false;
    if (statement.values().isEmpty()) {
        done = query.exec(statement.text());
    } else if (query.prepare(statement.text())) {
        for (const Value& value : statement.values())
            query.addBindValue(toVariant(value));
        done = query.exec();
    }
    if (!done)
        throw refusalOf(query, statement);
    return query;
}

QueryResult Connection::fetch(const Sql& statement, const Schema& schema) {
    QSqlQuery query = run(statement);
    const QSqlRecord fields = query.record();
    QueryResult result;
    for (int i = 0; i < fields.count(); ++i)
        result.columns.push_back(shapeOf(fields.field(i), m_dialect, schema));
    while (query.next()) {
        QList<Value>& row = result.rows.emplace_back(fields.count());
        for (int i = 0; i < row.size(); ++i)
            row[i] = fromVariant(query.value(i));
    }
    if (query.lastError().isValid())
        throw refusalOf(query, statement);
    return result;
}

int Connection::change(const Sql& statement) {
    return std::max(run(statement).numRowsAffected(), 0);
}

bool Connection::isSound(bool inTransaction) {
    QSqlQuery probe(m_link);
    probe.setForwardOnly(true);
    return probe.exec(inTransaction && m_dialect == Dialect::SqlServer ? "SELECT @@TRANCOUNT" : "SELECT 1") &&
           probe.next() && probe.value(0).toInt() > 0;
}

} // namespace vestar::odbc
