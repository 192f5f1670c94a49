#include "data/texts/party_text.h"

#include "data/texts/lines.h"
#include "data/texts/named_values.h"
#include "platform/expression/value_text.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

std::optional<QString> valueNamed(const QStringList& lines, const QString& name) {
    for (const QString& start : {QString(name + u'='), name})
        for (const QString& line : lines)
            if (!name.isEmpty() && line.startsWith(start))
                return line.section(u'=', 1);
    return std::nullopt;
}

} // namespace

QString objectToNad(const Record& values) {
    return arrayToNad(sortedMembers(values));
}

QString arrayToNad(const QList<Record::Member>& entries, const QString& names) {
    const QStringList wanted = names.toUpper().split(u';', Qt::SkipEmptyParts);
    QStringList lines;
    for (const Record::Member& entry : entries) {
        const QString name = entry.name.trimmed().toUpper();
        const auto covers = [&](const QString& listed) { return listed.trimmed().startsWith(name); };
        if (wanted.isEmpty() || std::ranges::any_of(wanted, covers))
            lines << encodeCrLf(trimmedRight(name + u'=' + convToChar(entry.value)));
    }
    return lines.join(u'\r');
}

QString nadToText(const QString& partyText, const QString& layout) {
    const QStringList lines = trimmedLines(partyText);
    QStringList laidOut;
    for (const QString& names : layout.split(u';')) {
        QString line;
        for (const QString& name : names.split(u'+'))
            if (const auto value = valueNamed(lines, name.trimmed()))
                line += *value + u' ';
        laidOut << decodeCrLf(trimmedRight(line));
    }
    return laidOut.join(u'\r');
}

QList<QList<Value>> rotateArray(const QList<QList<Value>>& rows) {
    QList<QList<Value>> rotated(rows.value(0).size());
    for (const QList<Value>& row : rows)
        for (qsizetype column = 0; column < rotated.size(); ++column)
            rotated[column] << row.value(column);
    return rotated;
}

QString encodeCrLf(QString text) {
    return text.replace(u'\r', "&CR").replace(u'\n', "&LF");
}

QString decodeCrLf(QString text) {
    return text.replace("&CR", "\r").replace("&LF", "\n");
}

} // namespace vestar
