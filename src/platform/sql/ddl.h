#pragma once

#include "platform/sql/database.h"

namespace vestar {

/// One step that brings a database nearer to its schema.
struct SchemaChange {
    /// KeepColumns makes the triggers that keep columns (Table::Kept), ReplaceKeeping makes them anew where their text
    /// differs from the schema's.
    enum class Kind { AddTable, AddColumn, AddIndex, WidenColumn, KeepColumns, ReplaceKeeping };
    Kind kind;
    QString name;     ///< "g2blisted", "gdhead.locrefnum", "ix_gdhead__locrefnum", "invhead__fisplace"
    QString stored;   ///< the type of a column to widen, as it stands: "VARCHAR(20)"
    QString declared; ///< and as it becomes: "VARCHAR(40)"
    QList<Sql> statements;

    /// "tablica g2blisted", "stupac dbcounters.counterid s VARCHAR(20) na VARCHAR(40)"
    QString description() const;
};

/// What the database lacks of the schema: tables, columns, indexes, the triggers that keep columns (Table::Kept) or
/// their text as the schema declares it (blanks, and quotes around plain names, aside), and widths of texts and numbers
/// that the schema declares wider than they are stored. A number takes the whole digits and the decimals that either
/// declares, so NUMERIC(11,2) declared (11,3) becomes NUMERIC(12,3). A column is never narrowed, nor its type changed.
/// SQLite holds a text of any length and a number of any digits whatever a column was declared with, so there no width
/// is lacking.
std::vector<SchemaChange> missingFromSchema(Database& database, const Schema& schema);

/// Makes what missingFromSchema() finds, all or none, drops nothing but a trigger that it makes anew, and returns what
/// it changed. Where the database begins to keep columns of a table that has rows, or keeps them by another text, one
/// statement over the table works them out for those rows first. The schema becomes the database's.
std::vector<SchemaChange> createMissing(Database& database, const Schema& schema);

/// A digest of the tables, columns, widths, indexes and kept columns that the schema declares, in their order, and of
/// the text of each trigger that keeps them in every dialect.
QString schemaDigest(const Schema& schema);

/// The name that the database knows the index by.
QString indexName(const Table& table, const Table::Index& index);

/// A column named `uq_id` becomes the generated key when `withKey` is set.
Sql createTableStatement(Dialect dialect, const QString& table, const std::vector<ColumnSpec>& columns, bool withKey);
/// Existing rows get the column's empty value.
Sql addColumnStatement(Dialect dialect, const QString& table, const ColumnSpec& column);
/// Gives a stored column the column's type, keeping its values and its default. Throws Error on SQLite, which cannot
/// change a column.
Sql widenColumnStatement(Dialect dialect, const QString& table, const ColumnSpec& column);
/// On PostgreSQL nulls are the smallest, as every engine sorts them (`sortKey()`), so that the index serves an order
/// either way. SQL Server holds a column itself where the index names a form of it.
Sql createIndexStatement(Dialect dialect, const QString& table, const IndexInfo& index);

} // namespace vestar
