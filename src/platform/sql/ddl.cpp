#include "platform/sql/ddl.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>

namespace vestar {
namespace {

struct ByDialect {
    QString sqlite;
    QString postgreSql;
    QString sqlServer;

    const QString& operator[](Dialect dialect) const {
        return dialect == Dialect::Sqlite ? sqlite : dialect == Dialect::PostgreSql ? postgreSql : sqlServer;
    }
};

QString textType(Dialect dialect, const ColumnSpec& column) {
    static const ByDialect collation{" COLLATE croatian", " COLLATE \"hr-x-icu\"", " COLLATE Croatian_100_CS_AS"};
    static const ByDialect limited{"VARCHAR(%1)", "VARCHAR(%1)", "NVARCHAR(%1)"};
    static const ByDialect unlimited{"TEXT", "TEXT", "NVARCHAR(MAX)"};
    constexpr int widestNvarchar = 4000;

    const bool hasWidth = column.type == ColumnType::Text && column.width > 0 &&
                          (dialect != Dialect::SqlServer || column.width <= widestNvarchar);
    QString type = hasWidth ? limited[dialect].arg(column.width) : unlimited[dialect];
    if (dialect == Dialect::Sqlite && column.type == ColumnType::Text && !hasWidth)
        type = "VARCHAR";
    return type + collation[dialect] + " DEFAULT ''";
}

// The word TEXT in its type keeps SQLite from turning a decimal into a binary fraction.
QString numberType(Dialect dialect, const ColumnSpec& column) {
    if (dialect == Dialect::Sqlite)
        return QString("DECIMAL_TEXT(%1,%2) COLLATE decimal DEFAULT '0.0'").arg(column.width).arg(column.decimals);
    if (column.decimals < 0)
        return dialect == Dialect::PostgreSql ? "NUMERIC DEFAULT 0" : "NUMERIC(38,12) DEFAULT 0";
    return QString("NUMERIC(%1,%2) DEFAULT 0").arg(column.width > 0 ? column.width : 34).arg(column.decimals);
}

QString columnType(Dialect dialect, const ColumnSpec& column) {
    static const QString noDate = " DEFAULT '" + storedMoment(QDate()) + "'";
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::Memo: return textType(dialect, column);
    case ColumnType::Number: return numberType(dialect, column);
    case ColumnType::Integer: return "BIGINT DEFAULT 0";
    case ColumnType::Logical: return ByDialect{"BOOLEAN", "SMALLINT", "BIT"}[dialect] + " DEFAULT 0";
    case ColumnType::Date: return "DATE" + noDate;
    case ColumnType::DateTime: return ByDialect{"DATETIME", "TIMESTAMP(0)", "DATETIME2(0)"}[dialect] + noDate;
    case ColumnType::Blob:
        return ByDialect{"BLOB DEFAULT x''", "BYTEA DEFAULT ''", "VARBINARY(MAX) DEFAULT 0x"}[dialect];
    }
    Q_UNREACHABLE();
}

Sql columnDefinition(Dialect dialect, const ColumnSpec& column) {
    return sqlName(column.name) + " " + Sql(columnType(dialect, column));
}

// Names stay within PostgreSQL's 63 characters without two of them becoming one.
IndexInfo describe(const Table& table, const Table::Index& index) {
    static const QHash<KeyForm, QString> formNames{
        {KeyForm::Year, "year"}, {KeyForm::TrimmedLength, "trimlen"}, {KeyForm::Trimmed, "trim"}};
    IndexInfo info{.unique = index.unique};
    QStringList names;
    for (const IndexKey& key : index.columns) {
        info.columns.append(key.column->name.toLower());
        names.append(info.columns.last());
        if (key.form != KeyForm::Stored)
            names.last() += u'_' + formNames[key.form];
    }
    if (std::ranges::any_of(index.columns, [](const IndexKey& key) { return key.form != KeyForm::Stored; })) {
        for (const IndexKey& key : index.columns)
            info.forms.append(key.form);
    }
    info.name = (index.unique ? "ux_" : "ix_") + table.layoutName().toLower() + "__" + names.join(u'_');
    if (info.name.size() > 60)
        info.name = info.name.left(52) +
                    QCryptographicHash::hash(info.name.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return info;
}

void addMissingColumns(Database& database, const Table& table) {
    QSet<QString> stored;
    for (const ColumnSpec& column : database.storedColumns(table.layoutName()))
        stored.insert(column.name);
    QSet<const DeclaredColumn*> added;
    for (const DeclaredColumn* column : table.declaredColumns()) {
        if (!stored.contains(column->name.toLower())) {
            database.execute(addColumnStatement(database.dialect(), table.layoutName(), *column));
            added.insert(column);
        }
    }
    for (const Table::Fill& fill : table.fills()) {
        if (std::ranges::any_of(fill.columns, [&](const DeclaredColumn* column) { return added.contains(column); }))
            fill.fill(database);
    }
}

void addMissingIndexes(Database& database, const Table& table, QList<IndexInfo> stored) {
    for (const Table::Index& declared : table.tableIndexes()) {
        const IndexInfo index = describe(table, declared);
        // A listing tells no more of a form than its column's name, if that: such an index is known by its name.
        const auto serves = [&](const IndexInfo& other) {
            return other.name == index.name ||
                   (index.forms.isEmpty() && other.columns == index.columns && (other.unique || !index.unique));
        };
        if (std::ranges::none_of(stored, serves)) {
            database.execute(createIndexStatement(database.dialect(), table.layoutName(), index));
            stored.append(index);
        }
    }
}

} // namespace

void createMissing(Database& database, const Schema& schema) {
    Transaction transaction(database);
    const QStringList existing = database.tableNames();
    for (const Table* table : schema.tables()) {
        const QString& name = table->layoutName();
        if (existing.contains(name, Qt::CaseInsensitive)) {
            addMissingColumns(database, *table);
            addMissingIndexes(database, *table, database.tableIndexes(name));
        } else {
            database.execute(createTableStatement(database.dialect(), name, table->columnSpecs(), true));
            addMissingIndexes(database, *table, {});
        }
    }
    transaction.commit();
    database.setSchema(schema);
}

Sql createTableStatement(Dialect dialect, const QString& table, const std::vector<ColumnSpec>& columns, bool withKey) {
    static const ByDialect key{"INTEGER PRIMARY KEY AUTOINCREMENT",
                               "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY",
                               "BIGINT IDENTITY(1,1) PRIMARY KEY"};
    QList<Sql> definitions;
    for (const ColumnSpec& column : columns) {
        const bool isKey = withKey && column.name == "uq_id";
        definitions.append(isKey ? sqlName(column.name) + " " + Sql(key[dialect]) : columnDefinition(dialect, column));
    }
    return "CREATE TABLE " + sqlName(table) + " (" + Sql::join(definitions, ", ") + ")";
}

Sql addColumnStatement(Dialect dialect, const QString& table, const ColumnSpec& column) {
    return "ALTER TABLE " + sqlName(table) + " ADD " + columnDefinition(dialect, column) +
           (dialect == Dialect::SqlServer ? " WITH VALUES" : "");
}

Sql createIndexStatement(Dialect dialect, const QString& table, const IndexInfo& index) {
    QList<Sql> columns;
    for (qsizetype i = 0; i < index.columns.size(); ++i) {
        const KeyForm form = index.forms.value(i, KeyForm::Stored);
        Sql column = sqlName(index.columns[i]);
        if (dialect == Dialect::SqlServer) {
            if (!columns.contains(column))
                columns.append(column);
            continue;
        }
        if (form != KeyForm::Stored)
            column = computedKey(dialect, form, column);
        columns.append(dialect == Dialect::PostgreSql ? column + " NULLS FIRST" : column);
    }
    return (index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + sqlName(index.name) + " ON " + sqlName(table) +
           " (" + Sql::join(columns, ", ") + ")";
}

} // namespace vestar
