#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace vestar {

/// An Excel 97 table of shared texts in records of at most 8,224 bytes, split as Excel splits it: a text's header
/// stays whole, and where its characters go on in the next record, that record begins with their width. `counted`
/// is how many texts it claims.
QByteArray sharedTexts(const QStringList& texts, quint32 counted);

/// A sheet's cells, and how many rows and columns it declares; of which kind it is, as the workbook lists it (0 a
/// worksheet, 1 a sheet of macros, 2 a chart), how many times the workbook lists it, each time where it begins, and its
/// name, when it is not the one that its place gives.
struct Excel97Sheet {
    QByteArray cells;
    quint32 rows;
    quint16 columns;
    quint8 kind = 0;
    int listed = 1;
    std::optional<QString> name = {};
};

/// The records of a sheet, from its beginning to its end.
QByteArray excel97Substream(const Excel97Sheet& sheet);

/// An Excel 97 workbook of sheets "List", "List2" and so on, its texts in UTF-16: `texts` among its globals.
QByteArray excel97Book(const QByteArray& texts, const QList<Excel97Sheet>& sheets);
/// One of one sheet.
inline QByteArray excel97Book(const QByteArray& texts, const QByteArray& cells, quint32 rows, quint16 columns) {
    return excel97Book(texts, {{cells, rows, columns}});
}

/// A cell that shows the shared text of that number.
QByteArray sharedTextCell(quint16 row, quint16 column, quint32 text);

} // namespace vestar
