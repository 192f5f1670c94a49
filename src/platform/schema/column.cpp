/*
 * Defines columns and fits values to them. A column lower-cases its name when it is made, with
 * literal names stored in shared, never freed blocks, and then registers itself with its layout.
 * ColumnSpec::fit later converts a value to the column's type, applies width and decimals, and
 * adds the column's name to any error.
 */
#include "platform/schema/column.h"

#include "platform/diagnostics/error.h"
#include "platform/schema/table.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QMutex>

#include <cstring>

namespace vestar {
namespace {

QString fitText(QString text, int width) {
    // Width counts UTF-16 units, and 0 means no limit. A cut that would split a surrogate pair
    // moves one unit back: at width 3, "ab" followed by a pair becomes "ab". Trimming comes last,
    // as the cut may expose trailing blanks.
    if (width > 0 && text.size() > width)
        text.truncate(text.at(width).isLowSurrogate() ? width - 1 : width);
    return trimmedRight(std::move(text));
}

Decimal fitNumber(Decimal number, const ColumnSpec& column) {
    if (column.decimals >= 0)
        number = number.rounded(column.decimals);
    // Width counts all digits, decimals included. Rounding has to come first because it can carry:
    // with width 5 and 2 decimals, 3 whole digits remain, so 999.99 fits, but 999.996 becomes
    // 1000.00 and is refused. Width 0 sets no limit, and negative decimals leave the number
    // unrounded.
    const int wholeDigits = column.width - std::max(column.decimals, 0);
    if (column.width > 0 && !number.truncated(-wholeDigits).isZero())
        throw Error(QString("Broj %1 je prevelik").arg(displayNumber(number)));
    return number;
}

Value fitToType(const Value& value, const ColumnSpec& column) {
    // There is no default case, so a new column type needs a branch here as well as an entry in
    // the two tables indexed by type below.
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

char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool isLowerAscii(QChar c) {
    return c.unicode() <= 0x7f && lowerAscii(c.unicode()) == c.unicode();
}

// The program declares thousands of columns, as static objects made before main(), nearly all named by a literal in
// lower case, and each keeps its name until the end. Such a name is written into blocks of text that are never
// freed, and the column's name is a QString over that text, so that making the columns allocates next to nothing.
class NameBlocks {
public:
    /// Null when the name is not plain ASCII.
    QString keep(QStringView prefix, const char* name) {
        const std::string_view rest(name);
        const qsizetype size = prefix.size() + qsizetype(rest.size());
        const QMutexLocker locker(&m_mutex);
        // What is left of the old block is given up. A name longer than a block gets one of its
        // own size.
        if (m_left < size) {
            m_left = std::max(blockSize, size);
            m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(m_left));
            m_free = m_blocks.back().get();
        }
        char16_t* out = m_free;
        // Collects the bits of every character written, so one comparison at the end tells whether
        // any was outside ASCII.
        char16_t all = 0;
        for (qsizetype i = 0; i < prefix.size(); ++i)
            all |= out[i] = lowerAscii(prefix[i].unicode());
        out += prefix.size();
        for (size_t i = 0; i < rest.size(); ++i)
            all |= out[i] = lowerAscii(uchar(rest[i]));
        // m_free has not moved yet, so the next name simply overwrites these characters.
        if (all > 0x7f)
            return {};
        // The QString points into the block without copying, so blocks must never be freed or
        // rewritten below m_free.
        const QString kept = QString::fromRawData(reinterpret_cast<const QChar*>(m_free), size);
        m_free += size;
        m_left -= size;
        return kept;
    }

private:
    static constexpr qsizetype blockSize = 16 * 1024;
    QBasicMutex m_mutex;
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    // The first unused character of the newest block, with m_left characters free from there on.
    // Both change only under m_mutex.
    char16_t* m_free = nullptr;
    qsizetype m_left = 0;
};

// Never destroyed, as other static objects may read a column's name while they are destroyed.
NameBlocks& nameBlocks() {
    static NameBlocks& blocks = *new NameBlocks;
    return blocks;
}

} // namespace

Value::Type ColumnSpec::valueType() const {
    using enum Value::Type;
    // Indexed by the column type, so the entries must follow the order of ColumnType. The letters
    // in typeLetter depend on the same order.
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
    // Null fits every column type and skips all conversion and checks.
    if (value.isNull())
        return value;
    try {
        return fitToType(value, *this);
    } catch (const Error& error) {
        throw Error(QString("Polje '%1': %2").arg(name, error.message()));
    }
}

QString ColumnName::lowerCased() const {
    if (m_literal) {
        // The text serves as a prefix to the literal here. A null result means a character outside
        // ASCII, and the name is then lower-cased by Unicode's rules in a string of its own.
        if (QString kept = nameBlocks().keep(m_text, m_literal); !kept.isNull())
            return kept;
        return (m_text + QString::fromUtf8(m_literal)).toLower();
    }
    // Lower-casing looks each character up in Unicode's tables, which is worth skipping for names made at run time
    // too.
    return std::ranges::all_of(m_text, isLowerAscii) ? m_text : m_text.toLower();
}

DeclaredColumn::DeclaredColumn(Layout* owner, const ColumnName& name, ColumnType type, int width, int decimals,
                               const ColumnOptions& options)
    : ColumnSpec{name.lowerCased(), type, width, decimals}, m_owner(owner), m_options(options) {
    // The layout stores the column's address in order of construction, so a column must not move
    // while its layout uses it.
    owner->m_columns.push_back(this);
}

DeclaredColumn::~DeclaredColumn() = default;

QString DeclaredColumn::qualifiedName() const {
    // Asks the layout at each call, so the layout must still exist then.
    return m_owner->layoutName() + '.' + name;
}

Text::Text(Layout* owner, const ColumnName& name, int width, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Text, width, 0, options) {}

// Unlike Text, a Memo is neither cut nor trimmed when a value is fitted.
Memo::Memo(Layout* owner, const ColumnName& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Memo, 0, 0, options) {}

// The digits include the decimals: 5 and 2 allow at most 999.99.
Number::Number(Layout* owner, const ColumnName& name, int digits, int decimals, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Number, digits, decimals, options) {}

// For this type and those below, the zeros are placeholders that fitting does not look at.
Integer::Integer(Layout* owner, const ColumnName& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Integer, 0, 0, options) {}

Logical::Logical(Layout* owner, const ColumnName& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Logical, 0, 0, options) {}

Date::Date(Layout* owner, const ColumnName& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Date, 0, 0, options) {}

DateTime::DateTime(Layout* owner, const ColumnName& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::DateTime, 0, 0, options) {}

Blob::Blob(Layout* owner, const ColumnName& name, const ColumnOptions& options)
    : TypedColumn(owner, name, ColumnType::Blob, 0, 0, options) {}

} // namespace vestar
