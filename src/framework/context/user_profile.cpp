/*
 * Reads and writes the settings of screen objects as INI text, with a row found by profile and
 * object path. With noSettings set, reading gives an empty Record and writing does nothing.
 */
#include "framework/context/user_profile.h"

#include "data/database/db.h"
#include "data/texts/ini_text.h"
#include "framework/context/settings_table.h"
#include "platform/diagnostics/error_log.h"

namespace vestar {

const SettingsTable settingsTable;

namespace {

Record keyOf(const QString& profileId, const QString& objectPath) {
    return Record().set(settingsTable.profile_id, profileId).set(settingsTable.obj_id, objectPath);
}

} // namespace

Record UserProfile::getSettings(const QString& objectPath) const {
    Record values;
    if (!noSettings)
        attempt([&] {
            if (const auto row = select(settingsTable).where(matches(keyOf(profileId, objectPath))).first(db()))
                values = iniToRecord((*row)[settingsTable.settings]);
        });
    return values;
}

void UserProfile::putSettings(const QString& objectPath, const Record& values) const {
    if (noSettings)
        return;
    attempt([&] {
        const Record key = keyOf(profileId, objectPath);
        const Record text{{settingsTable.settings, objToIni(values)}};
        // No row changed means that the object has none yet, so its first save inserts one. The
        // text replaces the stored one whole, so members missing from the new values are gone.
        if (updateRows(db(), settingsTable, text, matches(key)) == 0)
            insertRow(db(), settingsTable, Record(key).merge(text));
    });
}

QString UserProfile::pathOf(const QObject& object) {
    QStringList names;
    // Walking up and prepending puts the outermost name first: an object "ok" in an unnamed panel
    // of the window "main" gives "main.ok".
    for (const QObject* part = &object; part; part = part->parent())
        if (!part->objectName().isEmpty() && !part->objectName().startsWith("qt_"))
            names.prepend(part->objectName());
    return names.join('.');
}

} // namespace vestar
