#include "data/texts/named_values.h"

namespace vestar {

QList<Record::Member> sortedMembers(const Record& record) {
    QList<Record::Member> members;
    for (const QString& name : record.names())
        members.emplace_back(name, record.at(name));
    std::sort(members.begin(), members.end(), [](auto& a, auto& b) { return a.name.toUpper() < b.name.toUpper(); });
    return members;
}

std::optional<Value> myAscan2(const QList<QList<Value>>& rows, const QString& name, int nameColumn, int valueColumn) {
    std::optional<Value> exact;
    std::optional<Value> byBeginning;
    const QString sought = name.toUpper();
    for (const QList<Value>& row : rows) {
        const QString rowName = row.value(nameColumn).text();
        if (sought.startsWith(rowName))
            (sought == rowName ? exact : byBeginning) = row.value(valueColumn);
    }
    return exact ? exact : byBeginning;
}

} // namespace vestar
