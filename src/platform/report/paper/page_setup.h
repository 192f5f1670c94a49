#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace vestar {

/// The paper that a report is laid out for, in millimetres.
struct PageSetup {
    QSizeF paper{210, 297}; ///< upright
    bool landscape = false;
    int source = -1; ///< see Pages::paperSource()
    QMarginsF margins{15, 12, 12, 10};

    QSizeF sheet() const { return landscape ? paper.transposed() : paper; }

    // Each takes a word or the number that printer drivers use, and throws Error for anything else.

    /// "A4", "Letter", "100x150" or 9.
    void setPaper(const QString& text);
    /// "portrait" or 0, "landscape" or 1.
    void setOrientation(const QString& text);
    /// "auto", "upper", "lower", "middle", "manual", "envelope", "tractor", "cassette" or a bin's number.
    void setSource(const QString& text);

    /// Takes the lines "PAPERSIZE=", "ORIENTATION=" and "DEFAULTSOURCE=", and passes over all others.
    void apply(const QString& setupLines);
};

} // namespace vestar
