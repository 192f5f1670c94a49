#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

class QPainter;
class QRectF;

namespace vestar {

constexpr double millimetresPerInch = 25.4;
constexpr double millimetresPerPoint = millimetresPerInch / 72;

/// The paper trays that a page may ask for, numbered as the printing library numbers them (the printing plugin checks
/// that they are).
enum PaperTray {
    upperTray = 0,
    lowerTray = 1,
    middleTray = 2,
    manualTray = 3,
    envelopeTray = 4,
    automaticTray = 6,
    tractorTray = 7,
    cassetteTray = 11,
    formTray = 12,
};

/// A finished document, as the preview, a printer and a PDF file all take it.
class Pages {
public:
    virtual ~Pages() = default;

    virtual int pageCount() const = 0;
    /// In millimetres. Pages count from 0.
    virtual QSizeF pageSize(int page) const = 0;
    /// Draws the whole sheet into `target`, which has the sheet's proportions. The paper itself is not painted.
    virtual void paint(QPainter& painter, int page, const QRectF& target) const = 0;

    /// With real text and embedded fonts. Throws Error.
    virtual QByteArray toPdf() const;

    virtual QString title() const { return {}; }
    /// A PaperTray; -1 leaves the tray to the printer.
    virtual int paperSource() const { return -1; }
    /// True when the sheets were laid out for their paper and must not be scaled to a printer's margins.
    virtual bool isTrueToSize() const { return false; }
};

/// Replaces the file atomically. Throws Error.
void writePdf(const Pages& pages, const QString& path);

} // namespace vestar
