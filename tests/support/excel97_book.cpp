#include "support/excel97_book.h"

#include "platform/files/biff.h"
#include "platform/files/compound_file.h"

#include <algorithm>

namespace vestar {

QByteArray sharedTexts(const QStringList& texts, quint32 counted) {
    constexpr qsizetype most = 8224;
    QByteArrayList parts{littleEndian(quint32(0), counted)};
    for (const QString& text : texts) {
        if (parts.last().size() + 3 > most)
            parts << QByteArray();
        parts.last() += littleEndian(quint16(text.size()));
        for (qsizetype done = 0;;) {
            QStringView chunk = QStringView(text).mid(done, most - parts.last().size() - 1);
            const bool wide = std::ranges::any_of(chunk, [](QChar letter) { return letter.unicode() > 0xFF; });
            if (wide)
                chunk = chunk.left((most - parts.last().size() - 1) / 2);
            parts.last() += char(wide);
            parts.last() +=
                wide ? QByteArray(reinterpret_cast<const char*>(chunk.utf16()), chunk.size() * 2) : chunk.toLatin1();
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

QByteArray excel97Book(const QByteArray& texts, const QByteArray& cells, quint32 rows, quint16 columns) {
    const auto beginning = [](quint16 kind) {
        return biffRecord(Biff::BeginOfFile, littleEndian(quint16(0x0600), kind, quint16(0x0DBB), quint16(0x07CC),
                                                          quint32(0), quint32(6)));
    };
    const QByteArray sheet =
        beginning(0x0010) +
        biffRecord(Biff::Dimensions, littleEndian(quint32(0), rows, quint16(0), columns, quint16(0))) + cells +
        biffRecord(Biff::EndOfFile);
    const auto globals = [&](quint32 sheetAt) {
        return beginning(0x0005) + biffRecord(Biff::CodePage, littleEndian(quint16(1200))) + texts +
               biffRecord(Biff::BoundSheet, littleEndian(sheetAt, quint16(0), quint8(4), quint8(0)) + "List") +
               biffRecord(Biff::EndOfFile);
    };
    return toCompoundFile("Workbook", globals(globals(0).size()) + sheet);
}

QByteArray sharedTextCell(quint16 row, quint16 column, quint32 text) {
    return biffRecord(Biff::SharedTextCell, littleEndian(row, column, quint16(15), text));
}

} // namespace vestar
