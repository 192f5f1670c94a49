#include "platform/values/format.h"

#include "platform/environment/clock.h"

#include <QRegularExpression>

namespace vestar {
namespace {

using Type = Value::Type;

template <class T>
std::optional<Value> asValue(const std::optional<T>& read) {
    return read ? std::optional<Value>(*read) : std::nullopt;
}

std::optional<Value> asInteger(const std::optional<Decimal>& read) {
    if (!read || !read->isWhole() || read->abs() > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return Value(read->toInteger());
}

std::optional<Value> asLogical(QStringView text, const QStringList& yes, const QStringList& no) {
    if (yes.contains(text, Qt::CaseInsensitive))
        return Value(true);
    if (no.contains(text, Qt::CaseInsensitive))
        return Value(false);
    return std::nullopt;
}

/// Two digits name the year that lies at most 30 years ahead.
int fullYear(QStringView digits) {
    const int thisYear = today().year();
    if (digits.size() != 2)
        return digits.isEmpty() ? thisYear : digits.toInt();
    const int year = thisYear / 100 * 100 + digits.toInt();
    return year > thisYear + 30 ? year - 100 : year;
}

std::optional<QDateTime> neutralDateTime(QStringView text) {
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    return moment.timeSpec() == Qt::LocalTime ? moment : moment.toLocalTime();
}

std::optional<QDate> neutralDate(QStringView text) {
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid() || (text.size() > 10 && !QStringView(u"T Z+-").contains(text[10])))
        return std::nullopt;
    return date;
}

} // namespace

QString displayNumber(Decimal number, int places, Grouping grouping) {
    QString text = (places < 0 ? number.toString() : number.toString(places)).replace('.', ',');
    if (grouping == Grouping::Thousands) {
        const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
        for (qsizetype at = (text.contains(',') ? text.indexOf(',') : text.size()) - 3; at > firstDigit; at -= 3)
            text.insert(at, '.');
    }
    return text;
}

QString displayDate(QDate date) {
    return date.isValid() ? QString::asprintf("%02d.%02d.%04d", date.day(), date.month(), date.year()) : QString();
}

QString displayDateTime(const QDateTime& moment) {
    return moment.isValid() ? displayDate(moment.date()) + ' ' + moment.time().toString(Qt::ISODate) : QString();
}

QString displayMoment(const QDateTime& moment) {
    return moment.toString("dd.MM.yyyy. 'u' HH:mm");
}

QString listedUnder(const QString& heading, const QStringList& lines) {
    constexpr qsizetype shown = 10;
    QString listed = heading + '\n' + lines.mid(0, shown).join('\n');
    if (lines.size() > shown)
        listed += QString("\n... i još %1").arg(lines.size() - shown);
    return listed;
}

QString display(const Value& value, int places) {
    switch (value.type()) {
    case Type::Null: return "---";
    case Type::Text: return value.text();
    case Type::Number: return displayNumber(value.number(), places);
    case Type::Integer: return QString::number(value.integer());
    case Type::Logical: return value.logical() ? "Da" : "Ne";
    case Type::Date: return displayDate(value.date());
    case Type::DateTime: return displayDateTime(value.dateTime());
    default: return {};
    }
}

std::optional<Decimal> readNumber(QStringView typed) {
    static const QRegularExpression grouped(R"(^[+-]?[1-9]\d{0,2}(\.\d{3})+(,\d*)?$)");
    static const QRegularExpression plain(R"(^[+-]?\d*[.,]?\d*$)");

    QString text = typed.trimmed().toString();
    if (text.isEmpty())
        return Decimal();
    if (grouped.match(text).hasMatch())
        text.remove('.');
    else if (!plain.match(text).hasMatch())
        return std::nullopt;
    return Decimal::parse(text.replace(',', '.'));
}

std::optional<Decimal> readFileNumber(QStringView text, NumberMarks marks) {
    text = text.trimmed();
    if (text.isEmpty())
        return Decimal();
    QString plain;
    qsizetype at = 0;
    if (text[0] == u'-' || text[0] == u'+')
        plain += text[at++];
    // Whole digits, grouped by three when the file groups them.
    qsizetype sinceMark = -1;
    qsizetype digits = 0;
    for (; at < text.size() && text[at] != marks.decimal; ++at) {
        const QChar c = text[at];
        if (c.isDigit() && c.unicode() < 0x80) {
            plain += c;
            ++digits;
            sinceMark += sinceMark >= 0;
        } else if (!marks.thousands.isNull() && c == marks.thousands && digits > 0 &&
                   (sinceMark < 0 ? digits <= 3 : sinceMark == 3)) {
            sinceMark = 0;
        } else {
            return std::nullopt;
        }
    }
    if (sinceMark >= 0 && sinceMark != 3)
        return std::nullopt;
    if (at < text.size()) {
        plain += u'.';
        for (++at; at < text.size(); ++at) {
            if (!text[at].isDigit() || text[at].unicode() >= 0x80)
                return std::nullopt;
            plain += text[at];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return Decimal::parse(plain);
}

std::optional<QDate> readDate(QStringView typed) {
    static const QRegularExpression separated(R"(^(\d\d?)[./-] ?(\d\d?)(?:[./-] ?(\d{4}|\d\d))?\.?$)");
    static const QRegularExpression runTogether(R"(^(\d\d)(\d\d)(\d{4}|\d\d)?$)");

    const QString text = typed.trimmed().toString();
    if (text.isEmpty())
        return QDate();
    QRegularExpressionMatch match = separated.match(text);
    if (!match.hasMatch())
        match = runTogether.match(text);
    const QDate date(fullYear(match.captured(3)), match.captured(2).toInt(), match.captured(1).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDateTime> readDateTime(QStringView typed) {
    static const QRegularExpression withTime(R"(^(.+?)\s+(\d\d?):(\d\d)(?::(\d\d))?$)");

    const QString text = typed.trimmed().toString();
    const QRegularExpressionMatch match = withTime.match(text);
    const std::optional<QDate> date = readDate(match.hasMatch() ? match.captured(1) : text);
    const QTime time(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    if (!date || !time.isValid())
        return std::nullopt;
    if (!date->isValid())
        return QDateTime();
    // An hour that the change to summer time skips is no time at all.
    const QDateTime moment(*date, time);
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

std::optional<Value> readValue(QStringView typed, Type type) {
    switch (type) {
    case Type::Number: return asValue(readNumber(typed));
    case Type::Integer: return asInteger(readNumber(typed));
    case Type::Date: return asValue(readDate(typed));
    case Type::DateTime: return asValue(readDateTime(typed));
    case Type::Logical: return asLogical(typed.trimmed(), {"da", "d", "t", "1"}, {"ne", "n", "f", "0", ""});
    default: return Value(typed.toString());
    }
}

QString toNeutral(const Value& value) {
    switch (value.type()) {
    case Type::Number: return value.number().toString();
    case Type::Integer: return QString::number(value.integer());
    case Type::Logical: return value.logical() ? "true" : "false";
    case Type::Date: return value.date().toString(Qt::ISODate);
    case Type::DateTime: return value.dateTime().toString(Qt::ISODate);
    case Type::Bytes: return QString::fromLatin1(value.bytes().toBase64());
    default: return value.text();
    }
}

std::optional<Value> fromNeutral(QStringView text, Type type) {
    if (type == Type::Text)
        return Value(text.toString());
    text = text.trimmed();
    if (text.isEmpty())
        return emptyValue(type);

    switch (type) {
    case Type::Number: return asValue(Decimal::parse(text));
    case Type::Integer: return asInteger(Decimal::parse(text));
    case Type::Logical: return asLogical(text, {"true", "1"}, {"false", "0"});
    case Type::Date: return asValue(neutralDate(text));
    case Type::DateTime: return asValue(neutralDateTime(text));
    case Type::Bytes: {
        const QByteArray encoded = text.toLatin1().simplified().replace(' ', "");
        const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? std::optional<Value>(*decoded) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

} // namespace vestar
