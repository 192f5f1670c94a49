#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vestar {

/// The whole file. Throws Error when it cannot be read.
QByteArray readFile(const QString& path);

/// The text of a file: UTF-16 after its byte-order mark, UTF-8 when it is valid as that, else code page 1250.
QString decodeText(const QByteArray& bytes);

/// The lines of a text, each whole and without its line end (LF or CR LF); an empty last line is none.
QStringList textLines(const QString& text);

enum class FileAccess { Usual, OwnerOnly };

/// Replaces the file atomically: after a failure, which throws Error, it is as it was. Makes no folders. A file for
/// its owner only is closed to others before anything is written into it.
void writeFile(const QString& path, QByteArrayView content, FileAccess access = FileAccess::Usual);

/// For logs: adds to the end of the file, which is made when missing. Throws Error.
void appendToFile(const QString& path, QByteArrayView content);

/// Makes the folder and its parents, or throws Error.
void makeFolder(const QString& path);

/// False for a name that could leave its folder: an empty one, "." or "..", or one with a separator or a drive.
bool isPlainFileName(const QString& name);

} // namespace vestar
