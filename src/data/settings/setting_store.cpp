/*
 * Keeps settings as rows of one table and reads them back as text. Both saveSetting() forms turn
 * the value into text and pass it to store(), which updates the row already held for the same
 * place and owner or inserts one; restoreSetting() reads by a condition that the caller gives.
 * Without the table, saving does nothing and restoring gives an empty text. readIni() is separate
 * and takes its values from a file.
 */
#include "data/settings/setting_store.h"

#include "data/database/db.h"
#include "data/texts/lines.h"
#include "platform/expression/value_text.h"
#include "platform/files/delimited.h"
#include "platform/files/files.h"

#include <QFile>

namespace vestar {

const Q7Sett q7sett;

namespace {

Record ownerColumns(SettingOwner owner) {
    Record columns;
    if (owner.user)
        columns.set(q7sett.suser, appSet().korisnik);
    if (owner.program)
        columns.set(q7sett.sprogram, appSet().programName.trimmed().toLower());
    return columns;
}

void store(const QString& value, const ControlProperty& place, const QString& key, SettingOwner owner,
           SettingRows rows) {
    if (!db().hasTable(q7sett.layoutName()))
        return;
    // An owner part that is not asked for is stored as a blank, so a shared setting and a user's
    // own are different rows.
    Record row{{q7sett.sprogram, ""}, {q7sett.suser, ""}};
    row.merge(ownerColumns(owner))
        .set(q7sett.sproc, place.definition.toLower())
        .set(q7sett.sobjpath, place.path.toLower())
        .set(q7sett.sprop, place.property.toLower());
    // The condition is built before the value and key join the row, so a changed value still finds
    // its old row.
    Select stored = select(q7sett).columns({q7sett.uq_id}).where(matches(row)).orderBy(q7sett.uq_id);
    row.set(q7sett.svalue, value).set(q7sett.skey, key).set(q7sett.sgrupuser, "");
    if (rows == SettingRows::OneForEachValue)
        stored.where(equals(q7sett.svalue, row[q7sett.svalue]));

    if (const Value id = stored.value(db()); id.isNull())
        insertRow(db(), q7sett, row);
    else
        updateRows(db(), q7sett, row, equals(q7sett.uq_id, id));
}

} // namespace

void saveSetting(const Value& value, const QString& key, SettingOwner owner, SettingRows rows) {
    const QString name = key.isEmpty() ? "Varijabla" : key;
    store(convToChar(value), {.property = name}, name, owner, rows);
}

void saveSetting(const Value& value, const ControlProperty& property, SettingOwner owner, SettingRows rows) {
    store(convToChar(value).trimmed(), property, {}, owner, rows);
}

QString restoreSetting(const Sql& condition, SettingOwner owner) {
    if (!db().hasTable(q7sett.layoutName()))
        return {};
    Select stored = select(q7sett).columns({q7sett.svalue}).where(condition).orderBy(q7sett.uq_id);
    // With neither flag set, rows of any owner can match, and the first by uq_id gives the value.
    if (owner.user || owner.program)
        stored.where(matches(ownerColumns(owner)));
    return stored.value(db()).text();
}

Record readIni(const QString& path) {
    Record values;
    if (QFile::exists(path))
        for (const QString& line : trimmedLines(decodeText(readFile(path))))
            if (line.contains(u'=') && !line.startsWith(u'*'))
                values.set(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    return values;
}

} // namespace vestar
