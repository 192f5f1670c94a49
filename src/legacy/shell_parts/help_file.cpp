/*
 * Points help().file at a copy in the user's data folder, so that a later call finds the file
 * already local and copies nothing.
 */
#include "legacy/shell_parts/help_file.h"

#include "legacy/data/data_files.h"
#include "platform/files/files.h"

#include <QDateTime>
#include <QFileInfo>

namespace vestar {

Help& help() {
    static Help current;
    return current;
}

void setHelpFile() {
    const QFileInfo given(help().file);
    if (help().file.isEmpty() || !given.isFile()) {
        help().on = false;
        return;
    }
    const QFileInfo local(userDataFolder() + '/' + given.fileName());
    if (local.absoluteFilePath().compare(given.absoluteFilePath(), Qt::CaseInsensitive) != 0) {
        // Compared by the start of the day: for a file changed at 14:00, a copy from 09:00 that
        // day stays and one from the day before is replaced.
        const QDateTime dayChanged = given.lastModified().date().startOfDay();
        if (!local.exists() || local.lastModified() < dayChanged)
            writeFile(local.absoluteFilePath(), readFile(given.absoluteFilePath()));
        help().file = local.absoluteFilePath();
    }
    help().on = true;
}

} // namespace vestar
