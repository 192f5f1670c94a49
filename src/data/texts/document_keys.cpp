#include "data/texts/document_keys.h"

#include "data/database/db.h"
#include "platform/environment/prompts.h"
#include "platform/expression/value_text.h"

namespace vestar {

QString brojDokString(const Record& row, QString pattern) {
    if (pattern.contains("#GG"))
        pattern.replace("#GG", QString::number(row.at("datdok").date().year() % 10));
    for (const auto& [field, width] : {std::pair{"SIFRASKLAD", 3}, {"OZNDOK", 2}, {"BROJDOK", 5}})
        if (const QString marker = u'#' + QString(field); pattern.contains(marker))
            pattern.replace(marker, convToChar(row.at(field)).trimmed().rightJustified(width, u'0'));
    return pattern;
}

QString genTreeKey(const QString& table, const QString& keyColumn, const QString& parentKey) {
    constexpr int maxLevels = 30;
    constexpr int digits = 3;
    const QString parent = parentKey.trimmed().isEmpty() ? "A" : parentKey.trimmed();
    if (parent.size() > 1 + digits * (maxLevels - 1)) {
        notify(QString("Node level je več od %1 .... ").arg(maxLevels));
        return {};
    }
    const Term key = Term::named(keyColumn);
    const Sql isOneLevelDown = "RTRIM(" + key.sql() + Sql(") LIKE ?", {QString(parent.size() + digits, u'_')});
    const Select children = Select(table).columns({key}).where(beginsWith(key, parent) && isOneLevelDown);
    const int next = Select(children).orderByDescending(key).value(db()).text().right(digits).toInt() + 1;
    if (next > 999)
        throw Error(QString("Čvor %1 već ima najveći broj podčvorova.").arg(parent));
    return parent + QString::number(next).rightJustified(digits, u'0');
}

} // namespace vestar
