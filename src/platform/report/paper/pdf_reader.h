#pragma once

// What the PDF plugin and the program share. It is all inline, since each of the two has its own copy.

#include <QImage>
#include <QSizeF>
#include <QString>

namespace vestar {

/// A PDF document read from memory.
class PdfReader {
public:
    virtual ~PdfReader() = default;

    virtual int pageCount() const = 0;
    /// In points; pages count from 0.
    virtual QSizeF pagePointSize(int page) const = 0;
    virtual QImage render(int page, QSize pixels) const = 0;
    virtual QString title() const = 0;
};

/// Null when the bytes are no readable PDF, or have no page. The caller owns the reader.
using ReadPdf = PdfReader* (*)(const QByteArray& pdf);
constexpr char pdfPlugin[] = "vestar-pdf";
constexpr char readPdfFunction[] = "vestarReadPdf";

} // namespace vestar
