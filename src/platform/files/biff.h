#pragma once

#include "platform/files/little_endian.h"

namespace vestar {

/// The kinds of record in the stream of an Excel workbook that the reader and the writer know.
enum class Biff : quint16 {
    Formula = 0x0006,
    EndOfFile = 0x000A,
    DateMode = 0x0022,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    BoundSheet = 0x0085,
    CompressedNumbers = 0x00BD,
    FormattedLabel = 0x00D6,
    CellFormat = 0x00E0,
    SharedTexts = 0x00FC,
    SharedTextCell = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    Boolean = 0x0205,
    FormulaText = 0x0207,
    SheetWindow = 0x023E,
    CompressedNumber = 0x027E,
    Style = 0x0293,
    NumberFormat = 0x041E,
    BeginOfFile = 0x0809
};

/// A record: its kind and its length, then its content.
inline QByteArray biffRecord(Biff kind, const QByteArray& content = {}) {
    return littleEndian(quint16(kind), quint16(content.size())) + content;
}

} // namespace vestar
