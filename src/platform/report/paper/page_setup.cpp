/*
 * Reads paper size, orientation and tray from text, either singly or out of a block of KEY=value
 * lines. Each setting accepts a name or the number that printer drivers use for it, and an unknown
 * text throws before the field is changed. The block reader only finds the pairs and leaves
 * judging the values to the single setters.
 */
#include "platform/report/paper/page_setup.h"

#include "platform/diagnostics/error.h"
#include "platform/report/paper/pages.h"
#include "platform/values/text.h"

#include <QPageSize>
#include <QRegularExpression>

namespace vestar {
namespace {

// A tray under its name, its number in a driver's settings, and the value that is stored for it.
struct Tray {
    const char* name;
    int driverNumber;
    PaperTray source;
};

const Tray trays[] = {
    {"upper", 1, upperTray},     {"lower", 2, lowerTray},        {"middle", 3, middleTray},
    {"manual", 4, manualTray},   {"envelope", 5, envelopeTray},  {"auto", 7, automaticTray},
    {"tractor", 8, tractorTray}, {"cassette", 14, cassetteTray}, {"form", 15, formTray},
};

} // namespace

void PageSetup::setPaper(const QString& text) {
    // Width by height in millimetres, such as "210x297". Each side has two to four digits and no
    // leading zero, so it lies between 10 and 9999.
    static const QRegularExpression measures(R"(^([1-9]\d{1,3})x([1-9]\d{1,3})$)");
    if (const auto match = measures.match(text); match.hasMatch()) {
        paper = {match.captured(1).toDouble(), match.captured(2).toDouble()};
        return;
    }
    for (int number = 0; number <= QPageSize::LastPageSize; ++number) {
        const auto id = QPageSize::PageSizeId(number);
        // A name converts to 0, and the test for a positive number keeps it from matching a size
        // whose Windows id is 0. "9" and "A4" both lead to A4.
        const bool numbered = text.toInt() > 0 && QPageSize::windowsId(id) == text.toInt();
        // Custom lies among the ids but has no dimensions of its own, so it is passed over.
        if (id != QPageSize::Custom && (numbered || equalsIgnoringCase(QPageSize::key(id), text))) {
            paper = QPageSize::size(id, QPageSize::Millimeter);
            return;
        }
    }
    throw Error(QString("Nepoznata veličina papira \"%1\".").arg(text));
}

void PageSetup::setOrientation(const QString& text) {
    if (!QStringList{"portrait", "0", "landscape", "1"}.contains(text))
        throw Error(QString("Nepoznato usmjerenje papira \"%1\".").arg(text));
    landscape = text == "landscape" || text == "1";
}

void PageSetup::setSource(const QString& text) {
    for (const Tray& tray : trays) {
        // No tray has the number 0, so a word, which converts to 0, can match only by its name.
        if (text == tray.name || text.toInt() == tray.driverNumber) {
            source = tray.source;
            return;
        }
    }
    // A driver's own bin has no portable name; the printer then chooses.
    if (text.toInt() <= 0)
        throw Error(QString("Nepoznat izvor papira \"%1\".").arg(text));
    source = -1;
}

void PageSetup::apply(const QString& setupLines) {
    static const QRegularExpression lineEnd("[\r\n]+");
    for (const QString& line : setupLines.split(lineEnd)) {
        const QString key = line.section('=', 0, 0).trimmed().toUpper();
        // Takes everything after the first equals sign, so a value may contain further ones.
        const QString value = line.section('=', 1).trimmed();
        // A key without a value leaves the setting as it was, and so does an unknown key further
        // down. If a key is repeated, its last line wins.
        if (value.isEmpty())
            continue;
        if (key == "PAPERSIZE")
            setPaper(value);
        else if (key == "ORIENTATION")
            setOrientation(value);
        else if (key == "DEFAULTSOURCE")
            setSource(value);
    }
}

} // namespace vestar
