/*
 * Reads, decodes and writes files, turning failures of the file system into Error and unreadable
 * text into ParseError. A text is decoded whole, or taken line by line through TextFileLines,
 * where next() looks for a line end in a buffer that fill() extends by one chunk at a time. Both
 * decodeTextFile() and TextFileLines choose the encoding through decoding(), from a sample of the
 * same size, so they agree on a file.
 */
#include "platform/files/files.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace vestar {

QByteArray readFile(const QString& path) {
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    // The error is checked after reading too, since readAll() returns what it got when a read
    // fails part-way.
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error(QString("Datoteka %1 ne može se pročitati.").arg(path), Error::general, {file.errorString()});
    return content;
}

std::unique_ptr<QFile> openToRead(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw Error(QString("Datoteka %1 ne može se pročitati.").arg(path), Error::general, {file->errorString()});
    return file;
}

QString decodeText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error, so such a text also falls
    // back to code page 1250.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    return decoder.hasError() ? fromCp1250(bytes) : text;
}

namespace {

constexpr qint64 chunkSize = 64 * 1024;
constexpr qint64 sampleSize = 4096; ///< what shows UTF-16 without a byte-order mark

/// UTF-16 without a byte-order mark: in its first bytes every other one is zero, and no other is.
std::optional<QStringConverter::Encoding> utf16Shown(QByteArrayView start) {
    if (start.size() < 2)
        return std::nullopt;
    int zeros[2] = {0, 0};
    for (qsizetype at = 0; at + 1 < start.size(); ++at)
        zeros[at % 2] += start[at] == '\0';
    const qsizetype pairs = start.size() / 2;
    // Half of the pairs is enough, because letters such as č (U+010D) have no zero byte: "abčd" in
    // little-endian order has zeros at 1 and 3, and 2 * 2 reaches its 4 pairs. Zeros on both sides
    // match neither order.
    if (zeros[1] * 2 >= pairs && zeros[0] == 0)
        return QStringConverter::Utf16LE;
    if (zeros[0] * 2 >= pairs && zeros[1] == 0)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

/// How a text of a format written in `encoding` that begins with these bytes is decoded: nothing for code page 1250.
std::optional<QStringConverter::Encoding> decoding(QByteArrayView start, TextEncoding encoding) {
    // A byte-order mark outranks the format's encoding, so a marked UTF-8 file is read as UTF-8
    // even where the format is Cp1250.
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(start))
        return marked;
    if (const std::optional<QStringConverter::Encoding> wide = utf16Shown(start))
        return wide;
    return encoding == TextEncoding::Utf8 ? std::optional(QStringConverter::Utf8) : std::nullopt;
}

bool isWide(const std::optional<QStringConverter::Encoding>& decoding) {
    return decoding && *decoding != QStringConverter::Utf8;
}

} // namespace

QString decodeTextFile(const QByteArray& bytes, TextEncoding encoding, const QString& source) {
    const std::optional<QStringConverter::Encoding> how =
        decoding(QByteArrayView(bytes).first(std::min(bytes.size(), sampleSize)), encoding);
    if (!isWide(how) && bytes.contains('\0'))
        throw ParseError("Datoteka nije tekst: ima bajt 0", source, 0);
    // Unlike decodeText(), this does not fall back: bytes that are invalid in the chosen encoding
    // become replacement characters.
    return how ? QStringDecoder(*how)(bytes) : fromCp1250(bytes);
}

TextFileLines::TextFileLines(const QString& path, TextEncoding encoding) : m_file(openToRead(path)), m_source(path) {
    // Peeking leaves the position at the start, so fill() still reads the sampled bytes.
    const std::optional<QStringConverter::Encoding> how = decoding(m_file->peek(sampleSize), encoding);
    m_utf16 = isWide(how);
    if (how)
        m_decoder.emplace(*how);
}

bool TextFileLines::fill() {
    if (m_ended)
        return false;
    const QByteArray bytes = m_file->read(chunkSize);
    if (m_file->error() != QFile::NoError)
        throw Error(QString("Datoteka %1 ne može se pročitati.").arg(m_source), Error::general,
                    {m_file->errorString()});
    // Only an empty read marks the end; a chunk shorter than asked for does not.
    m_ended = bytes.isEmpty();
    if (!m_utf16 && bytes.contains('\0'))
        throw ParseError("Datoteka nije tekst: ima bajt 0", m_source, m_line + 1);
    // Text already given out is dropped, which moves every position, so next() must search again
    // after each call. The decoder is kept between chunks because a character may be split across
    // two of them.
    m_text = m_text.mid(m_at) + (m_decoder ? (*m_decoder)(bytes) : fromCp1250(bytes));
    m_at = 0;
    return !m_ended;
}

bool TextFileLines::next(QString& line) {
    // A line ends at LF, CR LF or a CR alone, as older programs write them; a CR at the end of what has been read may
    // yet be followed by its LF.
    const auto lineEnd = [&] {
        for (qsizetype at = m_at; at < m_text.size(); ++at) {
            if (m_text[at] == u'\n' || (m_text[at] == u'\r' && (at + 1 < m_text.size() || m_ended)))
                return at;
        }
        return qsizetype(-1);
    };
    qsizetype end = lineEnd();
    // Reading stops once more than longestLine characters wait without a line end, which bounds
    // the buffer to about one chunk beyond that.
    while (end < 0 && m_text.size() - m_at <= longestLine && fill())
        end = lineEnd();
    if (end < 0)
        end = lineEnd(); // a CR that the end of the file has come after
    const qsizetype stop = end < 0 ? m_text.size() : end;
    if (stop - m_at > longestLine)
        throw ParseError(QString("Redak je dulji od %1 znakova").arg(longestLine), m_source, m_line + 1);
    // "a\n" gives one line and "a\n\n" gives two, the second empty. After a last line without an
    // end, m_at stands one past the text, hence >= and not ==.
    if (end < 0 && m_at >= m_text.size())
        return false;
    line = m_text.mid(m_at, stop - m_at);
    m_at = stop + 1;
    // The LF of a CR LF is skipped here, or it would be given as an empty line of its own.
    if (end >= 0 && m_text[end] == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
        ++m_at;
    ++m_line;
    return true;
}

// Splits at LF only, so a CR alone stays inside its line, unlike in TextFileLines::next(). An
// empty text gives no lines.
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
    // The order matters: permissions are set before the first byte, and commit() comes last. Until
    // it succeeds the content is in a temporary file, which QSaveFile discards on any earlier
    // failure.
    if (!opened || file.write(content.data(), content.size()) != content.size() || !file.flush() || !file.commit())
        throw Error(QString("Datoteka %1 ne može se zapisati.").arg(path), Error::general, {file.errorString()});
}

void appendToFile(const QString& path, QByteArrayView content) {
    QFile file(path);
    // Flushed here so that a failed write is reported; closing in the destructor would hide it.
    if (!file.open(QIODevice::Append) || file.write(content.data(), content.size()) != content.size() || !file.flush())
        throw Error(QString("Datoteka %1 se ne može dopuniti: %2").arg(path, file.errorString()));
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Error(QString("Mapa %1 ne može se napraviti.").arg(path));
}

QString userDataFolder() {
    // Qt builds this path from the organization and application names, so they must be set before
    // the call.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    makeFolder(folder);
    return folder;
}

bool isPlainFileName(const QString& name) {
    // The colon rules out a drive, as in "C:x", and the comparison with a space rules out control
    // characters.
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isForbidden);
}

} // namespace vestar
