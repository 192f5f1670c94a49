// The plugin that reads PDF documents. It alone links the PDF library, which the program loads only when a
// document is to be shown or printed.

#include "platform/report/paper/pdf_reader.h"

#include <QBuffer>
#include <QPdfDocument>

#include <memory>

namespace {

class PdfDocument : public vestar::PdfReader {
public:
    explicit PdfDocument(const QByteArray& pdf) {
        m_bytes.setData(pdf);
        m_bytes.open(QIODevice::ReadOnly);
        m_document.load(&m_bytes);
    }

    bool isReadable() const { return m_document.status() == QPdfDocument::Status::Ready && pageCount() > 0; }

    int pageCount() const override { return m_document.pageCount(); }
    QSizeF pagePointSize(int page) const override { return m_document.pagePointSize(page); }
    QImage render(int page, QSize pixels) const override { return m_document.render(page, pixels); }
    QString title() const override { return m_document.metaData(QPdfDocument::MetaDataField::Title).toString(); }

private:
    QBuffer m_bytes;
    mutable QPdfDocument m_document; // whose rendering changes nothing that a caller sees
};

} // namespace

extern "C" Q_DECL_EXPORT vestar::PdfReader* vestarReadPdf(const QByteArray& pdf) {
    auto document = std::make_unique<PdfDocument>(pdf);
    return document->isReadable() ? document.release() : nullptr;
}
