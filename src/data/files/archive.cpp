#include "data/files/archive.h"

#include "data/files/folder_tree.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <QDir>

#include <zip.h>

namespace vestar {

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void fail(const QString& path, const QString& problem) {
    throw Error(QString("Arhiva \"%1\": %2").arg(path, problem));
}

Archive openArchive(const QString& path, int flags) {
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), flags, &code), zip_discard);
    if (!archive)
        fail(path, QString("nije je moguće otvoriti (greška %1)").arg(code));
    return archive;
}

bool fitsMask(const QString& path, const QString& mask) {
    return mask.isEmpty() || mask == "*.*" || QDir::match(mask, QFileInfo(path).fileName());
}

void pack(const QString& folder, const QString& path, const QString& mask) {
    QStringList files = folderTree(folder);
    files.removeIf([&](const QString& name) {
        const QFileInfo file(QDir(folder), name);
        return !file.isFile() || !fitsMask(name, mask) || file == QFileInfo(path);
    });
    // libzip deletes an archive without entries instead of writing it.
    if (files.isEmpty())
        return writeFile(path, QByteArray("PK\5\6").leftJustified(22, '\0'));

    // Nothing is written before zip_close(), which works under a temporary name.
    Archive archive = openArchive(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const QString& name : files) {
        const QByteArray file = QFile::encodeName(QDir(folder).filePath(name));
        zip_source_t* content = zip_source_file(archive.get(), file.constData(), 0, 0);
        if (!content || zip_file_add(archive.get(), name.toUtf8().constData(), content, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(content);
            fail(path, name + ": " + zip_strerror(archive.get()));
        }
    }
    if (zip_close(archive.get()) < 0)
        fail(path, zip_strerror(archive.get()));
    std::ignore = archive.release();
}

QByteArray contentOf(zip_t* archive, zip_uint64_t index, const QString& path) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        fail(path, zip_strerror(archive));
    QByteArray content;
    char chunk[16384];
    while (const zip_int64_t size = zip_fread(entry.get(), chunk, sizeof chunk)) {
        if (size < 0)
            fail(path, zip_file_strerror(entry.get()));
        content.append(chunk, size);
    }
    return content;
}

bool staysInside(const QString& folder, const QString& name) {
    QString reached = folder;
    return !name.startsWith(u'/') &&
           std::ranges::all_of(name.split(u'/', Qt::SkipEmptyParts), [&](const QString& step) {
               reached += u'/' + step;
               return step == "." || (isPlainFileName(step) && !QFileInfo(reached).isSymLink());
           });
}

void unpack(const QString& path, const QString& folder, const QString& mask) {
    const Archive archive = openArchive(path, ZIP_RDONLY);
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        names << QString::fromUtf8(zip_get_name(archive.get(), zip_uint64_t(index), 0)).replace(u'\\', u'/');
        if (!staysInside(folder, names.last()))
            fail(path, QString("stavka \"%1\" vodi izvan odredišne mape").arg(names.last()));
    }
    for (qsizetype index = 0; index < names.size(); ++index) {
        if (names[index].endsWith(u'/') || !fitsMask(names[index], mask))
            continue;
        const QFileInfo target(QDir(folder), names[index]);
        makeFolder(target.path());
        writeFile(target.filePath(), contentOf(archive.get(), zip_uint64_t(index), path));
    }
}

} // namespace

bool tzArc(const QString& folder, const QString& archive, const QString& mask) {
    return attemptAnnounced("Kompresija podataka ", folder, archive, [&] { pack(folder, archive, mask); });
}

bool tzUnarc(const QString& archive, const QString& folder, const QString& mask) {
    return attemptAnnounced("Dekompresija podataka ", archive, folder, [&] { unpack(archive, folder, mask); });
}

} // namespace vestar
