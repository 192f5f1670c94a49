#include "data/texts/code_tables.h"

#include "platform/cursor/cursor.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/values/text.h"

namespace vestar {

namespace {

/// Č č Ć ć Đ đ Š š Ž ž
QByteArray lettersOf(CodeTable table) {
    switch (table) {
    case CodeTable::SevenBit: return "^~]}\\|[{@`";
    case CodeTable::Cp852: return "\xAC\x9F\x8F\x86\xD1\xD0\xE6\xE7\xA6\xA7";
    default: return toCp1250(u"ČčĆćĐđŠšŽž");
    }
}

template <class Characters>
Characters transliterated(Characters text, const Characters& from, const Characters& to) {
    for (auto& character : text)
        if (const auto index = from.indexOf(character); index >= 0)
            character = to[index];
    return text;
}

} // namespace

CodeTable codeTable(const QString& name) {
    const auto index = QStringList{"437", "852", "1250"}.indexOf(name.isEmpty() ? "437" : name.trimmed());
    if (index < 0)
        throw Error(QString("Nepoznata kodna stranica \"%1\".").arg(name));
    return CodeTable(index);
}

QByteArray cpConvert(QByteArray text, CodeTable from, CodeTable to) {
    return transliterated(std::move(text), lettersOf(from), lettersOf(to));
}

QByteArray conCp(CodeTable from, CodeTable to, const QByteArray& text) {
    QByteArray capitals = lettersOf(to);
    for (qsizetype index = 0; index < capitals.size(); index += 2)
        capitals[index + 1] = capitals[index];
    return transliterated(text.toUpper(), lettersOf(from), capitals);
}

void cpConvertData(Cursor& cursor, CodeTable from, CodeTable to) {
    const QString source = fromCp1250(lettersOf(from));
    const QString target = fromCp1250(lettersOf(to));
    for (const ColumnSpec& column : cursor.columns()) {
        if (column.valueType() != Value::Type::Text)
            continue;
        notify("Konverzija kodne strane za :" + column.name + " ... ");
        cursor.updateAll(
            [&](Record& row) { row.set(column.name, transliterated(row.at(column.name).text(), source, target)); });
    }
    prompts().clearNotice();
}

} // namespace vestar
