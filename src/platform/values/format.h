#pragma once

#include "platform/values/value.h"

namespace vestar {

// What operators read and type: "1.234,50", "31.12.2026", "31.12.2026 14:05:00".

enum class Grouping { None, Thousands };

/// With `places` decimals, or with as many as the number has when `places` is negative.
QString displayNumber(Decimal number, int places = -1, Grouping grouping = Grouping::Thousands);
QString displayDate(QDate date);
QString displayDateTime(const QDateTime& moment);
/// As a notice or a question tells when something happened: "31.12.2026. u 14:05".
QString displayMoment(const QDateTime& moment);
/// Any plain value. Null is "---", logicals are "Da" and "Ne", integers are not grouped.
QString display(const Value& value, int places = -1);
/// A heading above its lines, of many only the first ten and how many more, so that the message fits the screen.
QString listedUnder(const QString& heading, const QStringList& lines);

// Each reader gives the empty value for a blank text and nothing for a text that it cannot read.

/// "1.234,5" and "1234,5". Without a comma, points that do not stand between thousands ("12.5") are a decimal sign.
std::optional<Decimal> readNumber(QStringView typed);
/// "31.12.2026", "1.2.26.", "31-12-2026", "311226", "31122026"; "31.12" means this year.
std::optional<QDate> readDate(QStringView typed);
/// A date with an optional "14:05" or "14:05:30".
std::optional<QDateTime> readDateTime(QStringView typed);
std::optional<Value> readValue(QStringView typed, Value::Type type);

// Numbers in files from outside, each in its format's own marks.

/// How a file writes its numbers: the decimal mark, and the mark between groups of thousands, if it has one.
struct NumberMarks {
    QChar decimal;
    QChar thousands;
};
/// "1,234.5"
inline constexpr NumberMarks decimalPoint{u'.', u','};
/// "1.234,5"
inline constexpr NumberMarks decimalComma{u',', u'.'};

/// A number as a file writes it, read whole: a sign, digits with the thousands mark between each three of them, and
/// the decimal mark with further digits; blanks around it are passed over, and a blank text is 0. Nothing for any
/// other text: letters or a second number after it, an exponent, a mark out of place.
std::optional<Decimal> readFileNumber(QStringView text, NumberMarks marks);

// What files and other programs get, in the forms of XML Schema: "1234.5", "2026-12-31", "2026-12-31T14:05:00",
// "true", base 64. Null and empty dates are "".

QString toNeutral(const Value& value);
std::optional<Value> fromNeutral(QStringView text, Value::Type type);

} // namespace vestar
