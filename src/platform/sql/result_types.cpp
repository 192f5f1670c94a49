/*
 * Settles the names and types of a query's result and converts its values to match. settleTypes()
 * makes the names distinct, then gives a column the shape of the expected column of that name; one
 * without, whose width is negative, gets a type inferred from its values. The conversion comes
 * last, and a value that does not fit its column's type ends it with an error. unknownColumn()
 * sets the negative width that asks for inference, and declaredShape() takes a shape from the
 * schema.
 */
#include "platform/sql/result_types.h"

#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QRegularExpression>

namespace vestar {
namespace {

// Both are below zero, which is how settleTypes() knows that a type must be inferred. The second
// also says that the type beside it is a guess, which inferred() tries first.
constexpr int unknownWidth = -1;
constexpr int likelyWidth = -2;

std::optional<Decimal> numberFrom(const Value& raw) {
    if (raw.isNumeric())
        return raw.number();
    if (raw.is(Value::Type::Logical))
        return Decimal(int(raw.logical()));
    return raw.isText() ? Decimal::parse(raw.text()) : std::nullopt;
}

std::optional<Value> momentFrom(const Value& raw, ColumnType type) {
    // Text is read by position: "2024-03-05 14:30:15.250" gives its first ten characters as the
    // date and 14:30:15 as the time, without the fraction. A date alone means midnight. An empty
    // text gives a null date, while nullopt means that the value is no moment.
    QDate date;
    QTime time(0, 0);
    if (raw.isText()) {
        const QString text = raw.text();
        date = QDate::fromString(QStringView(text).left(10), Qt::ISODate);
        if (text.size() > 10)
            time = QTime::fromString(QStringView(text).mid(11, 8), Qt::ISODate);
        if (!text.isEmpty() && !(date.isValid() && time.isValid()))
            return std::nullopt;
    } else if (raw.is(Value::Type::Date)) {
        date = raw.date();
    } else if (raw.is(Value::Type::DateTime)) {
        date = raw.date();
        // Cut to whole seconds, as text is: 52215678 ms becomes 52215000.
        time = QTime::fromMSecsSinceStartOfDay(raw.dateTime().time().msecsSinceStartOfDay() / 1000 * 1000);
    } else {
        return std::nullopt;
    }
    if (date == storedEmptyDate())
        date = {};
    if (type == ColumnType::Date)
        return date;
    return date.isValid() ? QDateTime(date, time) : QDateTime();
}

// Nullopt means that the value cannot take this type. A null fits every type and stays null. Text
// loses its trailing blanks, while a memo keeps them.
std::optional<Value> converted(const Value& raw, ColumnType type) {
    if (raw.isNull())
        return raw;
    switch (type) {
    case ColumnType::Text: return trimmedRight(raw.isText() ? raw.text() : toNeutral(raw));
    case ColumnType::Memo: return raw.isText() ? raw.text() : toNeutral(raw);
    case ColumnType::Blob: return raw.is(Value::Type::Bytes) ? raw.bytes() : toNeutral(raw).toUtf8();
    case ColumnType::Date:
    case ColumnType::DateTime: return momentFrom(raw, type);
    case ColumnType::Number:
    case ColumnType::Integer:
    case ColumnType::Logical: break;
    }
    if (type == ColumnType::Integer && raw.is(Value::Type::Integer))
        return raw;
    const std::optional<Decimal> number = numberFrom(raw);
    // 12.5 is refused for an integer column, not cut to 12.
    if (!number || (type == ColumnType::Integer && !number->isWhole()))
        return std::nullopt;
    if (type == ColumnType::Logical)
        return !number->isZero();
    return type == ColumnType::Integer ? Value(number->toInteger()) : Value(*number);
}

// Nulls pass every test, so a column without other values takes its likely type, or else Text.
// Without a likely type, integers beside the text "2.5" make a Number column and integers beside
// "abc" a Text one; texts alone stay Text even if they read as numbers.
ColumnSpec inferred(const QueryResult& result, size_t index) {
    const auto all = [&](auto test) {
        return std::ranges::all_of(result.rows, [&](auto& row) { return row[index].isNull() || test(row[index]); });
    };
    const auto allFit = [&](ColumnType type) {
        return all([&](const Value& value) { return converted(value, type).has_value(); });
    };
    const auto noneIs = [&](Value::Type type) { return all([&](const Value& value) { return !value.is(type); }); };

    const ColumnSpec& column = result.columns[index];
    ColumnType type = ColumnType::Text;
    if (column.width == likelyWidth && allFit(column.type))
        type = column.type;
    else if (!noneIs(Value::Type::Bytes))
        type = ColumnType::Blob;
    else if (!noneIs(Value::Type::Integer) && noneIs(Value::Type::Number) && noneIs(Value::Type::Text))
        type = ColumnType::Integer;
    else if (!all([](const Value& value) { return !value.isNumeric(); }) && allFit(ColumnType::Number))
        type = ColumnType::Number;
    return {column.name, type, 0, type == ColumnType::Number ? -1 : 0};
}

// An unnamed "COUNT(*)" is called "count", and a second "naziv" is "naziv_2".
void nameColumns(std::vector<ColumnSpec>& columns) {
    static const QRegularExpression leadingWord(R"(^[\p{L}_][\p{L}\d_]*)");
    QSet<QString> taken;
    for (ColumnSpec& column : columns) {
        QString stem = leadingWord.match(column.name).captured().toLower();
        if (stem.isEmpty())
            stem = "exp";
        column.name = stem;
        // A third "naziv" finds "naziv_2" taken and becomes "naziv_3".
        for (int n = 2; taken.contains(column.name); ++n)
            column.name = QString("%1_%2").arg(stem).arg(n);
        taken.insert(column.name);
    }
}

} // namespace

ColumnSpec declaredShape(const Schema& schema, const QString& table, const QString& column, ColumnSpec asRead) {
    const Table* declaring = table.isEmpty() ? nullptr : schema.find(table);
    const DeclaredColumn* declared = declaring ? declaring->findColumn(column) : nullptr;
    if (declared && declared->valueType() == asRead.valueType())
        return {std::move(asRead.name), declared->type, declared->width, declared->decimals};
    return asRead;
}

ColumnSpec unknownColumn(const QString& name, std::optional<ColumnType> likely) {
    return {name, likely.value_or(ColumnType::Text), likely ? likelyWidth : unknownWidth};
}

void settleTypes(QueryResult& result, const std::vector<ColumnSpec>& expected) {
    nameColumns(result.columns);
    QHash<QString, const ColumnSpec*> wanted;
    // Each insert replaces an earlier one of the same name, so going backwards lets the first
    // expected column win.
    for (const ColumnSpec& column : expected | std::views::reverse)
        wanted.insert(column.name.toLower(), &column);

    // Every type is settled before any value is converted, as a column's type is inferred from its values as read.
    for (size_t index = 0; index < result.columns.size(); ++index) {
        ColumnSpec& column = result.columns[index];
        // Names are distinct by now, so an expected "naziv" shapes the first of two such columns,
        // while the second is looked up as "naziv_2".
        if (const ColumnSpec* shape = wanted.value(column.name))
            column = {column.name, shape->type, shape->width, shape->decimals};
        else if (column.width < 0)
            column = inferred(result, index);
    }
    // Row by row, so that a large result is gone through once in the order in which it lies in memory.
    for (QList<Value>& row : result.rows) {
        for (size_t index = 0; index < result.columns.size(); ++index) {
            const ColumnSpec& column = result.columns[index];
            std::optional<Value> value = converted(row[index], column.type);
            // The values before this one are already converted when this throws, so the result
            // must not be used afterwards.
            if (!value)
                throw Error(QString("Polje %1 u bazi podataka sadrži neispravnu vrijednost \"%2\".")
                                .arg(column.name, toNeutral(row[index])),
                            Error::database);
            row[index] = std::move(*value);
        }
    }
}

} // namespace vestar
