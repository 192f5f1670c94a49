/*
 * Turns text into positioned lines whose breaks do not depend on the output device. Letters are
 * measured once at a large size and kept as fractions of the font size, so a width in millimetres
 * is that fraction times the size in use. Setting a text shrinks a paragraph if its longest word
 * calls for it, wraps it, and stacks the lines with a common height.
 */
#include "platform/report/layout/typesetter.h"

#include "platform/report/paper/pages.h"

#include <QFontMetricsF>

namespace vestar::report {
namespace {

constexpr int measuringSize = 2048;
constexpr double smallestScale = 0.65;
// Absorbs rounding, so that text given exactly its natural width does not wrap.
constexpr double tolerance = 1e-6;

// Rounds down to whole units, but never to 0, which is no valid pixel size.
int paintSize(double points) {
    return std::max(1, int(points * millimetresPerPoint * paintUnitsPerMillimetre));
}

} // namespace

double Typesetter::Face::widthOf(QStringView text) {
    double width = 0;
    for (QChar character : text) {
        auto known = advances.constFind(character);
        if (known == advances.cend())
            known = advances.insert(character, QFontMetricsF(font).horizontalAdvance(character) / measuringSize);
        width += *known;
    }
    return width;
}

// Works on a copy, because `font` has to keep the measuring size that widthOf divides by. The
// reference is good only until another size is added.
const QFont& Typesetter::Face::atSize(int paintUnits) {
    auto known = sizes.find(paintUnits);
    if (known == sizes.end()) {
        known = sizes.insert(paintUnits, font);
        known->setPixelSize(paintUnits);
    }
    return *known;
}

// Fills each line as far as the room allows, which is given in font sizes, not millimetres. The
// lines are views into the paragraph and must not outlive its text. An empty paragraph still
// yields one empty line, which keeps blank lines in the output.
QList<QStringView> Typesetter::Face::wrap(QStringView paragraph, double room) {
    QList<QStringView> lines;
    do {
        qsizetype end = 0;
        qsizetype lastBlank = 0;
        for (double width = 0; end < paragraph.size(); ++end) {
            // The blank is noted before the width is tested, so a blank that itself overflows is a
            // valid break: "abcd ef" with room for four letters gives "abcd" and "ef".
            if (paragraph[end] == ' ')
                lastBlank = end;
            width += widthOf(paragraph.sliced(end, 1));
            // At least one letter is taken even if it is too wide, or the outer loop would never
            // end.
            if (width > room + tolerance && end > 0)
                break;
        }
        // Without a blank to go back to, the word is broken between letters.
        if (end < paragraph.size() && lastBlank > 0)
            end = lastBlank;
        QStringView line = paragraph.first(end);
        while (line.endsWith(' '))
            line.chop(1);
        lines.append(line);
        paragraph = paragraph.sliced(end);
        while (paragraph.startsWith(' '))
            paragraph = paragraph.sliced(1);
    } while (!paragraph.isEmpty());
    return lines;
}

Typesetter::Face& Typesetter::faceOf(const TextStyle& style) {
    // Size and colour are not in the key, since the measures are fractions. A map keeps the
    // returned reference valid when other faces are added.
    const auto [place, isNew] = m_faces.try_emplace({style.family, style.bold, style.italic});
    Face& face = place->second;
    if (isNew) {
        face.font.setFamilies({style.family, "Arial", "DejaVu Sans"});
        face.font.setPixelSize(measuringSize);
        face.font.setBold(style.bold);
        face.font.setItalic(style.italic);
        // Without hinting, kerning and ligatures a line is exactly as wide as its letters, at any resolution.
        face.font.setHintingPreference(QFont::PreferNoHinting);
        face.font.setKerning(false);
        face.font.setStyleStrategy(QFont::PreferNoShaping);
        const QFontMetricsF metrics(face.font);
        face.ascent = (metrics.ascent() + metrics.leading()) / measuringSize;
        face.lineHeight = metrics.lineSpacing() / measuringSize;
    }
    return face;
}

Marks Typesetter::set(const QString& text, const TextStyle& style, double width, Qt::AlignmentFlag align) {
    Face& face = faceOf(style);
    const int fullSize = paintSize(style.points);
    const double fullEm = fullSize / paintUnitsPerMillimetre;

    Marks marks;
    for (QStringView paragraph : QStringView(text).split('\n')) {
        double longestWord = 0;
        for (QStringView word : paragraph.tokenize(u' '))
            longestWord = std::max(longestWord, face.widthOf(word) * fullEm);
        // In a width of 20, a word of 25 shrinks, as 25 * 0.65 is 16.25, and a full size of 300
        // becomes 240. A word of 40 would need less than the smallest scale, so the paragraph
        // keeps its size and wrap breaks the word.
        const bool shrinks = longestWord > width + tolerance && longestWord * smallestScale <= width;
        const int size = shrinks ? std::max(1, int(fullSize * width / longestWord)) : fullSize;
        const double em = size / paintUnitsPerMillimetre;

        for (QStringView line : face.wrap(paragraph, width / em)) {
            const double lineWidth = face.widthOf(line) * em;
            const double spare = width - lineWidth;
            const double left = align == Qt::AlignRight ? spare : align == Qt::AlignHCenter ? spare / 2 : 0;
            // Height and ascent follow the full size even in a shrunken paragraph, so baselines
            // stay evenly spaced and line up with neighbouring columns of the same style.
            const double height = face.lineHeight * fullEm;
            marks.push_back({QRectF(left, double(marks.size()) * height, lineWidth, height),
                             TextLine{line.toString(), face.atSize(size), style.color, face.ascent * fullEm}});
        }
    }
    return marks;
}

double Typesetter::naturalWidth(const QString& text, const TextStyle& style) {
    double widest = 0;
    for (QStringView line : QStringView(text).split('\n'))
        widest = std::max(widest, faceOf(style).widthOf(line));
    // Uses the same rounded size as set(), so the two agree on what fits.
    return widest * paintSize(style.points) / paintUnitsPerMillimetre;
}

} // namespace vestar::report
