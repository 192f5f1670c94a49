#pragma once

// What the ODBC plugin and the program share. It is all inline, since each of the two has its own copy.

#include <QList>
#include <QString>
#include <QVariant>

namespace vestar::odbc {

/// Why the driver or the server refused a step.
struct LinkError {
    bool failed = false;
    /// The server's own words, where it gave any.
    QString serverText;
    /// The driver's words, for what failed before the server answered.
    QString driverText;
    QString nativeCode;
    QString sqlState;
};

/// A column of a result, as the driver describes it.
struct LinkField {
    QString name;
    /// Empty for a computed column.
    QString table;
    /// The ODBC standard's type code, which tells apart what the QVariant type does not.
    int sqlType = 0;
    /// The QMetaType::Type that the driver gives the values.
    int valueType = 0;
    int length = -1;
    int precision = -1;
};

enum class ServerKind { Other, PostgreSql };

/// One open link to a server, and the result of the last statement run on it. Numbers come as text, to their full
/// precision.
class Link {
public:
    virtual ~Link() = default;

    /// Runs a statement, binding the values in their order when there are any. False when it was refused, and
    /// lastError() then says why.
    virtual bool run(const QString& statement, const QList<QVariant>& values) = 0;
    /// The columns of the last statement's result.
    virtual QList<LinkField> fields() const = 0;
    /// Moves to the result's next row. False after the last, and when reading it failed, which lastError() then tells.
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
    /// The rows that the last statement changed; negative when the driver cannot tell.
    virtual int rowsAffected() const = 0;
    virtual LinkError lastError() const = 0;
    virtual ServerKind serverKind() const = 0;

    /// The outermost transaction goes through the driver, which then knows whether one is open: a driver that keeps
    /// statements ready on the server releases them according to that, and one told of a transaction by its text
    /// alone loses count where the server ends it at the commit. Each gives why it was refused, if it was.
    virtual LinkError beginTransaction() = 0;
    virtual LinkError endTransaction(bool commit) = 0;
};

/// Opens a link with an ODBC connection text and the driver's options ("NAME=VALUE;..."). The caller owns the link,
/// which is closed when it is deleted. Null when the link was refused, and `refusal` then says why.
using OpenLink = Link* (*)(const QString& connectionText, const QString& options, LinkError& refusal);

/// The driver of a data source that the driver manager lists (`SQLDataSources`), as it names it; empty for one that it
/// does not list.
using DataSourceDriver = QString (*)(const QString& dataSource);

constexpr char odbcPlugin[] = "vestar-odbc";
constexpr char openLinkFunction[] = "vestarOpenOdbcLink";
constexpr char dataSourceDriverFunction[] = "vestarDataSourceDriver";

} // namespace vestar::odbc
