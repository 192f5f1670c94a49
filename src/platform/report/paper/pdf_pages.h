#pragma once

#include "platform/report/paper/pages.h"

#include <memory>

namespace vestar {

class PdfReader;

/// A PDF document that came from outside, read from memory.
class PdfPages : public Pages {
public:
    /// Throws Error when the bytes are no readable PDF, or the PDF plugin cannot be loaded.
    explicit PdfPages(const QByteArray& pdf);
    ~PdfPages() override;

    int pageCount() const override;
    QSizeF pageSize(int page) const override;
    void paint(QPainter& painter, int page, const QRectF& target) const override;
    /// The bytes as they came, so that a signature in them stays valid.
    QByteArray toPdf() const override { return m_bytes; }
    QString title() const override;

private:
    QByteArray m_bytes;
    std::unique_ptr<PdfReader> m_document;
};

} // namespace vestar
