/*
 * Converts between values and the text form in which they stand in expressions, steered by a type
 * letter that is taken trimmed and in any case. `str2Exp` reads and `exp2Str` writes.
 */
#include "data/texts/typed_text.h"

#include "platform/diagnostics/error.h"
#include "platform/expression/value_text.h"
#include "platform/values/format.h"

namespace vestar {

Value str2Exp(const QString& text, const QString& typeLetter) {
    const QString plain = text.trimmed().remove(u'"');
    const QString type = typeLetter.trimmed().toUpper();
    if (typeLetter.isEmpty())
        throw Error("Missing Parameter: Expression type is a required parameter to Str2Exp");
    if (type == "C" || type == "M")
        return plain;
    if (type == "L")
        return plain.toUpper().startsWith(".T.") || plain.toUpper().startsWith("TRUE") || plain.startsWith(u'1');
    // Text that is no date becomes the empty date and raises no error; "T" below does likewise.
    if (type == "D")
        return readDate(plain).value_or(QDate());
    if (type == "T")
        return readDateTime(plain).value_or(QDateTime());

    const Decimal number = leadingNumber(plain);
    // "N" gives an integer for "12" and a decimal for "12,5", while "Y" stays decimal even when
    // whole.
    if ((type == "I" || type == "N") && number.isWhole())
        return number.toInteger();
    return type == "N" || type == "Y" ? Value(number) : Value(false);
}

QString exp2Str(const Value& value, const QString& typeLetter) {
    const QString type = typeLetter.trimmed().toUpper();
    // The fraction is cut off, not rounded: 12,9 gives "12".
    if (type == "I")
        return value.number().truncated().toString();
    // Null counts as bare only when no letter is given; with "C" or "D" the quotes are written
    // whatever the value is.
    const bool isBare = type.isEmpty() ? value.isNumeric() || value.isNull() || value.is(Value::Type::Logical)
                                       : QString("NYL").contains(type);
    return isBare ? convToChar(value) : u'"' + convToChar(value).trimmed() + u'"';
}

} // namespace vestar
