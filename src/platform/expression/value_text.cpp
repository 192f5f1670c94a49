/*
 * Turns values into plain text, into text shaped by a picture, and into literals for the
 * tokenizer, and reads a number from the start of a text. The picture form picks a mask routine by
 * the value's type, falls back on the plain form when there is no mask or the type takes none, and
 * then applies the codes to the result.
 */
#include "platform/expression/value_text.h"

#include "platform/values/format.h"

#include <QRegularExpression>

namespace vestar {
namespace {

bool isDigitPlace(QChar place) {
    return place == u'9' || place == u'#';
}

/// Fills the mask's places from the right. Nothing when the number needs more of them.
std::optional<QString> wholePart(QString mask, QString digits, bool negative, bool zeros) {
    for (qsizetype at = mask.size() - 1; at >= 0; --at) {
        if (!isDigitPlace(mask[at]) && mask[at] != u',')
            continue;
        // With leading zeros the leftmost place is kept for the minus: -12 in "99999" gives
        // "-0012".
        const bool fillsWithZeros = zeros && !(negative && at == 0);
        if (digits.isEmpty() && !fillsWithZeros) {
            // The first place left over takes the minus and later ones become blank, a grouping
            // comma included: -123 in "999,999" gives three blanks and "-123".
            mask[at] = std::exchange(negative, false) ? u'-' : u' ';
        } else if (mask[at] == u',') {
            mask[at] = u'.';
        } else {
            mask[at] = digits.isEmpty() ? QChar(u'0') : digits.back();
            digits.chop(1);
        }
    }
    // Digits left over, or a minus that found no place, mean that the mask is too narrow.
    return digits.isEmpty() && !negative ? std::optional(mask) : std::nullopt;
}

QString maskedNumber(Decimal number, const QString& mask, bool zeros) {
    QString fraction = mask.section(u'.', 1);
    const int places = int(std::ranges::count_if(fraction, isDigitPlace));
    const QString digits = number.abs().toString(places);
    // The sign is taken after rounding, so -0.001 with two decimal places shows no minus.
    const auto whole =
        wholePart(mask.section(u'.', 0, 0), digits.section(u'.', 0, 0), number.rounded(places) < 0, zeros);
    if (!whole)
        return displayNumber(number, places, mask.contains(u',') ? Grouping::Thousands : Grouping::None);
    qsizetype next = digits.size() - places;
    for (QChar& place : fraction)
        if (isDigitPlace(place))
            place = digits[next++];
    return mask.contains(u'.') ? *whole + u',' + fraction : *whole;
}

QString maskedText(const QString& text, QString mask, bool inserts) {
    qsizetype next = 0;
    for (QChar& place : mask) {
        const bool copies = QStringView(u"!XxAaNn9#").contains(place);
        const QChar character = next < text.size() ? text[next] : QChar(u' ');
        // Overlaid, a fixed mask character uses up the text's character beneath it; inserted, it
        // uses none. "12345" in "99-999" gives "12-45 " overlaid and "12-345" inserted.
        next += copies || !inserts;
        if (copies)
            place = place == u'!' ? character.toUpper() : character;
    }
    return mask;
}

// The tokenizer knows no escapes, so a text with double quotes goes into single ones. If it also
// has a single quote or a line break, its double quotes are joined in as CHR(34), and the result
// is a sum of texts instead of one literal.
QString textLiteral(const QString& text) {
    if (text.contains(u'"') && !text.contains(QRegularExpression("['\r\n]")))
        return u'\'' + text + u'\'';
    QString literal;
    for (const QChar character : text) {
        if (character == u'"' || character == u'\r' || character == u'\n')
            literal += QString("\"+CHR(%1)+\"").arg(int(character.unicode()));
        else
            literal += character;
    }
    return u'"' + literal + u'"';
}

} // namespace

QString convToChar(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null: return ".NULL.";
    case Value::Type::Text: return value.text();
    case Value::Type::Number:
    case Value::Type::Integer: return displayNumber(value.number(), -1, Grouping::None);
    case Value::Type::Logical: return value.logical() ? ".T." : ".F.";
    case Value::Type::Date: return displayDate(value.date());
    case Value::Type::DateTime: return displayDateTime(value.dateTime());
    case Value::Type::Bytes: return QString::fromLatin1(value.bytes().toBase64());
    default: return {};
    }
}

QString convToChar(const Value& value, const QString& picture) {
    const bool hasCodes = picture.startsWith(u'@');
    const QString codes = hasCodes ? picture.section(u' ', 0, 0).toUpper() : QString();
    const QString mask = hasCodes ? picture.section(u' ', 1) : picture;

    QString text;
    if (!mask.isEmpty() && value.isNumeric())
        text = maskedNumber(value.number(), mask, codes.contains(u'L'));
    else if (!mask.isEmpty() && value.isText())
        text = maskedText(value.text(), mask, codes.contains(u'R'));
    else
        text = convToChar(value);

    // Blanks as wide as the mask replace even ".NULL."; without a mask the text becomes empty.
    if (codes.contains(u'Z') && (value.isNull() || isEmpty(value)))
        text = QString(mask.size(), u' ');
    if (codes.contains(u'!'))
        text = text.toUpper();
    if (codes.contains(u'B'))
        text = text.trimmed().leftJustified(text.size());
    return codes.contains(u'T') ? text.trimmed() : text;
}

QString toLiteral(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null:
    case Value::Type::Logical: return convToChar(value);
    case Value::Type::Number:
    // Written with a decimal point, since the tokenizer would take a decimal comma for a
    // separator.
    case Value::Type::Integer: return value.number().toString();
    case Value::Type::Date: return isEmpty(value) ? "{}" : "{^" + toNeutral(value) + '}';
    case Value::Type::DateTime: return isEmpty(value) ? "{:}" : "{^" + toNeutral(value) + '}';
    default: return textLiteral(convToChar(value));
    }
}

Decimal leadingNumber(QStringView text) {
    static const QRegularExpression number(R"(^\s*([+-]?)([0-9]*)(?:[.,]([0-9]+))?)");
    const auto parts = number.match(text.toString());
    // Any part of the pattern may be missing, so the added zeros keep the number readable: "-12,5
    // kg" gives "012.50" and in the end -12.5, and a text without a number gives "0.0".
    const Decimal size = Decimal::parse(u'0' + parts.captured(2) + u'.' + parts.captured(3) + u'0').value_or(0);
    return parts.captured(1) == "-" ? -size : size;
}

} // namespace vestar
