/*
 * Splits a control source into its parts at the first "." and "!", and joins such parts again.
 */
#include "data/dictionary/control_source.h"

namespace vestar {

ControlSource dbStr2Dtf(const QString& controlSource) {
    // Without a dot the whole text is the field, even if it contains "!".
    if (!controlSource.contains(u'.'))
        return {controlSource};
    const QString owner = controlSource.section(u'.', 0, 0);
    const QString field = controlSource.section(u'.', 1, 1);
    if (!owner.contains(u'!'))
        return {field, owner};
    // "data!operateri.ime" gives field "ime", table "operateri" and dbc "data".
    return {field, owner.section(u'!', 1, 1), owner.section(u'!', 0, 0)};
}

QString dbStr2Alias(const QString& controlSource) {
    return dbStr2Dtf(controlSource).table;
}

QString dbDtf2Str(const ControlSource& parts) {
    // A separator is added only behind a part that is not blank, so a lone field stays "ime".
    const auto followedBy = [](const QString& part, QChar separator) {
        return part.trimmed().isEmpty() ? QString() : part.trimmed() + separator;
    };
    return followedBy(parts.dbc, u'!') + followedBy(parts.table, u'.') + parts.field.trimmed();
}

} // namespace vestar
