#pragma once

#include <QStringList>

namespace vestar {

class Database;

/// The SQLite file in which a folder keeps one local table. Throws Error for a name that is no plain file name.
QString tableFile(const QString& folder, const QString& table);

/// The columns by which two databases know the same row: those of the first unique index that is not on the table's
/// own identity, its name followed by "id". None when there is no such index.
QStringList businessKey(Database& database, const QString& table);

enum class CopyMode { AddMissing, AddAndOverwrite, ReplaceAll };

/// Copies the rows of a local table between two folders, all or none. Rows are matched by the source's business key,
/// and the target gives its own identities. Throws Error, also when rows must be matched and there is no such key.
void copyTable(const QString& table, const QString& sourceFolder, const QString& targetFolder, CopyMode mode);

/// Turns the ";"-separated logical columns of a local table into numbers, 1 and 0. Other columns stay as they are.
void logicToNum(Database& database, const QString& table, const QString& columns);

} // namespace vestar
