#pragma once

#include "platform/values/record.h"

#include <QStringList>

class QIODevice;

namespace vestar {

/// The office's own file of one invoice, in Windows-1250: every column of the header, then `items` with every
/// column of each line.
QByteArray invoiceXml(const Record& head, const QList<Record>& lines);

struct ReadInvoices {
    QList<Record> invoices; ///< as importedInvoice() gives them, in the order of the file
    QStringList refused;    ///< why each invoice that could not be read was left out
};

// Both readers read as they go, holding what they give and no more of the file, and refuse an invoice of more lines
// than an invoice may hold at the line past them.

/// Each child of the root is an invoice, whatever its name, and its first child `items` holds its lines. An invoice
/// without `items` gives nothing; one with a value that does not fit its field, or with too many lines, is refused, and
/// the others are read. Throws ParseError when the file is no XML.
ReadInvoices readInvoicesXml(QIODevice& input, const QString& source);

/// Each child of the root is a line: an invoice of these lines alone. Throws ParseError, and gives no line, when any
/// of them cannot be read.
Record readLinesXml(QIODevice& input, const QString& source);

} // namespace vestar
