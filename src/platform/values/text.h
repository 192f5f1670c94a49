#pragma once

#include <QByteArray>
#include <QString>

#include <compare>

namespace vestar {

/// Without trailing blanks, as every text is held.
QString trimmedRight(QString text);

/// The one ordering of texts: the Croatian alphabet (c < č < ć < d < đ), letter case only breaking ties.
std::weak_ordering compareText(QStringView a, QStringView b);

bool equalsIgnoringCase(QStringView a, QStringView b);

/// The only converter for code page 1250. A character that the page lacks becomes "?".
QByteArray toCp1250(QStringView text);
QString fromCp1250(QByteArrayView bytes);
bool fitsCp1250(QChar character);

/// A text as it goes into a cell of a comma file or of text for the clipboard, where every cell is typed text, so that
/// a spreadsheet program that opens or pastes it never takes it for a formula: one that begins with "=", "+", "-" or
/// "@", or with tabs or carriage returns before one of them, gets a leading apostrophe, and so does one whose leading
/// apostrophes stand before such a beginning, so that textOfCell() gives every text back as it was. A workbook's text
/// cell is never a formula, and holds the text as it is.
QString inertCellText(const QString& text);
/// The text of a cell that inertCellText() wrote.
QString textOfCell(const QString& cell);

} // namespace vestar
