#pragma once

#include "platform/values/decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <variant>

namespace vestar {

class Record;

/// One datum of a row, a record or an expression. An empty date is an invalid QDate, and is not null.
class Value {
public:
    enum class Type { Null, Text, Number, Integer, Logical, Date, DateTime, Bytes, Record, List };

    Value();
    Value(QString text);
    Value(const char* utf8);
    Value(Decimal number);
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T whole) : Value(Whole{static_cast<qint64>(whole)}) {}
    Value(std::same_as<bool> auto logical) : Value(Truth{logical}) {}
    Value(std::floating_point auto) = delete;
    Value(QDate date);
    Value(QDateTime moment);
    Value(QByteArray bytes);
    Value(Record record);
    Value(QList<Value> list);
    Value(const QList<Record>& records);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool is(Type wanted) const { return type() == wanted; }
    bool isNull() const { return is(Type::Null); }
    bool isText() const { return is(Type::Text); }
    bool isNumeric() const { return is(Type::Number) || is(Type::Integer); }

    // Null reads as the empty value of each type. Numbers and integers convert to each other, as do dates and
    // date-times; any other mismatch throws Error. To turn a value into text or back, see format.h.
    QString text() const;
    Decimal number() const;
    qint64 integer() const;
    bool logical() const;
    QDate date() const;
    QDateTime dateTime() const;
    QByteArray bytes() const;
    const Record& record() const;
    const QList<Value>& list() const;
    QList<Record> records() const;

    template <class T>
    T as() const;

    /// Exact: 1 equals 1.00, null equals null, texts compare letter by letter, other types never match.
    friend bool operator==(const Value& a, const Value& b);

private:
    struct Whole {
        qint64 value;
    };
    struct Truth {
        bool value;
    };
    explicit Value(Whole whole);
    explicit Value(Truth truth);

    std::variant<std::monostate, QString, Decimal, qint64, bool, QDate, QDateTime, QByteArray,
                 std::shared_ptr<const Record>, std::shared_ptr<const QList<Value>>>
        m_data;
};

// clang-format off
template <> inline QString Value::as() const { return text(); }
template <> inline Decimal Value::as() const { return number(); }
template <> inline qint64 Value::as() const { return integer(); }
template <> inline bool Value::as() const { return logical(); }
template <> inline QDate Value::as() const { return date(); }
template <> inline QDateTime Value::as() const { return dateTime(); }
template <> inline QByteArray Value::as() const { return bytes(); }
// clang-format on

/// The one definition of "empty": blank text, 0, false, no date, no bytes, no members. Null is not empty.
bool isEmpty(const Value& value);
/// The empty value of a type: "", 0, false, no date and so on. That of Null is null.
Value emptyValue(Value::Type type);

/// Orders values of one kind, null and empty dates first, texts by compareText(). Throws for unlike kinds.
std::weak_ordering compare(const Value& a, const Value& b);

/// Equal values have equal hashes, so a Value can key a QHash.
size_t qHash(const Value& value, size_t seed = 0);

} // namespace vestar

Q_DECLARE_TYPEINFO(vestar::Value, Q_RELOCATABLE_TYPE);
