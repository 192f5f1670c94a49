/*
 * Turns a column's shape, mask and format codes into rules for showing a value and judging typed
 * text. The constructor works out the allowed decimals, the whole digits and the grouping once;
 * show(), admit() and read() then use these without changing them. admit() judges text that is
 * still growing and lets half-finished input pass, while read() wants a complete value. A text
 * mask is kept and walked character by character, whereas a number mask is reduced to digit
 * counts.
 */
#include "controls/fields/entry_format.h"

#include "platform/diagnostics/error.h"
#include "platform/values/format.h"

#include <QRegularExpression>

namespace vestar {
namespace {

constexpr int dateCharacters = 10;
constexpr int momentCharacters = 19;
constexpr int integerDigits = 9;

bool isPlaceholder(QChar maskCharacter) {
    return QStringView(u"X9#AUN!").contains(maskCharacter);
}

// A literal of the mask also ends in the default case: admitText() has by then made sure that the
// typed character equals it.
bool fitsPlaceholder(QChar typed, QChar placeholder) {
    switch (placeholder.unicode()) {
    case '9': return typed.isDigit();
    case '#': return typed.isDigit() || QStringView(u" +-").contains(typed);
    case 'A':
    case 'U': return typed.isLetter();
    case 'N': return typed.isLetterOrNumber();
    default: return true;
    }
}

int digitPlaces(QStringView mask) {
    return int(mask.count(u'9') + mask.count(u'#'));
}

std::optional<QString> admitIf(bool admitted, const QString& typed) {
    return admitted ? std::optional(typed) : std::nullopt;
}

} // namespace

EntryFormat::EntryFormat(ColumnSpec shape, const QString& mask, const QString& format, int maxLength)
    : m_shape(std::move(shape)), m_maxLength(maxLength), m_upperCase(format.contains('!')),
      m_trimmed(format.contains('T')), m_blankZero(format.contains('Z')) {
    // This has to precede the tests of the type below, since they decide by the changed type
    // whether the mask is kept and whether decimals are counted.
    if (format.contains('D'))
        m_shape.type = ColumnType::Date;
    if (m_shape.valueType() == Value::Type::Text)
        m_mask = mask;
    if (!isNumeric())
        return;

    m_decimals = m_shape.type == ColumnType::Integer ? 0 : m_shape.decimals;
    if (!mask.isEmpty()) {
        // The stricter of column and mask wins: 4 decimals with "999.99" give 2. A negative count
        // in the column sets no limit, so the mask's count is taken as it is.
        const int masked = digitPlaces(mask.section('.', 1));
        m_decimals = m_decimals < 0 ? masked : std::min(m_decimals, masked);
        m_wholeDigits = digitPlaces(mask.section('.', 0, 0));
    }
    m_grouped = mask.contains(',') || m_decimals > 0;
}

bool EntryFormat::isNumeric() const {
    return m_shape.type == ColumnType::Number || m_shape.type == ColumnType::Integer;
}

int EntryFormat::maxLength() const {
    if (m_shape.valueType() != Value::Type::Text)
        return 0;
    int shortest = 0;
    // The smallest limit above 0 counts: a maxLength of 0, a mask of 5 characters and a width of 8
    // give 5.
    for (int limit : {m_maxLength, int(m_mask.size()), m_shape.width}) {
        if (limit > 0 && (shortest == 0 || limit < shortest))
            shortest = limit;
    }
    return shortest;
}

int EntryFormat::characters() const {
    switch (m_shape.type) {
    case ColumnType::Date: return dateCharacters;
    case ColumnType::DateTime: return momentCharacters;
    case ColumnType::Logical: return 2;
    case ColumnType::Number:
    case ColumnType::Integer: {
        const int decimals = std::max(m_decimals, 0);
        // Width 10 with 2 decimals and no mask: 10 - 2 = 8 whole digits, 8 / 6 = 1 for grouping
        // and 2 + 1 for the decimals with their sign, 12 in all.
        const int declared = m_shape.width > 0 ? m_shape.width - decimals : integerDigits;
        const int whole = m_wholeDigits > 0 ? m_wholeDigits : declared;
        return whole + (m_grouped ? whole / 6 : 0) + (decimals > 0 ? decimals + 1 : 0);
    }
    default: return maxLength();
    }
}

QString EntryFormat::show(const Value& value, const QString& nullText) const {
    if (value.isNull())
        return nullText;
    // Text returns here, so the code "Z" has no effect on it.
    if (value.isText())
        return m_trimmed ? value.text().trimmed() : value.text();
    if (m_blankZero && isEmpty(value))
        return {};
    if (value.isNumeric() && isNumeric()) {
        // A mask with fewer decimals than the stored number must not hide them.
        const Decimal number = value.number();
        // With 2 decimals, 1.5 is shown with 2 places, but 1.255 changes when rounded and is
        // passed on with -1 instead.
        const int places = m_decimals >= 0 && number.rounded(m_decimals) == number ? m_decimals : -1;
        return displayNumber(number, places, m_grouped ? Grouping::Thousands : Grouping::None);
    }
    if (value.is(Value::Type::DateTime) && m_shape.type == ColumnType::Date)
        return displayDate(value.date());
    return display(value);
}

std::optional<QString> EntryFormat::admit(const QString& typed) const {
    // Each part may be missing, so that "", "-" and "12," pass on the way to a full number. The
    // second group holds the decimals after the comma.
    static const QRegularExpression number(R"(^\s*[-+]?[\d.]*(?:(,)(\d*))?\s*$)");
    // Only the characters and the length are judged here; whether they form a date is left to
    // read().
    static const QRegularExpression moment(R"(^[\d\s./:-]{0,24}$)");
    if (isNumeric()) {
        const auto match = number.match(typed);
        const bool fractionFits = m_decimals < 0 || match.capturedLength(2) <= m_decimals;
        return admitIf(match.hasMatch() && fractionFits, typed);
    }
    if (m_shape.type == ColumnType::Date || m_shape.type == ColumnType::DateTime)
        return admitIf(moment.match(typed).hasMatch(), typed);
    return admitText(typed);
}

std::optional<QString> EntryFormat::admitText(QString typed) const {
    // Upper case comes before the length test because it can lengthen a text: "ß" becomes "SS".
    if (m_upperCase)
        typed = typed.toUpper();
    if (m_mask.isEmpty())
        return admitIf(maxLength() == 0 || typed.size() <= maxLength(), typed);

    QString admitted;
    for (QChar character : std::as_const(typed)) {
        const auto wanted = [&] { return m_mask[admitted.size()]; };
        // Literals are put in when the next character arrives, not before. With "99-99", "12"
        // stays "12" and "123" becomes "12-3"; a typed "-" matches the literal and is not doubled.
        // The size test must stand first, as wanted() reads the mask at that position.
        while (admitted.size() < maxLength() && !isPlaceholder(wanted()) && wanted() != character)
            admitted += wanted();
        if (admitted.size() >= maxLength() || !fitsPlaceholder(character, wanted()))
            return std::nullopt;
        admitted += wanted() == '!' || wanted() == 'U' ? character.toUpper() : character;
    }
    return admitted;
}

std::optional<Value> EntryFormat::read(const QString& typed) const {
    if (isNumeric())
        return readNumeric(typed);
    if (m_shape.valueType() == Value::Type::Text)
        return m_shape.fit(m_trimmed ? typed.trimmed() : typed);
    return readValue(typed, m_shape.valueType());
}

std::optional<Value> EntryFormat::readNumeric(const QString& typed) const {
    const auto number = readNumber(typed);
    // Surplus decimals are refused, not rounded away: with 2 allowed, 1.255 gives nothing.
    if (!number || (m_decimals >= 0 && number->rounded(m_decimals) != *number))
        return std::nullopt;
    // Sign and fraction do not count: -123.45 is measured as "123", three digits.
    if (m_wholeDigits > 0 && number->abs().truncated().toString().size() > m_wholeDigits)
        return std::nullopt;
    try {
        // fit() may throw for a number that the column cannot take; the caller gets the same empty
        // answer as for unreadable text.
        return m_shape.fit(*number);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace vestar
