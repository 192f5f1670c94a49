#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <memory>

namespace vestar {

/// The whole file. Throws Error when it cannot be read.
QByteArray readFile(const QString& path);

/// A file open for reading, for whoever reads it as it goes. Throws Error when it cannot be opened.
std::unique_ptr<QFile> openToRead(const QString& path);

/// The text of a file: UTF-16 after its byte-order mark, UTF-8 when it is valid as that, else code page 1250.
QString decodeText(const QByteArray& bytes);

/// The lines of a text, each whole and without its line end (LF or CR LF); an empty last line is none.
QStringList textLines(const QString& text);

/// What a text file of a format is written in, unless it says otherwise.
enum class TextEncoding { Cp1250, Utf8 };

/// The text of a file of a format written in `encoding`, decoded as TextFileLines decodes it; throws ParseError for a
/// byte of zero in a text that is not UTF-16.
QString decodeTextFile(const QByteArray& bytes, TextEncoding encoding, const QString& source);

/// The lines of a text file, one at a time, so that memory stays that of one line however large the file is. A
/// byte-order mark, or bytes that show UTF-16 (every other one zero), say how the file is written; otherwise it is
/// in the format's own encoding. A byte of zero in a text that is not UTF-16, and a line longer than `longestLine`
/// characters, throw ParseError: never lines of garbage.
class TextFileLines {
public:
    static constexpr int longestLine = 65'536;

    /// Throws Error when the file cannot be opened.
    TextFileLines(const QString& path, TextEncoding encoding);
    Q_DISABLE_COPY_MOVE(TextFileLines)

    /// The next line without its end (LF or CR LF), or false at the end; an empty last line is none. Throws
    /// ParseError, and Error when the file cannot be read.
    bool next(QString& line);
    /// Of the line last given, from 1.
    int lineNumber() const { return m_line; }
    const QString& source() const { return m_source; }

private:
    bool fill();

    std::unique_ptr<QFile> m_file;
    QString m_source;
    std::optional<QStringDecoder> m_decoder; ///< none for code page 1250
    bool m_utf16 = false;
    QString m_text;
    qsizetype m_at = 0;
    int m_line = 0;
    bool m_ended = false;
};

enum class FileAccess { Usual, OwnerOnly };

/// Replaces the file atomically: after a failure, which throws Error, it is as it was. Makes no folders. A file for
/// its owner only is closed to others before anything is written into it.
void writeFile(const QString& path, QByteArrayView content, FileAccess access = FileAccess::Usual);

/// For logs: adds to the end of the file, which is made when missing. Throws Error.
void appendToFile(const QString& path, QByteArrayView content);

/// Makes the folder and its parents, or throws Error.
void makeFolder(const QString& path);

/// The folder of what the program keeps of this workstation's own for its user, such as the layouts of grids, made
/// when missing. Throws Error.
QString userDataFolder();

/// False for a name that could leave its folder: an empty one, "." or "..", or one with a separator or a drive.
bool isPlainFileName(const QString& name);

} // namespace vestar
