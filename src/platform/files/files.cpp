#include "platform/files/files.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace vestar {

QByteArray readFile(const QString& path) {
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error(QString("Datoteka %1 ne može se pročitati.").arg(path), Error::general, {file.errorString()});
    return content;
}

QString decodeText(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    return decoder.hasError() ? fromCp1250(bytes) : text;
}

QStringList textLines(const QString& text) {
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

void writeFile(const QString& path, QByteArrayView content, FileAccess access) {
    // Flushed before the commit, which would rename a file whose last block did not reach a full disk.
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly) &&
                        (access == FileAccess::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    if (!opened || file.write(content.data(), content.size()) != content.size() || !file.flush() || !file.commit())
        throw Error(QString("Datoteka %1 ne može se zapisati.").arg(path), Error::general, {file.errorString()});
}

void appendToFile(const QString& path, QByteArrayView content) {
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(content.data(), content.size()) != content.size() || !file.flush())
        throw Error(QString("Datoteka %1 se ne može dopuniti: %2").arg(path, file.errorString()));
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Error(QString("Mapa %1 ne može se napraviti.").arg(path));
}

bool isPlainFileName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isForbidden);
}

} // namespace vestar
