/*
 * Measures template elements into frames, merging in the data rows that are current. measure()
 * calls itself through stack() for children one below another and through lineUp() for cells side
 * by side, until marksOf() makes the marks of a text, barcode or image. Widths go down the tree
 * and heights come back up, as each frame is settled before its parent. A cell sized by its
 * content is first asked for its naturalWidth() and then measured at the width that results.
 */
#include "platform/report/layout/measurer.h"

#include "platform/report/template/source.h"

#include <QFileInfo>

namespace vestar::report {
namespace {

// Two dots at 200 dpi, three at 300 dpi.
constexpr double barcodeModule = 0.254;
constexpr double usualPictureHeight = 12;

double horizontalPadding(const Element& element) {
    return element.box.padding.left() + element.box.padding.right();
}

double pictureHeight(const Element& element) {
    const BoxStyle& box = element.box;
    return box.height > 0 ? box.height - box.padding.top() - box.padding.bottom() : usualPictureHeight;
}

// Fits the picture in without distortion: 400 by 200 pixels in a width of 50 and a height of 12
// become 24 by 12.
QSizeF imageSize(const Element& element, const QImage& image, double width) {
    return QSizeF(image.size()).scaled(width, pictureHeight(element), Qt::KeepAspectRatio);
}

double offset(Qt::AlignmentFlag align, double spare) {
    return align == Qt::AlignRight ? spare : align == Qt::AlignHCenter ? spare / 2 : 0;
}

} // namespace

bool Measurer::isShown(const Element& element) {
    return !element.condition || element.place.blame([&] { return m_data.test(*element.condition); });
}

Frame Measurer::measure(const Element& element, double width) {
    Frame frame{
        .style = &element.box, .width = width, .spaceBefore = element.box.spaceBefore, .isList = element.walksRows()};
    const double inner = std::max(0.0, width - horizontalPadding(element));
    element.place.blame([&] {
        if (element.kind == Element::Row)
            lineUp(element, inner, frame);
        else if (element.kind == Element::Column)
            stack(element, inner, frame);
        else if (element.walksRows())
            m_data.walk(element, [&] { stack(element, inner, frame); });
        else
            frame.marks = marksOf(element, inner);
    });
    frame.settle();
    return frame;
}

// Appends, so each call that walk() makes puts its children below those already in the frame.
void Measurer::stack(const Element& element, double width, Frame& frame) {
    for (const Element& child : element.children) {
        if (isShown(child))
            frame.children.push_back(measure(child, width));
    }
}

void Measurer::lineUp(const Element& row, double width, Frame& frame) {
    std::vector<const Element*> cells;
    for (const Element& child : row.children) {
        if (isShown(child))
            cells.push_back(&child);
    }
    // Hidden cells are gone by now and take neither width nor gap; three cells with a gap of 2
    // share the width less 4.
    const std::vector<double> widths = widthsOf(cells, width - row.box.gap * (double(cells.size()) - 1));

    frame.isRow = true;
    double left = 0;
    for (size_t index = 0; index < cells.size(); ++index) {
        const Element& cell = *cells[index];
        double cellWidth = widths[index];
        // Neighbours that join become one cell with the content of the first. With widths 20, 30
        // and 10, a gap of 2 and the first two joined, that cell is 52 wide and the next starts at
        // 54.
        while (cell.joins && index + 1 < cells.size() && cells[index + 1]->joins)
            cellWidth += row.box.gap + widths[++index];
        frame.children.push_back(measure(cell, cellWidth));
        frame.children.back().left = left;
        left += cellWidth + row.box.gap;
    }
}

/// Where the fixed widths leave too little, as on narrower paper than the author had, all cells shrink alike.
std::vector<double> Measurer::widthsOf(const std::vector<const Element*>& cells, double room) {
    constexpr double smallestShare = 10;
    std::vector<double> widths;
    double fixed = 0;
    double shares = 0;
    double sharers = 0;
    for (const Element* cell : cells) {
        fixed += widths.emplace_back(fixedWidth(*cell, room));
        if (cell->box.width.unit == Width::Share) {
            shares += cell->box.width.amount;
            ++sharers;
        }
    }
    // With 100 of room and 40 fixed, shares of 1 and 2 get 20 and 40. With 120 fixed nothing is
    // left, so a single sharer is put down for 10 and all shrink by 100 / 130, to about 92.3 and
    // 7.7.
    const double rest = room > fixed ? room - fixed : sharers * smallestShare;
    const double scale = fixed + rest > room && room > 0 ? room / (fixed + rest) : 1;
    for (size_t index = 0; index < cells.size(); ++index) {
        if (const Width& width = cells[index]->box.width; width.unit == Width::Share && shares > 0)
            widths[index] = rest * width.amount / shares;
        widths[index] *= scale;
    }
    return widths;
}

// A share counts as 0 here until widthsOf() knows what is left. Percentages are of the room
// without the gaps, so two cells of 50 percent fit beside their gap.
double Measurer::fixedWidth(const Element& element, double room) {
    switch (const Width& width = element.box.width; width.unit) {
    case Width::Millimetres: return width.amount;
    case Width::Percent: return room * width.amount / 100;
    case Width::Content: return element.place.blame([&] { return naturalWidth(element); });
    case Width::Share: break;
    }
    return 0;
}

double Measurer::naturalWidth(const Element& element) {
    if (element.box.width.unit == Width::Millimetres)
        return element.box.width.amount;
    double width = 0;
    if (element.kind == Element::Text) {
        width = m_typesetter.naturalWidth(m_data.merge(element.lines), element.text);
    } else if (element.kind == Element::Barcode || element.kind == Element::Image) {
        constexpr double anyWidth = 1000;
        for (const Mark& mark : marksOf(element, anyWidth))
            width = mark.rect.width();
        // Without a picture there is no padding either, so an empty image or barcode takes up no
        // width.
        if (width == 0)
            return 0;
    } else if (!element.walksRows()) {
        for (const Element& child : element.children) {
            // The gap is added only after something with a width: cells of 10 and 20 with a gap of
            // 2 give 32.
            if (isShown(child))
                width = element.kind == Element::Row ? width + naturalWidth(child) + (width > 0 ? element.box.gap : 0)
                                                     : std::max(width, naturalWidth(child));
        }
    }
    return width + horizontalPadding(element);
}

Marks Measurer::marksOf(const Element& element, double width) {
    const auto aligned = [&](QSizeF size) {
        return QRectF(QPointF(offset(element.text.align, width - size.width()), 0), size);
    };
    if (element.kind == Element::Image) {
        const QImage image = imageOf(element);
        return image.isNull() ? Marks() : Marks{{aligned(imageSize(element, image, width)), image}};
    }
    const QString text = m_data.merge(element.lines);
    if (element.kind == Element::Barcode) {
        if (text.isEmpty())
            return {};
        const Bars bars = code128(text);
        return {
            {aligned({std::min(width, double(bars.modules.size()) * barcodeModule), pictureHeight(element)}), bars}};
    }
    // A text whose every line was left blank by its values is dropped whole, as its lines are.
    if (element.lines.empty() || text.isEmpty())
        return {};
    if (element.vertical)
        return verticalText(element, text, width);
    return m_typesetter.set(text, element.text, width, alignmentOf(element));
}

// Sets the text flat at its full length and then swaps across and down. The bottom of the last
// line is the thickness of the block: 4 in a width of 10 puts it at 3. The text must not be empty,
// since back() needs a mark; marksOf() turns empty text away beforehand.
Marks Measurer::verticalText(const Element& element, const QString& text, double width) {
    const double length = m_typesetter.naturalWidth(text, element.text);
    Marks marks = m_typesetter.set(text, element.text, length, Qt::AlignHCenter);
    const double left = (width - marks.back().rect.bottom()) / 2;
    for (Mark& mark : marks) {
        mark.rect = {left + mark.rect.top(), mark.rect.left(), mark.rect.height(), mark.rect.width()};
        std::get<TextLine>(mark.shape).vertical = true;
    }
    return marks;
}

// AlignAbsolute stands for an alignment that depends on the value; a value that is not a number
// leaves it as it is.
Qt::AlignmentFlag Measurer::alignmentOf(const Element& element) {
    // Only a plain name is looked at: anything more might fail on the blank row of an empty table.
    const bool likeNumber = element.text.align == Qt::AlignAbsolute && element.alignLike &&
                            !element.alignLike->field.isEmpty() && m_data.evaluate(*element.alignLike).isNumeric();
    return likeNumber ? Qt::AlignRight : element.text.align;
}

QImage Measurer::imageOf(const Element& element) {
    // A lone placeholder that yields bytes is the picture itself; anything else is merged into a
    // file name.
    if (element.lines.size() == 1 && element.lines[0].placeholders.size() == 1) {
        if (const Value value = m_data.evaluate(element.lines[0].placeholders[0].formula); value.is(Value::Type::Bytes))
            return QImage::fromData(value.bytes());
    }
    const QString name = m_data.merge(element.lines);
    if (name.isEmpty())
        return {};
    const QString path = findReportFile(name, element.place);
    if (!m_images.contains(path))
        m_images.insert(path, QImage(path));
    // Being optional excuses a missing file, not one that is there and cannot be read.
    if (m_images[path].isNull() && (!element.optional || QFileInfo::exists(path)))
        throw Error(QString("Sliku \"%1\" nije moguće učitati.").arg(name));
    return m_images[path];
}

} // namespace vestar::report
