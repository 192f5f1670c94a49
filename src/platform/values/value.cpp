/*
 * Holds one datum in a variant and reads, compares, orders and hashes it by its type. The
 * accessors carry the conversion rules: a value of the wanted type is returned, a related type is
 * converted, and the rest goes to emptyIfNull(), which gives an empty value for null and throws
 * otherwise. Equality, ordering and hashing build on those accessors. The variant's alternatives
 * stand in the order of Value::Type, because type() is a cast of the variant's index.
 */
#include "platform/values/value.h"

#include "platform/diagnostics/error.h"
#include "platform/values/record.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vestar {
namespace {

using Type = Value::Type;

const char* typeName(Type type) {
    // Indexed by the enum's number, so the names must keep the order of Value::Type.
    constexpr const char* names[] = {"null",  "tekst",           "broj",    "cijeli broj", "logička vrijednost",
                                     "datum", "datum i vrijeme", "bajtovi", "zapis",       "popis"};
    return names[int(type)];
}

[[noreturn]] void mismatch(Type wanted, Type found) {
    throw Error(
        QString("Pogrešna vrsta podatka: očekuje se %1, a zadano je %2.").arg(typeName(wanted), typeName(found)));
}

/// What an accessor gives for a value of another type.
template <class T>
const T& emptyIfNull(const Value& value, Type wanted) {
    // Static, so that record() and list() can return a reference to it that outlives the call.
    static const T empty{};
    if (!value.isNull())
        mismatch(wanted, value.type());
    return empty;
}

bool isBlank(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

bool isMoment(const Value& value) {
    return value.is(Type::Date) || value.is(Type::DateTime);
}

std::weak_ordering order(const auto& a, const auto& b) {
    return a < b ? std::weak_ordering::less : b < a ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

/// By the wall clock, with an empty one first and a date standing for its midnight.
std::pair<qint64, int> momentKey(const Value& value) {
    // An invalid date has the lowest Julian day number there is, which puts it first. A date and a
    // date-time on the same day differ only in the second part: 0 against 28,800,000 for 08:00.
    const QDate date = value.date();
    const bool hasTime = date.isValid() && value.is(Type::DateTime);
    return {date.toJulianDay(), hasTime ? value.dateTime().time().msecsSinceStartOfDay() : 0};
}

} // namespace

Value::Value() = default;
Value::Value(QString text) : m_data(std::move(text)) {}
Value::Value(const char* utf8) : m_data(QString::fromUtf8(utf8)) {}
Value::Value(Decimal number) : m_data(number) {}
// Whole and Truth carry the value past overload resolution, and naming the alternative leaves the
// variant no choice to make between a qint64 and a bool.
Value::Value(Whole whole) : m_data(std::in_place_type<qint64>, whole.value) {}
Value::Value(Truth truth) : m_data(std::in_place_type<bool>, truth.value) {}
Value::Value(QDate date) : m_data(date) {}
Value::Value(QDateTime moment) : m_data(std::move(moment)) {}
Value::Value(QByteArray bytes) : m_data(std::in_place_type<QByteArray>, std::move(bytes)) {}
// Record is only declared where Value is defined, so it is held through a pointer. It is const
// because copies of the value share it.
Value::Value(Record record) : m_data(std::make_shared<const Record>(std::move(record))) {}
Value::Value(QList<Value> list) : m_data(std::make_shared<const QList<Value>>(std::move(list))) {}
Value::Value(const QList<Record>& records) : Value(QList<Value>(records.begin(), records.end())) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

QString Value::text() const {
    return isText() ? std::get<QString>(m_data) : emptyIfNull<QString>(*this, Type::Text);
}

Decimal Value::number() const {
    // Accepted before the general case, since an integer is a number too and must not end in a
    // mismatch.
    if (is(Type::Integer))
        return std::get<qint64>(m_data);
    return is(Type::Number) ? std::get<Decimal>(m_data) : emptyIfNull<Decimal>(*this, Type::Number);
}

qint64 Value::integer() const {
    if (is(Type::Number))
        return std::get<Decimal>(m_data).toInteger();
    return is(Type::Integer) ? std::get<qint64>(m_data) : emptyIfNull<qint64>(*this, Type::Integer);
}

bool Value::logical() const {
    return is(Type::Logical) ? std::get<bool>(m_data) : emptyIfNull<bool>(*this, Type::Logical);
}

QDate Value::date() const {
    if (is(Type::DateTime))
        return std::get<QDateTime>(m_data).date();
    return is(Type::Date) ? std::get<QDate>(m_data) : emptyIfNull<QDate>(*this, Type::Date);
}

QDateTime Value::dateTime() const {
    // The first moment of the day in local time; an empty date gives an invalid date-time.
    if (is(Type::Date))
        return date().startOfDay();
    return is(Type::DateTime) ? std::get<QDateTime>(m_data) : emptyIfNull<QDateTime>(*this, Type::DateTime);
}

QByteArray Value::bytes() const {
    return is(Type::Bytes) ? std::get<QByteArray>(m_data) : emptyIfNull<QByteArray>(*this, Type::Bytes);
}

const Record& Value::record() const {
    // Both branches refer to lasting objects, so no temporary is returned. The reference holds as
    // long as some value still shares the record.
    return is(Type::Record) ? *std::get<std::shared_ptr<const Record>>(m_data)
                            : emptyIfNull<Record>(*this, Type::Record);
}

const QList<Value>& Value::list() const {
    return is(Type::List) ? *std::get<std::shared_ptr<const QList<Value>>>(m_data)
                          : emptyIfNull<QList<Value>>(*this, Type::List);
}

// A null list gives no records, and a null element an empty one; an element of another type
// throws.
QList<Record> Value::records() const {
    QList<Record> records;
    records.reserve(list().size());
    for (const Value& element : list())
        records.append(element.record());
    return records;
}

bool operator==(const Value& a, const Value& b) {
    // Only numbers match across types. A date never equals a date-time, not even at midnight,
    // though compare() finds those two equivalent.
    if (a.type() != b.type())
        return a.isNumeric() && b.isNumeric() && a.number() == b.number();
    // Comparing the variants would compare the pointers of records and lists, so two equal records
    // built apart would differ. These two types are therefore compared by content.
    if (a.is(Type::Record))
        return a.record() == b.record();
    if (a.is(Type::List))
        return a.list() == b.list();
    return a.m_data == b.m_data;
}

bool isEmpty(const Value& value) {
    switch (value.type()) {
    case Type::Null: return false;
    case Type::Text: return isBlank(value.text());
    case Type::Number:
    case Type::Integer: return value.number().isZero();
    case Type::Logical: return !value.logical();
    case Type::Date:
    case Type::DateTime: return !value.date().isValid();
    case Type::Bytes: return value.bytes().isEmpty();
    case Type::Record: return value.record().isEmpty();
    case Type::List: return value.list().isEmpty();
    }
    // The cases cover the whole enum. A new type needs its own case here, or reaching this point
    // is undefined behaviour.
    Q_UNREACHABLE();
}

Value emptyValue(Type type) {
    switch (type) {
    case Type::Text: return QString();
    case Type::Number: return Decimal();
    // The literal 0 is an int and picks the integer constructor exactly, ahead of a conversion to
    // a null char pointer.
    case Type::Integer: return 0;
    case Type::Logical: return false;
    case Type::Date: return QDate();
    case Type::DateTime: return QDateTime();
    case Type::Bytes: return QByteArray();
    case Type::Record: return Record();
    case Type::List: return QList<Value>();
    case Type::Null: break;
    }
    return {};
}

std::weak_ordering compare(const Value& a, const Value& b) {
    // False sorts before true, so null comes before any other value, and two nulls are equivalent.
    if (a.isNull() || b.isNull())
        return !a.isNull() <=> !b.isNull();
    // Two integers are compared as they are, without a detour through Decimal.
    if (a.is(Type::Integer) && b.is(Type::Integer))
        return a.integer() <=> b.integer();
    // From here on only `a` is tested. When `b` is of an unlike kind, its accessor throws the
    // mismatch.
    if (a.isNumeric())
        return a.number() <=> b.number();
    if (isMoment(a))
        return momentKey(a) <=> momentKey(b);
    if (a.is(Type::Logical))
        return a.logical() <=> b.logical();
    if (a.is(Type::Bytes))
        return order(a.bytes(), b.bytes());
    // Records and lists end up here too, and text() throws for them, so they have no order even
    // among themselves.
    return compareText(a.text(), b.text());
}

size_t qHash(const Value& value, size_t seed) {
    switch (value.type()) {
    case Type::Text: return qHash(value.text(), seed);
    case Type::Number:
    // An Integer 5 equals a Number 5, so both must hash by the same route. This relies on equal
    // decimals giving the same text.
    case Type::Integer: return qHash(value.number().toString(), seed);
    case Type::Logical: return seed + value.logical();
    case Type::Date: return qHash(value.date(), seed);
    case Type::DateTime: return qHash(value.dateTime(), seed);
    case Type::Bytes: return qHash(value.bytes(), seed);
    case Type::List: return qHashRange(value.list().begin(), value.list().end(), seed);
    case Type::Record:
        // Equal records may hold their members in different orders, so the hash must not depend on
        // order. Names are left out, which can only cause collisions.
        return qHashRangeCommutative(value.record().values().begin(), value.record().values().end(), seed);
    case Type::Null: break;
    }
    return seed;
}

} // namespace vestar
