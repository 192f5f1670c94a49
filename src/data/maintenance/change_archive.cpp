#include "data/maintenance/change_archive.h"

#include "data/database/db.h"
#include "platform/environment/clock.h"

#include <QSysInfo>

namespace vestar {

namespace {

QString userStamp() {
    if (!appSet().korisnik.isEmpty())
        return appSet().korisnik;
    return workstationStamp();
}

} // namespace

QString workstationStamp() {
    return QSysInfo::machineHostName() + " # " + qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
}

void archiveChange(const QString& archiveTable, const PendingChange& change, const QStringList& columns) {
    Record values;
    QString changed;
    for (const QString& name : change.row.names()) {
        if (!columns.isEmpty() && !columns.contains(name, Qt::CaseInsensitive))
            continue;
        values.set(name, change.row.at(name));
        if (change.row.at(name) != change.oldRow.at(name))
            changed += name + u';';
    }
    values.set("fildchange", changed);
    if (change.state == RowState::Deleted)
        values.merge({{"tip_upd", "B"}, {"datum_upd", now()}, {"korisnik", userStamp()}});

    // A declared table gives its own keys, and one row is archived many times.
    if (db().schema().find(archiveTable))
        values.remove("uq_id");
    Record row;
    for (const ColumnSpec& column : db().tableColumns(archiveTable))
        if (values.has(column.name))
            row.set(column.name, column.fit(values.at(column.name)));
    db().execute(insertStatement(db().dialect(), archiveTable, row));
}

void sendToArh(const Cursor& cursor, const QString& archiveTable) {
    for (const PendingChange& change : cursor.pendingChanges())
        if (change.recno == cursor.recno() || change.state == RowState::Deleted)
            archiveChange(archiveTable.isEmpty() ? u'_' + cursor.alias() : archiveTable, change);
}

} // namespace vestar
