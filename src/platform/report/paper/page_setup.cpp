#include "platform/report/paper/page_setup.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>

namespace vestar {
namespace {

struct Tray {
    const char* name;
    int driverNumber;
    QPrinter::PaperSource source;
};

const Tray trays[] = {
    {"upper", 1, QPrinter::Upper},     {"lower", 2, QPrinter::Lower},        {"middle", 3, QPrinter::Middle},
    {"manual", 4, QPrinter::Manual},   {"envelope", 5, QPrinter::Envelope},  {"auto", 7, QPrinter::Auto},
    {"tractor", 8, QPrinter::Tractor}, {"cassette", 14, QPrinter::Cassette}, {"form", 15, QPrinter::FormSource},
};

} // namespace

void PageSetup::setPaper(const QString& text) {
    static const QRegularExpression measures(R"(^([1-9]\d{1,3})x([1-9]\d{1,3})$)");
    if (const auto match = measures.match(text); match.hasMatch()) {
        paper = {match.captured(1).toDouble(), match.captured(2).toDouble()};
        return;
    }
    for (int number = 0; number <= QPageSize::LastPageSize; ++number) {
        const auto id = QPageSize::PageSizeId(number);
        const bool numbered = text.toInt() > 0 && QPageSize::windowsId(id) == text.toInt();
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
        const QString value = line.section('=', 1).trimmed();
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
