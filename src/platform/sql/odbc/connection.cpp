#include "platform/sql/odbc/connection.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/plugins.h"
#include "platform/settings/settings.h"
#include "platform/sql/odbc/connection_text.h"
#include "platform/sql/odbc/odbc_plugin.h"
#include "platform/sql/result_types.h"
#include "platform/values/replace_matches.h"

#include <QRegularExpression>

namespace vestar::odbc {
namespace {

// The type codes of the ODBC standard that Qt's own types do not tell apart.
enum SqlType { Numeric = 2, ExactDecimal = 3, SmallInt = 5, LongText = -1, Bit = -7, LongWideText = -10 };

QString quoted(QString value) {
    static const QRegularExpression special(R"([^\w.@\\-])");
    return value.contains(special) ? u'{' + value.replace("}", "}}") + u'}' : value;
}

DatabaseError errorOf(const LinkError& error, const QString& statement) {
    const QString message = error.serverText.trimmed();
    return DatabaseError(message.isEmpty() ? error.driverText : message, error.nativeCode, statement, error.sqlState);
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

ColumnType typeOf(const LinkField& field, Dialect dialect) {
    const int code = field.sqlType;
    if (code == Bit || (code == SmallInt && dialect == Dialect::PostgreSql))
        return ColumnType::Logical;
    if (code == LongText || code == LongWideText)
        return ColumnType::Memo;
    switch (field.valueType) {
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
ColumnSpec storedShape(const LinkField& field, ColumnType type) {
    const bool stored = !field.table.isEmpty();
    const bool exact = field.sqlType == Numeric || field.sqlType == ExactDecimal;
    if (type == ColumnType::Number && !(stored && exact))
        return {field.name, type, 0, -1};
    if (stored && (type == ColumnType::Number || type == ColumnType::Text))
        return {field.name, type, std::max(field.length, 0), exact ? std::max(field.precision, 0) : 0};
    return {field.name, type};
}

ColumnSpec shapeOf(const LinkField& field, Dialect dialect, const Schema& schema) {
    return declaredShape(schema, field.table, field.name, storedShape(field, typeOf(field, dialect)));
}

/// Whether `words` name `name` as a whole, in whatever quotes.
bool names(const QString& words, const QString& name) {
    if (name.isEmpty())
        return false;
    return words.contains(QRegularExpression("(?<!\\w)" + QRegularExpression::escape(name) + "(?!\\w)",
                                             QRegularExpression::CaseInsensitiveOption));
}

/// A connection that failed, as `cause` (told by the driver as `told`, with its SQL state) to `text`. A driver that
/// the driver manager cannot load is told in its words. A server that answered the login is there, and refused it: its
/// user and password, or a database that it does not hold, told in words of their own, the driver's going to the error
/// log. They are told by the SQL state where the driver keeps it, else by the server's words in English, else by what
/// the server sent in whatever language it speaks: the driver puts it after its severity, a colon and two blanks, and
/// it names the user whose login it refused, or the database that it lacks (of the same name as the user, it is told
/// as the login). A server that refuses the connection, does not answer, or answers only that it is starting or
/// shutting down, naming neither, is out of reach.
DatabaseError refusedConnection(const DatabaseError& cause, const QString& told, const QString& sqlState,
                                const QString& text) {
    static const QRegularExpression driverNotLoaded(R"(\[Driver Manager\])");
    static const QRegularExpression loginRefused(R"(authentication|28P01|28000)",
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression noSuchDatabase(R"(database "[^"]*" does not exist|3D000)",
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression serverSent(R"(\S+:  (\S.*))", QRegularExpression::DotMatchesEverythingOption);
    if (told.contains(driverNotLoaded))
        return DatabaseError(cause.engineMessage(), {}, {});
    if (sqlState.startsWith("28") || told.contains(loginRefused))
        return DatabaseError::loginRefused(cause);
    if (sqlState == "3D000" || told.contains(noSuchDatabase))
        return DatabaseError::noSuchDatabase(cause);
    if (const QRegularExpressionMatch sent = serverSent.match(told); sent.hasMatch()) {
        const QString words = sent.captured(1);
        if (names(words, attributeOf(text, "UID")))
            return DatabaseError::loginRefused(cause);
        if (names(words, attributeOf(text, "DATABASE")))
            return DatabaseError::noSuchDatabase(cause);
    }
    return DatabaseError::unreachable(cause);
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
    const auto open = pluginFunction<OpenLink>(odbcPlugin, openLinkFunction, "rad s bazom podataka na poslužitelju");
    checkConnectionText(connectionText);
    static const QRegularExpression passwordPlaceholder("<<cPWD>>", QRegularExpression::CaseInsensitiveOption);
    const QString password = connectionText.contains(passwordPlaceholder) ? secret("database.password") : QString();
    if (!password.isEmpty())
        checkPasswordTarget(connectionText, password);
    const auto driverOf = [](const QString& dataSource) {
        return pluginFunction<DataSourceDriver>(odbcPlugin, dataSourceDriverFunction,
                                                "rad s bazom podataka na poslužitelju")(dataSource);
    };
    QString text =
        withCredentials(withSilenceFound(connectionText.trimmed(), driverOf), secret("database.user"), password);
    // Qt puts "DSN=" before a text that names neither a driver nor a server.
    if (text.startsWith("DSN=", Qt::CaseInsensitive) && !text.contains("DRIVER=", Qt::CaseInsensitive) &&
        !text.contains("SERVER=", Qt::CaseInsensitive))
        text.remove(0, 4);

    LinkError refusal;
    m_link.reset(open(text, "SQL_ATTR_LOGIN_TIMEOUT=4;SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3", refusal));
    if (!m_link) {
        const QString told = errorOf(refusal, {}).engineMessage();
        QString message = told;
        if (!password.isEmpty())
            message.replace(quoted(password), "***").replace(password, "***");
        const DatabaseError cause(QString("spajanje na poslužitelj nije uspjelo (%1)").arg(message), refusal.nativeCode,
                                  {}, refusal.sqlState);
        throw refusedConnection(cause, told, refusal.sqlState, text);
    }
    if (!password.isEmpty())
        attempt([&] { bindPassword(connectionText, password); });
    if (m_link->serverKind() == ServerKind::PostgreSql)
        m_dialect = Dialect::PostgreSql;
}

Connection::~Connection() = default;

void Connection::run(const Sql& statement) {
    QList<QVariant> values;
    values.reserve(statement.values().size());
    for (const Value& value : statement.values())
        values.push_back(toVariant(value));
    if (!m_link->run(statement.text(), values))
        throw errorOf(m_link->lastError(), statement.text());
}

QueryResult Connection::fetch(const Sql& statement, const Schema& schema) {
    run(statement);
    const QList<LinkField> fields = m_link->fields();
    QueryResult result;
    for (const LinkField& field : fields)
        result.columns.push_back(shapeOf(field, m_dialect, schema));
    while (m_link->next()) {
        QList<Value>& row = result.rows.emplace_back(fields.size());
        for (int i = 0; i < row.size(); ++i)
            row[i] = fromVariant(m_link->value(i));
    }
    if (const LinkError error = m_link->lastError(); error.failed)
        throw errorOf(error, statement.text());
    return result;
}

int Connection::change(const Sql& statement) {
    run(statement);
    return std::max(m_link->rowsAffected(), 0);
}

void Connection::beginTransaction() {
    if (const LinkError error = m_link->beginTransaction(); error.failed)
        throw errorOf(error, "BEGIN TRANSACTION");
}

void Connection::endTransaction(bool commit) {
    if (const LinkError error = m_link->endTransaction(commit); error.failed)
        throw errorOf(error, commit ? "COMMIT" : "ROLLBACK");
}

Connection::Health Connection::health(bool inTransaction) {
    if (!m_link->run(inTransaction && m_dialect == Dialect::SqlServer ? "SELECT @@TRANCOUNT" : "SELECT 1", {}) ||
        !m_link->next())
        return Health::Closed;
    return m_link->value(0).toInt() > 0 ? Health::Sound : Health::TransactionGone;
}

} // namespace vestar::odbc
