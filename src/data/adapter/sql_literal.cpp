#include "data/adapter/sql_literal.h"

#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

QString quoted(QString text) {
    return u'\'' + text.replace(u'\'', "''") + u'\'';
}

QString textLiteral(Dialect dialect, const QString& text) {
    // Without the N, SQL Server narrows a literal to the database's code page.
    const bool wide = std::ranges::any_of(text, [](QChar character) { return character.unicode() > 127; });
    return (dialect == Dialect::SqlServer && wide ? "N" : "") + quoted(text);
}

QString momentLiteral(Dialect dialect, const Value& moment) {
    QString text = storedMoment(moment);
    // Only with the T does SQL Server read a date-time alike under every language setting.
    return quoted(dialect == Dialect::SqlServer ? text.replace(u' ', u'T') : text);
}

} // namespace

QString sqlEncode(Dialect dialect, const Value& value, const QString& prefix, const QString& suffix) {
    switch (value.type()) {
    case Value::Type::Null: return "NULL";
    case Value::Type::Text: return textLiteral(dialect, prefix + value.text() + suffix);
    case Value::Type::Number:
    case Value::Type::Integer: return value.number().toString();
    case Value::Type::Logical: return value.logical() ? "1" : "0";
    case Value::Type::Date:
    case Value::Type::DateTime: return momentLiteral(dialect, value);
    default: throw Error("Vrijednost se ne može zapisati u SQL naredbu.");
    }
}

} // namespace vestar
