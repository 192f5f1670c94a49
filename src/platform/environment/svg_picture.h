#pragma once

// What the SVG plugin and the program share. It is all inline, since each of the two has its own copy.

#include <QSize>
#include <QString>

class QPainter;

namespace vestar {

/// A picture file read whole, as the SVG library draws it.
class SvgPicture {
public:
    virtual ~SvgPicture() = default;

    /// The size that the file gives the picture; empty when it is no picture that can be drawn.
    virtual QSize defaultSize() const = 0;
    /// Over the whole of the painter's device. A file that is no picture draws nothing.
    virtual void render(QPainter& painter) = 0;
};

/// Never null: an unreadable file gives a picture that draws nothing. The caller owns the picture.
using ReadSvg = SvgPicture* (*)(const QString& path);
constexpr char svgPlugin[] = "vestar-svg";
constexpr char readSvgFunction[] = "vestarReadSvg";

} // namespace vestar
