/*
 * Builds the bytes of an Excel 97 workbook in memory, so that a reader can be tried on exact
 * record layouts. The caller prepares the shared texts and the cells as finished records, and
 * excel97Book() puts them unchanged between the records it writes itself. Cells refer to texts by
 * number, so both must come from the same list.
 */
#include "support/excel97_book.h"

#include "platform/files/biff.h"
#include "platform/files/compound_file.h"

#include <algorithm>
#include <array>

namespace vestar {
namespace {

// One letter beyond Latin-1 makes the whole piece wide: "š" (U+0161) does, "é" (U+00E9) does not.
bool isWide(QStringView text) {
    return std::ranges::any_of(text, [](QChar letter) { return letter.unicode() > 0xFF; });
}

/// Whether the characters take two bytes each, then the characters.
QByteArray inText(QStringView text) {
    return isWide(text) ? '\x01' + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)
                        : '\x00' + text.toLatin1();
}

QByteArray beginning(quint16 kind) {
    return biffRecord(Biff::BeginOfFile,
                      littleEndian(quint16(0x0600), kind, quint16(0x0DBB), quint16(0x07CC), quint32(0), quint32(6)));
}

} // namespace

QByteArray sharedTexts(const QStringList& texts, quint32 counted) {
    constexpr qsizetype most = 8224;
    QByteArrayList parts{littleEndian(quint32(0), counted)};
    for (const QString& text : texts) {
        // The header is two bytes of length and one of width. A part of 8,221 bytes still takes
        // it, one of 8,222 does not.
        if (parts.last().size() + 3 > most)
            parts << QByteArray();
        parts.last() += littleEndian(quint16(text.size()));
        // The end is tested after writing, so an empty text still gets its width byte.
        for (qsizetype done = 0;;) {
            // One byte is kept for the width, which leaves a fresh part room for 8,223 narrow or
            // 4,111 wide letters. The width is chosen anew for each chunk.
            QStringView chunk = QStringView(text).mid(done, most - parts.last().size() - 1);
            if (isWide(chunk))
                chunk = chunk.left((most - parts.last().size() - 1) / 2);
            parts.last() += inText(chunk);
            if ((done += chunk.size()) == text.size())
                break;
            parts << QByteArray();
        }
    }
    QByteArray records = biffRecord(Biff::SharedTexts, parts.takeFirst());
    for (const QByteArray& part : parts)
        records += biffRecord(Biff::Continue, part);
    return records;
}

QByteArray excel97Substream(const Excel97Sheet& sheet) {
    // Kinds 0, 1 and 2 pick their code by position; at() throws for a higher one.
    return beginning(std::array<quint16, 3>{0x0010, 0x0040, 0x0020}.at(sheet.kind)) +
           biffRecord(Biff::Dimensions, littleEndian(quint32(0), sheet.rows, quint16(0), sheet.columns, quint16(0))) +
           sheet.cells + biffRecord(Biff::EndOfFile);
}

QByteArray excel97Book(const QByteArray& texts, const QList<Excel97Sheet>& sheets) {
    QByteArrayList substreams;
    for (const Excel97Sheet& sheet : sheets)
        substreams << excel97Substream(sheet);
    // Sheet offsets have a fixed size, so the globals are built once with 0 for their length and
    // again with the real offsets. With 500 bytes of globals and a first sheet of 300, the sheets
    // begin at 500 and 800.
    const auto globals = [&](quint32 sheetAt) {
        QByteArray bytes = beginning(0x0005) + biffRecord(Biff::CodePage, littleEndian(quint16(1200))) + texts;
        for (qsizetype sheet = 0; sheet < substreams.size(); sheetAt += substreams[sheet++].size()) {
            const QString name = sheets[sheet].name.value_or(sheet == 0 ? "List" : QString("List%1").arg(sheet + 1));
            bytes +=
                biffRecord(Biff::BoundSheet,
                           littleEndian(sheetAt, quint8(0), sheets[sheet].kind, quint8(name.size())) + inText(name))
                    .repeated(sheets[sheet].listed);
        }
        return bytes + biffRecord(Biff::EndOfFile);
    };
    return toCompoundFile("Workbook", globals(globals(0).size()) + substreams.join());
}

QByteArray sharedTextCell(quint16 row, quint16 column, quint32 text) {
    return biffRecord(Biff::SharedTextCell, littleEndian(row, column, quint16(15), text));
}

} // namespace vestar
