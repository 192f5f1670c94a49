#pragma once

// The files from which the invoice lines of an import declaration are read, by the id of their format, as "Oblik
// zapisa" offers them. Each reader gives lines with every field of `curinvitem`, in the order of the file, and throws
// Error (ParseError for what the file holds) without giving any line when the file cannot be read. A file that is read
// and holds no line gives none.

#include "platform/values/record.h"

#include <functional>

namespace vestar {

class Layout;

struct InvoiceFileFormat {
    QString label; ///< as the list shows it
    QString id;
    QString extension; ///< what the file dialog offers
};

/// In the order of the list, without its empty first row.
const QList<InvoiceFileFormat>& invoiceFileFormats();

/// Shows the operator the rows of a file as they were read, before its lines are taken; returns once they were seen.
using InvoiceFilePreview = std::function<void(const Layout& columns, const QList<Record>& rows)>;

/// Nothing for an id that is none of invoiceFileFormats(). A supplier's workbook is shown through `preview` once its
/// sheet is read.
std::optional<QList<Record>> readInvoiceLines(const QString& formatId, const QString& path,
                                              const InvoiceFilePreview& preview = {});

} // namespace vestar
