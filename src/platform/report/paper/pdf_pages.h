#pragma once

#include "platform/report/paper/pages.h"

#include <QBuffer>

#include <memory>

class QPdfDocument;

namespace vestar {

/// A PDF document that came from outside, read from memory.
class PdfPages : public Pages {
public:
    /// Throws Error when the bytes are no readable PDF.
    explicit PdfPages(const QByteArray& pdf);
    ~PdfPages() override;

    int pageCount() const override;
    QSizeF pageSize(int page) const override;
    void paint(QPainter& painter, int page, const QRectF& target) const override;
    /// The bytes as they came, so that a signature in them stays valid.
    QByteArray toPdf() const override { return m_bytes.data(); }
    QString title() const override;

private:
    QBuffer m_bytes;
    std::unique_ptr<QPdfDocument> m_document;
};

} // namespace vestar
