#include "data/texts/ini_text.h"

#include "data/texts/lines.h"
#include "data/texts/named_values.h"
#include "platform/diagnostics/error_log.h"
#include "platform/expression/expression.h"
#include "platform/expression/value_text.h"

namespace vestar {
namespace {

struct Entry {
    QString name;
    std::optional<Value> value; ///< nothing when its expression failed
};

QString bareName(QString section) {
    return section.remove(u'<').remove(u'>').trimmed();
}

QStringList sectionOf(const QStringList& lines, const QString& section) {
    const QString name = bareName(section);
    if (name.isEmpty())
        return lines;
    const auto firstWith = [&](const QString& start) {
        return std::ranges::find_if(lines, [&](const QString& line) { return line.trimmed().startsWith(start); });
    };
    const auto opening = firstWith(u'<' + name + u'>');
    const auto closing = firstWith("</" + name + u'>');
    return opening < closing && closing != lines.end() ? QStringList(opening + 1, closing) : QStringList();
}

std::vector<Entry> entriesOf(const QStringList& lines, const QString& section, const Scope& scope) {
    std::vector<Entry> entries;
    for (const QString& untrimmed : sectionOf(lines, section)) {
        const QString line = untrimmed.trimmed();
        if (line.startsWith(u';') || line.startsWith(u'<') || !line.contains(u'='))
            continue;
        Entry entry{line.section(u'=', 0, 0).trimmed()};
        attempt([&] { entry.value = Expression(line.section(u'=', 1).trimmed(), entry.name).evaluate(scope); });
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

QList<Record::Member> parseIniArray(const QStringList& lines, const QString& section, const Scope& scope) {
    QList<Record::Member> members;
    for (const Entry& entry : entriesOf(lines, section, scope))
        members.emplace_back(entry.name, entry.value.value_or(Value()));
    return members;
}

QList<Record::Member> parseIniStr(const QString& text, const QString& section, const Scope& scope) {
    return parseIniArray(trimmedLines(text), section, scope);
}

int parseIniStr2Object(const QString& text, const QString& section, Record& target, const Scope& scope) {
    if (text.trimmed().isEmpty())
        return -1;
    const std::vector<Entry> entries = entriesOf(trimmedLines(text), section, scope);
    for (const Entry& entry : entries)
        if (entry.value)
            target.set(entry.name, *entry.value);
    return int(entries.size());
}

Record iniToRecord(const QString& text, const QString& section) {
    Record values;
    parseIniStr2Object(text, section, values);
    return values;
}

QStringList iniToArray(const QString& text, const QString& section) {
    return sectionOf(trimmedLines(text), section);
}

QString arrayToIni(const QList<Record::Member>& entries) {
    QStringList lines;
    for (const Record::Member& entry : entries)
        lines << entry.name.trimmed().toUpper() + u'=' + toLiteral(entry.value);
    return lines.join(u'\r');
}

QString objToIni(const Record& values) {
    return arrayToIni(sortedMembers(values));
}

} // namespace vestar
