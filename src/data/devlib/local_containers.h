#pragma once

#include "platform/sql/database.h"

namespace vestar {

// Upkeep of local databases. Each adds its field only when the table lacks it.

/// 38 characters of text that a new row without a value gets a GUID in.
void addGuid(Database& local, const QString& table, const QString& field);

/// A whole number that counts the rows in their stored order and goes on counting. With `candidate` it gets a
/// unique index. Does nothing unless `supportAutoInc` is on.
void addAutoInc(Database& local, const QString& table, const QString& field, bool candidate = false);
extern bool supportAutoInc;

// Databases of the older folder layout: the setting "q7.sector", then the folder, then "<name>.sqlite".

/// It stays open until it is closed. Throws Error when there is none.
Database& openQ7Database(const QString& name, const QString& folder = {});
bool chkQ7Database(const QString& name, const QString& folder = {});
void closeQ7Database(const QString& name, const QString& folder = {});
/// The path of the partner database in that layout.
QString imenikXpath(const QString& folder = {});

} // namespace vestar
