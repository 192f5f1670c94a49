#pragma once

#include <QStringList>

namespace vestar {

// The installation's settings, from `vestar.ini` in the working directory. Key "g2b.host" is the line `host = ...`
// under `[g2b]`; case is ignored. Every key is described in docs/settings.md.

/// The fallback when it is unset or blank.
QString setting(const QString& key, const QString& fallback = {});
/// The fallback when it is unset; throws Error when it is no whole number.
int settingNumber(const QString& key, int fallback);
/// A comma-separated setting.
QStringList settingList(const QString& key);
/// Whether the setting, or one item of it, equals `value`. An unset one matches nothing, not even "".
bool settingMatches(const QString& key, const QString& value);
/// Rewrites that one line and keeps the rest of the file.
void setSetting(const QString& key, const QString& value);

// Secrets never stand in that file. "database.password" is the environment variable VESTAR_DATABASE_PASSWORD, or
// else a line of `vestar.secrets`, a file of the same form that only its owner may read.

/// "" when it is unset. Throws Error when others can read the file.
QString secret(const QString& key);
void setSecret(const QString& key, const QString& value);

} // namespace vestar
