#include "platform/schema/column.h"

#include "platform/diagnostics/error.h"
#include "platform/schema/table.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

QString fitText(QString text, int width) {
    if (width > 0 && text.size() > width)
        text.truncate(text.at(width).isLowSurrogate() ? width - 1 : width);
    return trimmedRight(std::move(text));
}

Decimal fitNumber(Decimal number, const ColumnSpec& column) {
    if (column.decimals >= 0)
        number = number.rounded(column.decimals);
    const int wholeDigits = column.width - std::max(column.decimals, 0);
    if (column.width > 0 && !number.truncated(-wholeDigits).isZero())
        throw Error(QString("Broj %1 je prevelik").arg(displayNumber(number)));
    return number;
}

Value fitToType(const Value& value, const ColumnSpec& column) {
    switch (column.type) {
    case ColumnType::Text: return fitText(value.text(), column.width);
    case ColumnType::Memo: return value.text();
    case ColumnType::Number: return fitNumber(value.number(), column);
    case ColumnType::Integer: return value.is(Value::Type::Integer) ? value : value.number().rounded().toInteger();
    case ColumnType::Logical: return value.logical();
    case ColumnType::Date: return value.date();
    case ColumnType::DateTime: return value.dateTime();
    case ColumnType::Blob: return value.bytes();
    }
    Q_UNREACHABLE();
}

// Nearly every name is declared in lower case. Lower-casing it anyway looks each character up in Unicode's tables,
// which for the program's thousands of static columns was a fifth of all that it did before main().
QString lowerCased(const QString& name) {
    const bool lower =
        std::ranges::none_of(name, [](QChar c) { return c.unicode() > 0x7f || (c >= u'A' && c <= u'Z'); });
    return lower ? name : name.toLower();
}

} // namespace

Value::Type ColumnSpec::valueType() const {
    using enum Value::Type;
    constexpr Value::Type types[] = {Text, Text, Number, Integer, Logical, Date, DateTime, Bytes};
    return types[int(type)];
}

QChar ColumnSpec::typeLetter() const {
    return u"CMNILDTW"[int(type)];
}

Value ColumnSpec::blank() const {
    return emptyValue(valueType());
}

Value ColumnSpec::fit(const Value& value) const {
    if (value.isNull())
        return value;
    try {
        return fitToType(value, *this);
    } catch (const Error& error) {
        throw Error(QString("Polje '%1': %2").arg(name, error.message()));
    }
}

DeclaredColumn::DeclaredColumn(Layout* owner, const QString& name, ColumnType type, int width, int decimals,
                               const ColumnOptions& options)
    : ColumnSpec{lowerCased(name), type, width, decimals}, m_owner(owner), m_options(options) {
    owner->m_columns.push_back(this);
}

DeclaredColumn::~DeclaredColumn() = default;

QString DeclaredColumn::qualifiedName() const {
    return m_owner->layoutName() + '.' + name;
}

Text::Text(Layout* owner, const QString& name, int width, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Text, width, 0, options) {}

Memo::Memo(Layout* owner, const QString& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Memo, 0, 0, options) {}

Number::Number(Layout* owner, const QString& name, int digits, int decimals, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Number, digits, decimals, options) {}

Integer::Integer(Layout* owner, const QString& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Integer, 0, 0, options) {}

Logical::Logical(Layout* owner, const QString& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Logical, 0, 0, options) {}

Date::Date(Layout* owner, const QString& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Date, 0, 0, options) {}

DateTime::DateTime(Layout* owner, const QString& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::DateTime, 0, 0, options) {}

Blob::Blob(Layout* owner, const QString& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Blob, 0, 0, options) {}

} // namespace vestar
