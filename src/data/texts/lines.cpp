#include "data/texts/lines.h"

#include <QRegularExpression>

namespace vestar {
namespace {

const QRegularExpression& lineBreak() {
    static const QRegularExpression pattern("\r\n|\r|\n");
    return pattern;
}

} // namespace

QStringList trimmedLines(const QString& text) {
    QStringList lines = text.split(lineBreak());
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

QString removeCrLf(QString text) {
    return text.remove(lineBreak());
}

QString crLfToSpace(QString text) {
    return text.replace(lineBreak(), " ");
}

std::optional<QString> getItem(const QString& list, int number, const QString& separator) {
    const QString item = list.split(separator).value(number - 1).trimmed();
    return item.isEmpty() ? std::nullopt : std::optional(item);
}

bool containsAlpha(const QString& text) {
    return std::ranges::any_of(text, [](QChar character) { return character.unicode() < 128 && character.isLetter(); });
}

} // namespace vestar
