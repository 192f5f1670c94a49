#pragma once

#include "framework/caches/cached_table.h"
#include "platform/sql/database.h"

#include <QMap>

namespace vestar {

/// The copies of reference tables in a folder of the workstation: one SQLite file a table, and one XML file that
/// says when each was made.
class LocalTables {
public:
    /// Makes the folder when it is missing. Trouble with the folder or its files is logged, not thrown.
    explicit LocalTables(QString folder);

    /// Copies the table when its copy is missing, changed or too old, and answers whether it did. A copy is replaced
    /// only by a complete one. Only a failed read of the work area throws.
    bool refreshTable(CachedTable table);

    /// The empty date for a table that was never copied.
    QDate syncDate(const QString& table) const;

private:
    bool isStale(const CachedTable& table) const;
    bool isTableChanged(const CachedTable& table) const;
    bool loadTable(const CachedTable& table) const;
    std::unique_ptr<Database> open(const QString& table) const;
    void loadConfigFile();
    void saveConfigFile() const;

    QString m_folder;
    QMap<QString, QDate> m_syncDates;
};

/// Start-up's step: refreshes every table that the modules added to the registry, in the work area's cache folder.
void refreshLocalTables();
/// The same for tables that are copied only when they are needed.
void refreshLocalTables(const std::vector<CachedTable>& tables);

/// A database that holds the workstation's copy as a table of the same name. Throws Error when there is no copy.
///
///     select(custtariff).where(beginsWith(custtariff.tarbr, code)).rows(*openLocalTable("custtariff"))
std::unique_ptr<Database> openLocalTable(const QString& table);

} // namespace vestar
