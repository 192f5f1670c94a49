/*
 * Checks how the help file is copied to the user's own folder and when an existing copy is
 * renewed. Each case sets the shared help() state, lets setHelpFile act on it, and reads back the
 * state.
 */
#include "legacy/data/data_files.h"
#include "legacy/shell_parts/help_file.h"
#include "platform/files/files.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace vestar {
namespace {

// Called after writeFile, since writing would set the time anew. ReadWrite opens the file without
// emptying it.
void changedAt(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

TEST(HelpFile, HelpIsACopyInTheUsersFolderRenewedOnlyWhenTheFileChangedOnALaterDay) {
    makeFolder("pomoc");
    const QString given = QDir::current().absoluteFilePath("pomoc/vestar.chm");
    const QString local = userDataFolder() + "/vestar.chm";
    const QDateTime changed(QDate(2026, 12, 30), QTime(15, 0));
    writeFile(given, "prva");
    changedAt(given, changed);

    // Days are compared, not times: the copy of 8:00 is older than the file of 15:00 on 30
    // December but stays, while one from the 29th is replaced.
    const struct {
        const char* copy; ///< what the copy holds before, if there is one
        QDateTime copyChanged;
        const char* afterwards; ///< what it holds after
    } cases[] = {
        {nullptr, {}, "prva"},
        {"stara", changed.addDays(-1), "prva"},
        {"jutro", QDateTime(changed.date(), QTime(8, 0)), "jutro"},
        {"sutra", changed.addDays(1), "sutra"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.afterwards);
        QFile::remove(local);
        if (each.copy) {
            writeFile(local, each.copy);
            changedAt(local, each.copyChanged);
        }
        help() = {.file = given};
        setHelpFile();
        EXPECT_TRUE(help().on);
        EXPECT_EQ(help().file, local);
        EXPECT_EQ(readFile(local), each.afterwards);
    }

    // The copy is the help file already.
    setHelpFile();
    EXPECT_TRUE(help().on);
    EXPECT_EQ(help().file, local);

    for (const QString& missing : {QString("pomoc/nema.chm"), QString()}) {
        // The flag starts as true, so the check shows that setHelpFile switches it off.
        help() = {.file = missing, .on = true};
        setHelpFile();
        EXPECT_FALSE(help().on) << missing.toStdString();
    }
}

} // namespace
} // namespace vestar
