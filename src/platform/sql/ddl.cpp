/*
 * Compares the tables, columns, indexes and triggers that a schema declares with what a database
 * holds, and writes the SQL that brings the database up to it in three dialects.
 * missingFromSchema() reads the catalogue and gathers the differences as SchemaChange values, each
 * with its statements in the order they must run; createMissing() runs them in one transaction.
 * New tables and upgrades share the same statement builders, so a column gets the same type by
 * either road. Nothing is dropped or narrowed here, save triggers that are made anew.
 * schemaDigest() reads the declarations alone and asks no database.
 */
#include "platform/sql/ddl.h"

#include "platform/diagnostics/error.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace vestar {
namespace {

// One text for each dialect. The initialisers go by position: SQLite, PostgreSQL, SQL Server.
struct ByDialect {
    QString sqlite;
    QString postgreSql;
    QString sqlServer;

    const QString& operator[](Dialect dialect) const {
        return dialect == Dialect::Sqlite ? sqlite : dialect == Dialect::PostgreSql ? postgreSql : sqlServer;
    }
};

// A memo has no width here, whatever its spec says. Width 5000 stays VARCHAR(5000) on PostgreSQL,
// but on SQL Server it passes 4000 and the column becomes NVARCHAR(MAX). textStorage() and
// declaredCapacity() both ask this, so what is created and what is compared agree.
bool hasWidth(Dialect dialect, const ColumnSpec& column) {
    constexpr int widestNvarchar = 4000;
    return column.type == ColumnType::Text && column.width > 0 &&
           (dialect != Dialect::SqlServer || column.width <= widestNvarchar);
}

QString textStorage(Dialect dialect, const ColumnSpec& column) {
    // Neither `croatian` nor, in numberStorage(), `decimal` is built into SQLite: a connection
    // must have them registered before it compares such columns.
    static const ByDialect collation{" COLLATE croatian", " COLLATE \"hr-x-icu\"", " COLLATE Croatian_100_CS_AS"};
    static const ByDialect limited{"VARCHAR(%1)", "VARCHAR(%1)", "NVARCHAR(%1)"};
    static const ByDialect unlimited{"TEXT", "TEXT", "NVARCHAR(MAX)"};

    const bool widthSet = hasWidth(dialect, column);
    QString type = widthSet ? limited[dialect].arg(column.width) : unlimited[dialect];
    // Text without a width is VARCHAR on SQLite and a memo is TEXT, so the declared type still
    // tells the two apart.
    if (dialect == Dialect::Sqlite && column.type == ColumnType::Text && !widthSet)
        type = "VARCHAR";
    // The collation is part of the type because widenColumnStatement() uses this text too: an
    // ALTER COLUMN that leaves it out would put the column back to the default collation.
    return type + collation[dialect];
}

// The word TEXT in its type keeps SQLite from turning a decimal into a binary fraction.
QString numberStorage(Dialect dialect, const ColumnSpec& column) {
    if (dialect == Dialect::Sqlite)
        return QString("DECIMAL_TEXT(%1,%2) COLLATE decimal").arg(column.width).arg(column.decimals);
    // Negative decimals mean a number without a fixed scale. PostgreSQL's bare NUMERIC holds that;
    // SQL Server has to fix one, here 26 whole digits and 12 decimals. declaredCapacity() repeats
    // these numbers and the 34 below, and must change with them, or a column would be compared
    // with a type it was never given.
    if (column.decimals < 0)
        return dialect == Dialect::PostgreSql ? "NUMERIC" : "NUMERIC(38,12)";
    // The width counts all digits, decimals included: width 11 with 2 decimals leaves 9 whole
    // digits.
    return QString("NUMERIC(%1,%2)").arg(column.width > 0 ? column.width : 34).arg(column.decimals);
}

/// What a column of text or numbers holds: characters, or digits of which so many are decimals.
struct Capacity {
    bool text = true;
    // When false, there is no limit, and `digits` and `decimals` say nothing.
    bool limited = false;
    // For text, the number of characters; `decimals` then stays 0, so that the same arithmetic
    // serves both kinds.
    int digits = 0;
    int decimals = 0;

    /// Whether it holds every value that `other` holds.
    bool holds(const Capacity& other) const {
        if (text != other.text)
            return false;
        // An unlimited column holds anything of its kind, and a limited one never holds an
        // unlimited one.
        if (!limited || !other.limited)
            return !limited;
        // Whole digits and decimals are compared apart, since the total alone misleads: (12,2) has
        // more digits than (11,3) but lacks the third decimal, so it does not hold it.
        return digits - decimals >= other.digits - other.decimals && decimals >= other.decimals;
    }

    /// The least that holds what either holds: for numbers the whole digits of the one and the decimals of the other
    /// may each be the more.
    Capacity joined(const Capacity& other) const {
        // Expects `other` to be of the same kind, text or number; widening() has checked that
        // before it calls.
        if (!limited || !other.limited)
            return {.text = text};
        const int decimalsHeld = std::max(decimals, other.decimals);
        return {.text = text,
                .limited = true,
                .digits = std::max(digits - decimals, other.digits - other.decimals) + decimalsHeld,
                .decimals = decimalsHeld};
    }

    // For the words of SchemaChange::description() alone; the statement takes its type from
    // textStorage() or numberStorage(), with the collation.
    QString typeName(Dialect dialect) const {
        if (text)
            return limited ? QString(dialect == Dialect::SqlServer ? "NVARCHAR(%1)" : "VARCHAR(%1)").arg(digits)
                           : QString(dialect == Dialect::SqlServer ? "NVARCHAR(MAX)" : "TEXT");
        return limited ? QString("NUMERIC(%1,%2)").arg(digits).arg(decimals) : QString("NUMERIC");
    }
};

/// As the dialect's type of the column holds them; none for a column of another type.
std::optional<Capacity> declaredCapacity(Dialect dialect, const ColumnSpec& column) {
    // Must mirror textStorage() and numberStorage(). Types that give none here, such as dates and
    // integers, are never widened.
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::Memo: {
        const bool limited = hasWidth(dialect, column);
        return Capacity{.limited = limited, .digits = limited ? column.width : 0};
    }
    case ColumnType::Number:
        if (column.decimals < 0)
            return dialect == Dialect::PostgreSql
                       ? Capacity{.text = false}
                       : Capacity{.text = false, .limited = true, .digits = 38, .decimals = 12};
        return Capacity{.text = false,
                        .limited = true,
                        .digits = column.width > 0 ? column.width : 34,
                        .decimals = column.decimals};
    default: return std::nullopt;
    }
}

/// From a row of columnShapesQuery(); none for a column of another type.
std::optional<Capacity> storedCapacity(const QList<Value>& shape) {
    // The row is read by position: 0 the table, 1 the column, 2 the type's name, 3 the characters,
    // 4 the digits, 5 the decimals. A change to the columns of columnShapesQuery() must be
    // followed here and in missingFromSchema().
    static const QStringList texts{"character varying", "varchar", "nvarchar", "character", "char", "nchar"};
    const QString type = shape[2].text().toLower();
    // Null, zero and negative widths count as no limit, such as the -1 by which SQL Server's
    // catalogue marks a MAX type.
    const auto limitedTo = [](const Value& width) { return !width.isNull() && width.integer() > 0; };
    if (texts.contains(type))
        return Capacity{.limited = limitedTo(shape[3]), .digits = limitedTo(shape[3]) ? int(shape[3].integer()) : 0};
    if (type == "text" || type == "ntext")
        return Capacity{};
    // PostgreSQL's bare NUMERIC has no precision in the catalogue, and so reads as unlimited.
    if (type == "numeric" || type == "decimal")
        return Capacity{.text = false,
                        .limited = limitedTo(shape[4]),
                        .digits = limitedTo(shape[4]) ? int(shape[4].integer()) : 0,
                        .decimals = shape[5].isNull() ? 0 : int(shape[5].integer())};
    // A column stored as another type is left as it is, even where the declaration differs.
    return std::nullopt;
}

// Each type carries a default, so that a column added to a table with rows has a value to give
// them.
QString columnType(Dialect dialect, const ColumnSpec& column) {
    static const QString noDate = " DEFAULT '" + storedMoment(QDate()) + "'";
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::Memo: return textStorage(dialect, column) + " DEFAULT ''";
    case ColumnType::Number:
        return numberStorage(dialect, column) + (dialect == Dialect::Sqlite ? " DEFAULT '0.0'" : " DEFAULT 0");
    case ColumnType::Integer: return "BIGINT DEFAULT 0";
    // PostgreSQL's own BOOLEAN would refuse the default 0, which SMALLINT takes.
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
    // These words become part of index names in databases. An index on worked-out values is
    // recognised by its name alone, so after a change here addMissingIndexes() would not find the
    // stored one and would make a second.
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
    // `forms` stays empty for an index of plain columns: addMissingIndexes() takes that as leave
    // to match it by its columns.
    if (std::ranges::any_of(index.columns, [](const IndexKey& key) { return key.form != KeyForm::Stored; })) {
        for (const IndexKey& key : index.columns)
            info.forms.append(key.form);
    }
    // A unique index of table `t` on the year of `a` and on `b` is named ux_t__a_year_b.
    info.name = (index.unique ? "ux_" : "ix_") + table.layoutName().toLower() + "__" + names.join(u'_');
    // 52 characters and 8 hex digits make 60. The hash is of the whole name, so two long names
    // that differ only past the cut still come out different.
    if (info.name.size() > 60)
        info.name = info.name.left(52) +
                    QCryptographicHash::hash(info.name.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return info;
}

using StoredColumns = QHash<QString, QList<Value>>; // by name, a row of columnShapesQuery()

SchemaChange addition(SchemaChange::Kind kind, const QString& name, const Sql& statement) {
    return {.kind = kind, .name = name, .statements = {statement}};
}

// Gives none where the stored column already holds what is declared, so a column wider than its
// declaration is never narrowed.
std::optional<SchemaChange> widening(Dialect dialect, const Table& table, const DeclaredColumn& column,
                                     const QList<Value>& shape) {
    const std::optional<Capacity> declared = declaredCapacity(dialect, column);
    const std::optional<Capacity> stored = storedCapacity(shape);
    // SQLite does not enforce declared lengths and cannot alter a type, and widenColumnStatement()
    // throws for it. A column stored as text but declared a number, or the other way round, is no
    // widening either.
    if (dialect == Dialect::Sqlite || !declared || !stored || declared->text != stored->text ||
        stored->holds(*declared))
        return std::nullopt;
    // NUMERIC(11,2) declared (11,3) becomes (12,3): the decimals come in and no whole digit goes.
    const Capacity widened = stored->joined(*declared);
    ColumnSpec type = column;
    // Back into the terms of a ColumnSpec: width 0 makes textStorage() choose the unlimited type,
    // and decimals -1 make numberStorage() choose the number without a fixed scale.
    type.width = widened.limited ? widened.digits : 0;
    type.decimals = widened.text ? 0 : widened.limited ? widened.decimals : -1;
    return SchemaChange{.kind = SchemaChange::Kind::WidenColumn,
                        .name = column.qualifiedName(),
                        .stored = stored->typeName(dialect),
                        .declared = widened.typeName(dialect),
                        .statements = {widenColumnStatement(dialect, table.layoutName(), type)}};
}

// Columns that the database has and the schema does not are passed over. `stored` is keyed in
// lower case.
void addMissingColumns(Dialect dialect, const Table& table, const StoredColumns& stored,
                       std::vector<SchemaChange>& changes) {
    for (const DeclaredColumn* column : table.declaredColumns()) {
        const auto found = stored.find(column->name.toLower());
        if (found == stored.end())
            changes.push_back(addition(SchemaChange::Kind::AddColumn, column->qualifiedName(),
                                       addColumnStatement(dialect, table.layoutName(), *column)));
        else if (std::optional<SchemaChange> widen = widening(dialect, table, *column, *found))
            changes.push_back(std::move(*widen));
    }
}

// `stored` is a copy, since it grows with the indexes planned here.
void addMissingIndexes(Dialect dialect, const Table& table, QList<IndexInfo> stored,
                       std::vector<SchemaChange>& changes) {
    for (const Table::Index& declared : table.tableIndexes()) {
        const IndexInfo index = describe(table, declared);
        // A listing tells no more of a form than its column's name, if that: such an index is known by its name.
        const auto serves = [&](const IndexInfo& other) {
            // Without a match by name, an index on the same columns in the same order will do, and
            // a unique one stands in for a plain one. A plain one cannot stand in for a unique
            // one, as it would let duplicates in.
            return other.name == index.name ||
                   (index.forms.isEmpty() && other.columns == index.columns && (other.unique || !index.unique));
        };
        if (std::ranges::none_of(stored, serves)) {
            changes.push_back(addition(SchemaChange::Kind::AddIndex, index.name,
                                       createIndexStatement(dialect, table.layoutName(), index)));
            // Counted as stored from now on, so that a second declaration which this index serves
            // does not make another.
            stored.append(index);
        }
    }
}

// `row` is the prefix of the row that the values are read from: empty in a plain UPDATE, "new." or
// "i." in a trigger. The values come in the order of `kept.columns`, one for each.
Sql assignments(Dialect dialect, const Table::Kept& kept, const QString& row, const QString& separator) {
    const QList<Sql> values = kept.values(dialect, row);
    QList<Sql> each;
    // A PL/pgSQL trigger assigns to the new row itself.
    const bool toTheRow = dialect == Dialect::PostgreSql && !row.isEmpty();
    for (size_t i = 0; i < kept.columns.size(); ++i)
        each << sqlName((toTheRow ? row : QString()) + kept.columns[i]->name) + (toTheRow ? " := " : " = ") +
                    values[qsizetype(i)];
    return Sql::join(each, separator);
}

/// Whether a kept column of the row holds other than what follows from the others.
Sql differs(Dialect dialect, const Table::Kept& kept, const QString& row) {
    // The comparison must treat null as a value: with <> a null on either side gives null, and a
    // row still to be worked out would be passed over. IS NOT between two expressions is SQLite's,
    // so this is not called for SQL Server.
    const QList<Sql> values = kept.values(dialect, row);
    QList<Sql> each;
    for (size_t i = 0; i < kept.columns.size(); ++i)
        each << sqlName(row + kept.columns[i]->name) +
                    (dialect == Dialect::PostgreSql ? " IS DISTINCT FROM " : " IS NOT ") + values[qsizetype(i)];
    return anyOf(each);
}

/// Works the kept columns out for the rows stored so far: one statement, however many rows.
Sql fillStatement(Dialect dialect, const Table& table, const Table::Kept& kept) {
    const Sql update = "UPDATE " + sqlName(table.layoutName()) + " SET " + assignments(dialect, kept, {}, ", ");
    // Rows that already hold the right values are not written again, except on SQL Server, where
    // the whole table is updated.
    return dialect == Dialect::SqlServer ? update : update + " WHERE " + differs(dialect, kept, {});
}

/// What works the kept columns out of each row inserted or changed, in a dialect: its statements, what undoes them, and
/// its triggers as the database is to hold them.
struct Keeping {
    // To be run in order: on PostgreSQL the function comes before the trigger that names it.
    QList<Sql> create;
    QList<Sql> drop;
    // What holds() compares with the database and what schemaDigest() takes in, so a change to a
    // trigger's text shows in both.
    std::vector<StoredTrigger> triggers;
};

/// SQLite's triggers run after the statement's row is written and change it again only where it differs, and do not
/// call themselves.
Keeping keeping(Dialect dialect, const Table& table, const Table::Kept& kept) {
    const Sql name = sqlName(kept.name);
    const Sql tableName = sqlName(table.layoutName());
    Keeping made;
    const auto trigger = [&](const QString& triggerName, const Sql& create, const QString& function = {}) {
        made.create << create;
        // IF EXISTS, because a replacement drops the declared triggers even where the database has
        // just one of SQLite's two. PostgreSQL keeps trigger names by table and wants the table
        // named.
        made.drop << "DROP TRIGGER IF EXISTS " + sqlName(triggerName) +
                         (dialect == Dialect::PostgreSql ? " ON " + tableName : Sql());
        made.triggers.push_back({.name = triggerName.toLower(), .text = create.text(), .function = function});
    };
    switch (dialect) {
    case Dialect::Sqlite: {
        // A SQLite trigger cannot assign to the new row, so it updates the row by its key. The
        // insert trigger's UPDATE sets off the one on change, whose WHEN then finds the values in
        // place and does nothing.
        const Sql body = " WHEN " + differs(dialect, kept, "new.") + " BEGIN UPDATE " + tableName + " SET " +
                         assignments(dialect, kept, "new.", ", ") + " WHERE " + sqlName(table.uq_id.name) + " = " +
                         sqlName("new." + table.uq_id.name) + "; END";
        trigger(kept.name, "CREATE TRIGGER " + name + " AFTER INSERT ON " + tableName + body);
        trigger(kept.name + "_change",
                "CREATE TRIGGER " + sqlName(kept.name + "_change") + " AFTER UPDATE ON " + tableName + body);
        break;
    }
    case Dialect::PostgreSql: {
        // The row is changed before it is written, so no second write is needed. RETURN NEW hands
        // it on; a null returned here would skip the row.
        const Sql body = "BEGIN " + assignments(dialect, kept, "new.", "; ") + "; RETURN NEW; END";
        made.create << "CREATE OR REPLACE FUNCTION " + name + "() RETURNS trigger LANGUAGE plpgsql AS $$" + body + "$$";
        // The trigger's own text names just the function, so the body goes along for comparison:
        // new expressions would otherwise go unnoticed.
        trigger(kept.name,
                "CREATE TRIGGER " + name + " BEFORE INSERT OR UPDATE ON " + tableName +
                    " FOR EACH ROW EXECUTE FUNCTION " + name + "()",
                body.text());
        break;
    }
    case Dialect::SqlServer:
        // SQL Server fires once for a statement, not for a row: `inserted` may hold many rows or
        // none, hence the join by key. NOCOUNT keeps the trigger's own count of rows from being
        // reported beside the statement's.
        trigger(kept.name, "CREATE TRIGGER " + name + " ON " + tableName +
                               " AFTER INSERT, UPDATE AS BEGIN SET NOCOUNT ON; UPDATE k SET " +
                               assignments(dialect, kept, "i.", ", ") + " FROM " + tableName +
                               " k JOIN inserted i ON " + sqlName("k." + table.uq_id.name) + " = " +
                               sqlName("i." + table.uq_id.name) + " END");
        break;
    }
    return made;
}

/// A text of SQL as the engine gives it back may differ from the one that made it in its blanks, and in the quotes
/// around a plain name.
QString comparable(const QString& sql) {
    // `"a_b"  =  1` and `a_b = 1` become the same text. Quotes around a name with capitals stay,
    // since there they change which name is meant.
    static const QRegularExpression quotedName("\"([a-z_][a-z0-9_]*)\""), blanks("\\s+");
    return QString(sql).replace(quotedName, "\\1").replace(blanks, " ").trimmed();
}

bool holds(const std::vector<StoredTrigger>& stored, const StoredTrigger& declared) {
    // The function's body is empty on both sides outside PostgreSQL, and then decides nothing.
    return std::ranges::any_of(stored, [&](const StoredTrigger& trigger) {
        return trigger.name == declared.name && comparable(trigger.text) == comparable(declared.text) &&
               comparable(trigger.function) == comparable(declared.function);
    });
}

/// A kept column's triggers that the database lacks are made, and those whose text differs from what the schema
/// declares are made anew, its rows then worked out again as the new text works them out.
void addMissingKeeping(Dialect dialect, const Table& table, const std::vector<StoredTrigger>& stored, bool filled,
                       std::vector<SchemaChange>& changes) {
    for (const Table::Kept& kept : table.keptColumns()) {
        const Keeping declared = keeping(dialect, table, kept);
        // One trigger missing or different is enough for the whole set to be made again.
        if (std::ranges::all_of(declared.triggers, [&](const StoredTrigger& each) { return holds(stored, each); }))
            continue;
        // A trigger of a declared name but another text would make CREATE TRIGGER fail, so the old
        // ones have to go first.
        const bool named = std::ranges::any_of(stored, [&](const StoredTrigger& trigger) {
            return std::ranges::any_of(declared.triggers,
                                       [&](const StoredTrigger& each) { return each.name == trigger.name; });
        });
        SchemaChange keep{.kind = named ? SchemaChange::Kind::ReplaceKeeping : SchemaChange::Kind::KeepColumns,
                          .name = kept.name};
        if (named)
            keep.statements << declared.drop;
        // The rows are worked out after the old triggers are gone and before the new ones exist:
        // an old trigger could overwrite the new values, and a new one would fire for rows that
        // the fill has just set. A table made in the same change has no rows, and `filled` is
        // false.
        if (filled)
            keep.statements << fillStatement(dialect, table, kept);
        keep.statements += declared.create;
        changes.push_back(std::move(keep));
    }
}

} // namespace

QString SchemaChange::description() const {
    switch (kind) {
    case Kind::AddTable: return "tablica " + name;
    case Kind::AddColumn: return "stupac " + name;
    case Kind::AddIndex: return "indeks " + name;
    case Kind::WidenColumn: return QString("stupac %1 s %2 na %3").arg(name, stored, declared);
    // Made and made anew read alike to the operator; `kind` alone tells them apart.
    case Kind::KeepColumns:
    case Kind::ReplaceKeeping: return "okidač " + name;
    }
    Q_UNREACHABLE();
}

// Changes nothing in the database. The changes follow the schema's order of tables.
std::vector<SchemaChange> missingFromSchema(Database& database, const Schema& schema) {
    const Dialect dialect = database.dialect();
    QHash<QString, StoredColumns> stored;
    // One query gives the columns of the whole database; indexes and triggers are asked for table
    // by table below. Names are put in lower case on both sides, so a difference in case does not
    // count as a missing column.
    for (const QList<Value>& shape : database.query(columnShapesQuery(dialect)).rows)
        stored[shape[0].text().toLower()].insert(shape[1].text().toLower(), shape);

    std::vector<SchemaChange> changes;
    for (const Table* table : schema.tables()) {
        const QString& name = table->layoutName();
        const auto found = stored.constFind(name.toLower());
        if (found != stored.cend()) {
            // Columns come first, as an index or a trigger of the same table may name one that is
            // added here.
            addMissingColumns(dialect, *table, *found, changes);
            addMissingIndexes(dialect, *table, database.tableIndexes(name), changes);
            if (!table->keptColumns().empty())
                addMissingKeeping(dialect, *table, database.storedTriggers(name), true, changes);
            continue;
        }
        std::vector<SchemaChange> indexes;
        // Compared with an empty list, the declared indexes come out as missing. Their statements,
        // and the triggers' below, join the table's own after its CREATE TABLE, so that a new
        // table is a single change.
        addMissingIndexes(dialect, *table, {}, indexes);
        SchemaChange create = addition(SchemaChange::Kind::AddTable, name,
                                       createTableStatement(dialect, name, table->columnSpecs(), true));
        for (const SchemaChange& index : indexes)
            create.statements += index.statements;
        std::vector<SchemaChange> keeping;
        addMissingKeeping(dialect, *table, {}, false, keeping);
        for (const SchemaChange& keep : keeping)
            create.statements += keep.statements;
        changes.push_back(std::move(create));
    }
    return changes;
}

// The three engines run these statements inside a transaction, so when one fails, the guard rolls
// back those before it too.
std::vector<SchemaChange> createMissing(Database& database, const Schema& schema) {
    Transaction transaction(database);
    std::vector<SchemaChange> changes = missingFromSchema(database, schema);
    for (const SchemaChange& change : changes) {
        // Sent one at a time: on SQL Server a CREATE TRIGGER must be the first statement of its
        // batch.
        for (const Sql& statement : change.statements)
            database.execute(statement);
    }
    transaction.commit();
    // Set after the commit, so that a failed upgrade leaves the former declarations in force. It
    // also makes the database ask again whether it keeps `commitmarks`, which this run may have
    // made.
    database.setSchema(schema);
    return changes;
}

// FNV-1a over the declarations, without a copy of them: the start computes it, where every fraction of a millisecond
// counts, and it only has to tell one schema from another.
QString schemaDigest(const Schema& schema) {
    quint64 digest = 14695981039346656037ULL;
    // Takes a whole value at a step rather than a byte, so the result is not that of a bytewise
    // FNV-1a. The product wraps at 64 bits, as unsigned arithmetic may.
    const auto add = [&](quint64 value) {
        digest ^= value;
        digest *= 1099511628211ULL;
    };
    const auto addName = [&](const QString& name) {
        for (const QChar c : name)
            add(c.unicode());
        // The zero ends the name; without it the names "ab", "c" and "a", "bc" would add up to the
        // same digest.
        add(0);
    };
    for (const Table* table : schema.tables()) {
        addName(table->layoutName());
        for (const DeclaredColumn* column : table->declaredColumns()) {
            addName(column->name);
            // Types and key forms count by their enumerators' numbers, so reordering those enums
            // changes the digest of an unchanged schema. The SQL types that columnType() chooses
            // are not part of it.
            add(quint64(column->type));
            add(quint64(column->width));
            add(quint64(column->decimals));
        }
        for (const Table::Index& index : table->tableIndexes()) {
            add(index.unique ? 2 : 1);
            for (const IndexKey& key : index.columns) {
                addName(key.column->name);
                add(quint64(key.form));
            }
        }
        for (const Table::Kept& kept : table->keptColumns()) {
            addName(kept.name);
            for (const DeclaredColumn* column : kept.columns)
                addName(column->name);
            // The texts of all three dialects go in, so the digest is the same whichever database
            // is open, and a change to one dialect's expressions still shows.
            for (const Dialect dialect : {Dialect::Sqlite, Dialect::PostgreSql, Dialect::SqlServer}) {
                for (const StoredTrigger& trigger : keeping(dialect, *table, kept).triggers) {
                    addName(trigger.text);
                    addName(trigger.function);
                }
            }
        }
    }
    // Always 16 digits: 255 gives 00000000000000ff.
    return QString::number(digest, 16).rightJustified(16, u'0');
}

Sql createTableStatement(Dialect dialect, const QString& table, const std::vector<ColumnSpec>& columns, bool withKey) {
    static const ByDialect key{"INTEGER PRIMARY KEY AUTOINCREMENT",
                               "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY",
                               "BIGINT IDENTITY(1,1) PRIMARY KEY"};
    QList<Sql> definitions;
    for (const ColumnSpec& column : columns) {
        // Without `withKey`, `uq_id` is a column like the others and gets no numbers from the
        // engine.
        const bool isKey = withKey && column.name == "uq_id";
        definitions.append(isKey ? sqlName(column.name) + " " + Sql(key[dialect]) : columnDefinition(dialect, column));
    }
    return "CREATE TABLE " + sqlName(table) + " (" + Sql::join(definitions, ", ") + ")";
}

Sql addColumnStatement(Dialect dialect, const QString& table, const ColumnSpec& column) {
    // SQL Server would leave null in the rows already there when a nullable column is added; WITH
    // VALUES gives them the default, as the other two do unasked.
    return "ALTER TABLE " + sqlName(table) + " ADD " + columnDefinition(dialect, column) +
           (dialect == Dialect::SqlServer ? " WITH VALUES" : "");
}

Sql widenColumnStatement(Dialect dialect, const QString& table, const ColumnSpec& column) {
    // widening() stops before this for SQLite; the error is for other callers.
    if (dialect == Dialect::Sqlite)
        throw Error("SQLite ne mijenja tip stupca.");
    // Anything but a number is taken for text, so a date or an integer must not be passed here.
    const QString type =
        column.type == ColumnType::Number ? numberStorage(dialect, column) : textStorage(dialect, column);
    // SQL Server would give the column the connection's nullability, unless it is said.
    return "ALTER TABLE " + sqlName(table) + " ALTER COLUMN " + sqlName(column.name) +
           Sql(dialect == Dialect::PostgreSql ? " TYPE " + type : " " + type + " NULL");
}

// By describe(), so that the name is the one under which addMissingIndexes() creates the index and
// looks for it.
QString indexName(const Table& table, const Table::Index& index) {
    return describe(table, index).name;
}

Sql createIndexStatement(Dialect dialect, const QString& table, const IndexInfo& index) {
    QList<Sql> columns;
    for (qsizetype i = 0; i < index.columns.size(); ++i) {
        // `forms` is empty for an index of plain columns, and a missing entry reads as Stored.
        const KeyForm form = index.forms.value(i, KeyForm::Stored);
        Sql column = sqlName(index.columns[i]);
        if (dialect == Dialect::SqlServer) {
            // On SQL Server the index takes the columns as they are stored, and a column may stand
            // in an index key once: the year of `a` followed by `a` itself becomes just `a`.
            if (!columns.contains(column))
                columns.append(column);
            continue;
        }
        if (form != KeyForm::Stored)
            column = computedKey(dialect, form, column);
        // PostgreSQL puts nulls last in an ascending index, the other two first; said here, the
        // order of nulls is the same in all three.
        columns.append(dialect == Dialect::PostgreSql ? column + " NULLS FIRST" : column);
    }
    return (index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + sqlName(index.name) + " ON " + sqlName(table) +
           " (" + Sql::join(columns, ", ") + ")";
}

} // namespace vestar
