#pragma once

#include "platform/cursor/cursor.h"

namespace vestar {

/// How a small table is kept in one memo.
enum class MemoForm {
    Delimited, ///< "DEL:": a line a row, of padded values that are each followed by the delimiter
    Xml        ///< "XML:": an element a row, with an element a field
};

/// The delimited form carries only texts, numbers, dates and logicals. It has no escapes, so a value that holds the
/// delimiter or a line break throws Error.
QString cursorToMemo(const Cursor& cursor, MemoForm form, const QString& delimiter = ";");

/// Appends the text's rows and moves to the first row. An empty XML text gives one blank row.
void memoToCursor(Cursor& cursor, const QString& memo, MemoForm form, const QString& delimiter = ";");

} // namespace vestar
