#pragma once

#include "platform/values/record.h"

#include <QStringList>

namespace vestar {

/// The office's own file of one invoice, in Windows-1250: every column of the header, then `items` with every
/// column of each line.
QByteArray invoiceXml(const Record& head, const QList<Record>& lines);

struct ReadInvoices {
    QList<Record> invoices; ///< as importedInvoice() gives them, in the order of the file
    QStringList refused;    ///< why each invoice that could not be read was left out
};

/// Each child of the root is an invoice, whatever its name, and its child `items` holds its lines. An invoice
/// without `items` gives nothing; one with a value that does not fit its field is refused, and the others are read.
/// Throws ParseError when the file is no XML.
ReadInvoices readInvoicesXml(const QByteArray& bytes, const QString& source);

/// Each child of the root is a line: an invoice of these lines alone. Throws ParseError, and gives no line, when any
/// of them cannot be read.
Record readLinesXml(const QByteArray& bytes, const QString& source);

} // namespace vestar
