#pragma once

#include <QByteArray>
#include <QString>

namespace vestar {

class Cursor;

/// Where old data keeps the ten Croatian letters. SevenBit ("437") puts them in the places of ^ ~ ] } \ | [ { @ `.
enum class CodeTable { SevenBit, Cp852, Cp1250 };

/// "437", "852" or "1250"; no name means the first. Throws Error for any other.
CodeTable codeTable(const QString& name);

/// Moves the ten letters from one table's codes to the other's. Every other byte stays.
QByteArray cpConvert(QByteArray text, CodeTable from = CodeTable::SevenBit, CodeTable to = CodeTable::SevenBit);
/// The same in upper case.
QByteArray conCp(CodeTable from, CodeTable to, const QByteArray& text);

/// Converts every text of a cursor whose bytes were read as if they were in code page 1250. Null becomes "".
void cpConvertData(Cursor& cursor, CodeTable from, CodeTable to);

} // namespace vestar
