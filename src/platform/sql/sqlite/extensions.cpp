/*
 * Gives an SQLite connection two collations and its own versions of common functions, so that
 * decimals stored as text are sorted, summed and rounded as decimals. addExtensions() registers
 * them. The functions read arguments with readValue(), work in Decimal and reply through answer(),
 * which sends a real where that keeps the number and text where it does not. They run inside
 * guarded(), which turns an exception into an SQL error.
 */
#include "platform/sql/sqlite/extensions.h"

#include "platform/diagnostics/error.h"
#include "platform/sql/sqlite/sqlite_library.h"
#include "platform/values/text.h"

namespace vestar::sqlite {
namespace {

// A double keeps any decimal number of up to 15 significant digits, so text of that length
// survives the way there and back.
constexpr int realDigits = 15;

int sign(std::weak_ordering order) {
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

/// Keys and codes differ first in a digit or a letter of the English alphabet, whose bytes are in the alphabet's order
/// but where a small letter meets a capital or a mark between them.
bool sortByTheirBytes(char a, char b) {
    // A small letter against a capital, and any byte outside ASCII, give false here and are left
    // to the full comparison.
    const auto isSmall = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto isMarkOrCapital = [](char c) { return c >= ' ' && c <= 'Z'; };
    const auto isMarkOrDigit = [](char c) { return c >= ' ' && c <= '@'; };
    return (isMarkOrCapital(a) && isMarkOrCapital(b)) || (isSmall(a) && (isSmall(b) || isMarkOrDigit(b))) ||
           (isSmall(b) && isMarkOrDigit(a));
}

int croatianOrder(void*, int sizeA, const void* dataA, int sizeB, const void* dataB) {
    const QByteArrayView a(static_cast<const char*>(dataA), sizeA), b(static_cast<const char*>(dataB), sizeB);
    // "A12" and "A2" differ first at '1' and '2', so their bytes decide without any conversion to
    // QString. This shortcut must agree with compareText(): SQLite needs one consistent order, and
    // an index built with another would miss rows.
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    if (inA == a.end() && inB == b.end())
        return 0;
    if (inA != a.end() && inB != b.end() && sortByTheirBytes(*inA, *inB))
        return *inA - *inB;
    const int order = sign(compareText(QString::fromUtf8(a), QString::fromUtf8(b)));
    // Texts that compareText() holds equal are still told apart by their bytes, so only identical
    // texts are equal in this collation.
    return order != 0 ? order : a.compare(b);
}

int decimalOrder(void*, int sizeA, const void* dataA, int sizeB, const void* dataB) {
    const QByteArrayView a(static_cast<const char*>(dataA), sizeA), b(static_cast<const char*>(dataB), sizeB);
    const auto x = Decimal::parse(QString::fromLatin1(a)), y = Decimal::parse(QString::fromLatin1(b));
    // "2.5" sorts before "10", as numbers do. A text that is no number comes before all numbers,
    // because an empty optional is the smaller one; two such texts go by their bytes.
    return x || y ? sign(x <=> y) : a.compare(b);
}

Decimal numberOf(const Value& value) {
    if (value.isNumeric())
        return value.number();
    if (const auto number = value.isText() ? Decimal::parse(value.text()) : std::nullopt)
        return *number;
    // Callers leave out nulls beforehand. The message reaches the statement as its error, through
    // guarded().
    throw Error("vrijednost nije broj");
}

void answer(sqlite3_context* context, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the bytes are gone when
    // this returns.
    sqliteFunctions().sqlite3_result_text(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void answer(sqlite3_context* context, Decimal number) {
    // 0.1 goes out as a real, but 1234567890123456.78 has too many digits for one and goes out as
    // text.
    if (const auto real = asExactReal(number))
        sqliteFunctions().sqlite3_result_double(context, *real);
    else
        answer(context, number.toString());
}

// No exception may cross SQLite's C frames.
template <auto function, class... Arguments>
void guarded(sqlite3_context* context, Arguments... arguments) {
    try {
        function(context, arguments...);
    } catch (const std::exception& error) {
        sqliteFunctions().sqlite3_result_error(context, error.what(), -1);
    }
}

/// Lives in the zeroed memory that SQLite gives an aggregate.
struct Total {
    qint64 count;
    bool fractional;
    Decimal sum;
};

template <int direction>
void accumulate(sqlite3_context* context, int, sqlite3_value** arguments) {
    // SQLite returns the same memory for each row of a group, and null when it has none to give.
    auto* total = static_cast<Total*>(sqliteFunctions().sqlite3_aggregate_context(context, sizeof(Total)));
    const Value value = readValue(arguments[0]);
    if (!total || value.isNull())
        return;
    // No constructor has run on the zeroed memory, so the sum is not read until a first value is
    // counted. With direction -1 a row leaves a window frame: a frame of two over 1.10, 2.20 and
    // 3.30 goes from 3.30 to 5.50 by adding 3.30 and taking away 1.10.
    total->sum = (total->count > 0 ? total->sum : Decimal()) + numberOf(value) * direction;
    total->count += direction;
    total->fractional |= !value.is(Value::Type::Integer);
}

template <bool average>
void answerTotal(sqlite3_context* context) {
    // Size 0 allocates nothing, so the pointer is null when no row came. That, or nulls alone,
    // answers NULL. For a window this runs after each frame as well as at the end, so it must
    // leave the total unchanged.
    const auto* total = static_cast<Total*>(sqliteFunctions().sqlite3_aggregate_context(context, 0));
    if (!total || total->count == 0)
        sqliteFunctions().sqlite3_result_null(context);
    else if (average)
        sqliteFunctions().sqlite3_result_double(context, (total->sum / total->count).toDouble());
    else if (total->fractional)
        answer(context, total->sum);
    else
        sqliteFunctions().sqlite3_result_int64(context, total->sum.toInteger());
}

void roundHalfAway(sqlite3_context* context, int count, sqlite3_value** arguments) {
    const Value value = readValue(arguments[0]);
    // A function that sets no result answers NULL, so a null argument gives null.
    if (!value.isNull())
        answer(context, numberOf(value).rounded(count > 1 ? sqliteFunctions().sqlite3_value_int(arguments[1]) : 0));
}

void decimalValue(sqlite3_context* context, int, sqlite3_value** arguments) {
    const Value value = readValue(arguments[0]);
    if (!value.isNull())
        answer(context, numberOf(value));
}

// Beside a number, as in COALESCE(iznos, 0), a text is a stored decimal.
void coalesce(sqlite3_context* context, int count, sqlite3_value** arguments) {
    const std::span all(arguments, size_t(count));
    const auto chosen =
        std::ranges::find_if(all, [](auto* v) { return sqliteFunctions().sqlite3_value_type(v) != SQLITE_NULL; });
    // With nulls alone no result is set, which SQLite takes as NULL.
    if (chosen == all.end())
        return;
    const auto isNumber = [](auto* v) {
        return sqliteFunctions().sqlite3_value_type(v) == SQLITE_INTEGER ||
               sqliteFunctions().sqlite3_value_type(v) == SQLITE_FLOAT;
    };
    // COALESCE('12.5', 0) answers the number 12.5, even though the 0 is not the value chosen.
    // COALESCE('12.5', '') has no number beside it and stays text, as does a text that cannot be
    // parsed.
    if (sqliteFunctions().sqlite3_value_type(*chosen) == SQLITE_TEXT && std::ranges::any_of(all, isNumber)) {
        if (const auto number = Decimal::parse(readValue(*chosen).text()))
            return answer(context, *number);
    }
    sqliteFunctions().sqlite3_result_value(context, *chosen);
}

template <bool upper>
void changeCase(sqlite3_context* context, int, sqlite3_value** arguments) {
    const Value value = readValue(arguments[0]);
    // QString changes letters such as "č" too, which SQLite's built-in functions leave alone by
    // default. Anything but text is passed on with its type.
    if (value.isText())
        answer(context, upper ? value.text().toUpper() : value.text().toLower());
    else
        sqliteFunctions().sqlite3_result_value(context, arguments[0]);
}

// Deterministic promises the same answer for the same arguments, which SQLite requires of a
// function used in an index. A function registered with these flags must depend on nothing else.
constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;

template <auto function>
void addFunction(sqlite3* connection, const char* name, int arguments) {
    sqliteFunctions().sqlite3_create_function(connection, name, arguments, pure, nullptr, guarded<function>, nullptr,
                                              nullptr);
}

template <bool average>
void addTotal(sqlite3* connection, const char* name) {
    // The callbacks go in the order step, final, value, inverse. The last two let the total serve
    // as a window function.
    sqliteFunctions().sqlite3_create_window_function(connection, name, 1, pure, nullptr, guarded<accumulate<1>>,
                                                     guarded<answerTotal<average>>, guarded<answerTotal<average>>,
                                                     guarded<accumulate<-1>>, nullptr);
}

} // namespace

// SQLite keeps these for the one connection, so each connection needs this call before a statement
// that uses them. Names such as "sum" and "round" replace the built-in functions with the same
// number of arguments.
void addExtensions(sqlite3* connection) {
    sqliteFunctions().sqlite3_create_collation(connection, "croatian", SQLITE_UTF8, nullptr, croatianOrder);
    sqliteFunctions().sqlite3_create_collation(connection, "decimal", SQLITE_UTF8, nullptr, decimalOrder);
    addTotal<false>(connection, "sum");
    addTotal<true>(connection, "avg");
    addFunction<roundHalfAway>(connection, "round", 1);
    addFunction<roundHalfAway>(connection, "round", 2);
    addFunction<decimalValue>(connection, "decimal_value", 1);
    addFunction<coalesce>(connection, "coalesce", -1);
    addFunction<changeCase<true>>(connection, "upper", 1);
    addFunction<changeCase<false>>(connection, "lower", 1);
}

Value readValue(sqlite3_value* value) {
    switch (sqliteFunctions().sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return sqliteFunctions().sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        // Fifteen digits drop the noise of binary arithmetic: 0.1 + 0.2 is held as
        // 0.30000000000000004 and read as 0.3. What Decimal cannot parse, such as infinity,
        // throws.
        if (const auto number =
                Decimal::parse(QString::number(sqliteFunctions().sqlite3_value_double(value), 'g', realDigits)))
            return *number;
        throw Error("Izračunati broj je prevelik.", Error::database);
    case SQLITE_TEXT: {
        // The text is fetched before its length, because fetching it may convert the value and
        // change the number of bytes.
        const auto* text = reinterpret_cast<const char*>(sqliteFunctions().sqlite3_value_text(value));
        return QString::fromUtf8(text, sqliteFunctions().sqlite3_value_bytes(value));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqliteFunctions().sqlite3_value_blob(value));
        return QByteArray(bytes, sqliteFunctions().sqlite3_value_bytes(value));
    }
    default: return {};
    }
}

std::optional<double> asExactReal(Decimal number) {
    static const Decimal tooManyDigits = 1e15_d;
    // Whole numbers of up to 15 digits fit a double exactly, so they skip the check through text.
    if (number.isWhole() && number.abs() < tooManyDigits)
        return double(number.toInteger());
    const double real = number.toDouble();
    // The real counts as exact if its 15 digits read back as the same decimal.
    return Decimal::parse(QString::number(real, 'g', realDigits)) == number ? std::optional(real) : std::nullopt;
}

} // namespace vestar::sqlite
