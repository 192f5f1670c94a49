/*
 * Holds the functions that any expression can call, in one table that is built at the first lookup
 * from four groups. An entry carries its limits on the number of arguments and a function pointer.
 * The bodies index their required arguments unchecked and rely on the Evaluator having compared
 * the count with those limits; optional ones are mostly read with value(), which gives a default
 * Value when they are missing. Comparisons go through the same apply() as the operators, so min,
 * between and inlist agree with what < and = say.
 */
#include "platform/expression/builtins.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/expression/syntax.h"
#include "platform/expression/value_text.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vestar::syntax {
namespace {

using Args = const Arguments&;
using Table = QHash<QString, Function>;

// Bounds whatever smallNumber turns into an int, so not only lengths but also positions, years and
// colour parts.
constexpr int maxLength = 1'000'000;

// The name must be in lower case, since the lookup compares it exactly. Adding a name twice would
// replace the first entry.
void add(Table& table, const char* name, int least, int most, Value (*call)(Args)) {
    table.insert(name, {least, most, call});
}

// The range is checked before narrowing, so the cast cannot overflow and sums such as start - 1
// stay within int. Some callers ignore the result and want only the check.
int smallNumber(const Value& value) {
    if (value.number().abs() > maxLength)
        throw Error("Broj je prevelik za tu funkciju");
    return int(value.number().toInteger());
}

/// A character's code in code page 1250.
int byteOf(const Value& value) {
    const int code = smallNumber(value);
    if (code < 0 || code > 255)
        throw Error("Kod znaka mora biti između 0 i 255");
    return code;
}

// Negative lengths become 0 because Qt reads them otherwise: QString::left(-1) returns the whole
// text, and mid() takes -1 as "to the end".
int lengthOf(const Value& value) {
    return std::max(0, smallNumber(value));
}

bool holds(Operator op, const Value& left, const Value& right) {
    return apply(op, left, right).logical();
}

/// The share of the filling that goes to the left is `leftHalves` / 2.
Value padded(Args a, int leftHalves) {
    const int width = lengthOf(a[1]);
    // A null pads as an empty text, so the result is all filling. A text longer than the width
    // keeps its beginning, whichever side is padded.
    const QString text = a[0].isNull() ? QString() : convToChar(a[0]).left(width);
    const QString given = a.value(2).text();
    const QChar fill = given.isEmpty() ? QChar(u' ') : given[0];
    // padc("abc", 6) lacks 3 characters, of which 3 * 1 / 2 = 1 goes to the left: the text is
    // first widened to 4, then to 6, giving one space before and two after. With two halves the
    // first step adds all 3; with none it adds nothing.
    return text.rightJustified(text.size() + (width - text.size()) * leftHalves / 2, fill).leftJustified(width, fill);
}

// Positions count from 1: substr("abcdef", 3, 2) becomes mid(2, 2) and gives "cd". Without a
// length the rest of the text is taken, and a start below 1 gives an empty text.
Value substring(Args a) {
    const int start = smallNumber(a[1]);
    return start < 1 ? QString() : a[0].text().mid(start - 1, a.size() > 2 ? lengthOf(a[2]) : -1);
}

Value replicate(Args a) {
    // Called only to refuse a result that is too long before it is allocated: 300 characters
    // repeated 5000 times would make 1,500,000.
    smallNumber(a[0].text().size() * lengthOf(a[1]));
    return a[0].text().repeated(lengthOf(a[1]));
}

Value replaceText(Args a) {
    QString text = a[0].text();
    // With an empty search text QString::replace would insert the replacement around every
    // character, so the text is returned unchanged.
    if (a[1].text().isEmpty())
        return text;
    // Limits the total length of what is put in: 400 places that each receive 3000 characters make
    // 1,200,000 and throw.
    smallNumber(text.count(a[1].text()) * a.value(2).text().size());
    return text.replace(a[1].text(), a.value(2).text());
}

// A character found in `from` becomes the one at the same index in `to`. Where `to` is shorter,
// mid() gives nothing and the character is dropped: chrtran("banana", "an", "o") turns each a into
// o and removes each n, giving "booo". If `from` repeats a character, its first place counts.
Value replaceCharacters(Args a) {
    const QString from = a[1].text();
    const QString to = a[2].text();
    QString result;
    for (const QChar character : a[0].text()) {
        const auto index = from.indexOf(character);
        result += index < 0 ? QString(character) : to.mid(index, 1);
    }
    return result;
}

Value word(Args a) {
    const QString separators = a.size() > 2 ? a[2].text() : " \t\r\n";
    QString text = a[0].text();
    // All separators become the null character, so that one split serves them all. Empty parts are
    // skipped, which makes a run of separators count as one, and value() gives an empty text for a
    // word number out of range.
    for (const QChar separator : separators)
        text.replace(separator, QChar());
    return text.split(QChar(), Qt::SkipEmptyParts).value(smallNumber(a[1]) - 1);
}

Value positionOf(Args a, bool fromRight) {
    const QString sought = a[0].text();
    const QString text = a[1].text();
    // One step outside the text, so that the first search begins at its very first or last
    // character.
    qsizetype found = fromRight ? text.size() : -1;
    for (int left = a.size() > 2 ? smallNumber(a[2]) : 1; left > 0; --left) {
        // After a find at 0 from the right, the next search would start from -1, which lastIndexOf
        // takes as the last character, and would find the same places again.
        if (sought.isEmpty() || (fromRight && found == 0))
            return 0;
        // The search moves on by one character and not by the length of the find, so overlapping
        // places count: at("aa", "aaa", 2) finds 0, then 1, and returns 2.
        found = fromRight ? text.lastIndexOf(sought, found - 1) : text.indexOf(sought, found + 1);
        if (found < 0)
            return 0;
    }
    return found + 1;
}

Value trimmedLeft(Args a) {
    const QString text = a[0].text();
    return text.mid(std::ranges::find_if_not(text, [](QChar c) { return c == u' '; }) - text.begin());
}

void addTextFunctions(Table& t) {
    add(t, "alltrim", 1, 1, [](Args a) -> Value { return trimmedRight(trimmedLeft(a).text()); });
    add(t, "ltrim", 1, 1, trimmedLeft);
    for (const char* name : {"rtrim", "trim"})
        add(t, name, 1, 1, [](Args a) -> Value { return trimmedRight(a[0].text()); });
    add(t, "upper", 1, 1, [](Args a) -> Value { return a[0].text().toUpper(); });
    add(t, "lower", 1, 1, [](Args a) -> Value { return a[0].text().toLower(); });
    add(t, "len", 1, 1, [](Args a) -> Value { return a[0].text().size(); });
    add(t, "left", 2, 2, [](Args a) -> Value { return a[0].text().left(lengthOf(a[1])); });
    add(t, "right", 2, 2, [](Args a) -> Value { return a[0].text().right(lengthOf(a[1])); });
    for (const char* name : {"substr", "substring"})
        add(t, name, 2, 3, substring);
    add(t, "padl", 2, 3, [](Args a) { return padded(a, 2); });
    add(t, "padc", 2, 3, [](Args a) { return padded(a, 1); });
    add(t, "padr", 2, 3, [](Args a) { return padded(a, 0); });
    add(t, "space", 1, 1, [](Args a) -> Value { return QString(lengthOf(a[0]), u' '); });
    add(t, "replicate", 2, 2, replicate);
    add(t, "strtran", 2, 3, replaceText);
    add(t, "chrtran", 3, 3, replaceCharacters);
    add(t, "getwordnum", 2, 3, word);
    add(t, "at", 2, 3, [](Args a) { return positionOf(a, false); });
    add(t, "rat", 2, 3, [](Args a) { return positionOf(a, true); });
    add(t, "chr", 1, 1, [](Args a) -> Value { return fromCp1250(QByteArray(1, char(byteOf(a[0])))); });
    // Read as uchar, so that codes above 127 do not come out negative. An empty text gives 0, the
    // terminating zero that constData() still points at.
    add(t, "asc", 1, 1, [](Args a) -> Value { return uchar(*toCp1250(a[0].text().left(1)).constData()); });
    add(t, "transform", 1, 2, [](Args a) -> Value { return convToChar(a[0], a.value(1).text()); });
}

// The width is a minimum: a longer number keeps all its digits, since rightJustified() does not
// cut here.
Value numberAsText(Args a) {
    const int width = a.size() > 1 ? lengthOf(a[1]) : 10;
    return displayNumber(a[0].number(), std::min(lengthOf(a.value(2)), 18), Grouping::None).rightJustified(width);
}

void addNumberFunctions(Table& t) {
    add(t, "abs", 1, 1, [](Args a) -> Value { return a[0].number().abs(); });
    add(t, "int", 1, 1, [](Args a) -> Value { return a[0].number().truncated(); });
    // More than 18 places either way are held to 18, while a count beyond a million still throws
    // in smallNumber.
    add(t, "round", 1, 2,
        [](Args a) -> Value { return a[0].number().rounded(std::clamp(smallNumber(a.value(1)), -18, 18)); });
    add(t, "ceiling", 1, 1, [](Args a) -> Value { return a[0].number().ceiling(); });
    add(t, "floor", 1, 1, [](Args a) -> Value { return a[0].number().floor(); });
    add(t, "mod", 2, 2, [](Args a) { return apply(Operator::Remainder, a[0], a[1]); });
    add(t, "val", 1, 1, [](Args a) -> Value { return leadingNumber(a[0].text()); });
    add(t, "str", 1, 3, numberAsText);
    // The long long factors matter, as 65536 times the largest allowed part would overflow an int.
    // rgb(255, 128, 0) is 255 + 32768 = 33023.
    add(t, "rgb", 3, 3,
        [](Args a) -> Value { return smallNumber(a[0]) + 256LL * smallNumber(a[1]) + 65536LL * smallNumber(a[2]); });
}

Value dateOf(Args a) {
    if (a.isEmpty())
        return today();
    const QDate date(smallNumber(a[0]), smallNumber(a.value(1)), smallNumber(a.value(2)));
    // An impossible day, such as date(2023, 2, 29), throws instead of passing on as an empty date.
    if (!date.isValid())
        throw Error("Neispravan datum");
    return date;
}

void addDateFunctions(Table& t) {
    add(t, "date", 0, 3, dateOf);
    add(t, "datetime", 0, 0, [](Args) -> Value { return now(); });
    add(t, "time", 0, 0, [](Args) -> Value { return now().toString("HH:mm:ss"); });
    add(t, "year", 1, 1, [](Args a) -> Value { return a[0].date().year(); });
    add(t, "month", 1, 1, [](Args a) -> Value { return a[0].date().month(); });
    add(t, "day", 1, 1, [](Args a) -> Value { return a[0].date().day(); });
    // Qt counts Monday as 1 and Sunday as 7. Here Sunday becomes 7 % 7 + 1 = 1 and Saturday 6 + 1
    // = 7, while 0 marks an empty date.
    add(t, "dow", 1, 1, [](Args a) -> Value { return a[0].date().isValid() ? a[0].date().dayOfWeek() % 7 + 1 : 0; });
    // QTime gives -1 for an invalid time, which is raised to 0.
    add(t, "hour", 1, 1, [](Args a) -> Value { return std::max(0, a[0].dateTime().time().hour()); });
    add(t, "minute", 1, 1, [](Args a) -> Value { return std::max(0, a[0].dateTime().time().minute()); });
    add(t, "gomonth", 2, 2, [](Args a) -> Value { return a[0].date().addMonths(smallNumber(a[1])); });
    add(t, "dtoc", 1, 1, [](Args a) -> Value { return displayDate(a[0].date()); });
    add(t, "dtos", 1, 1, [](Args a) -> Value { return a[0].date().toString("yyyyMMdd"); });
    add(t, "ctod", 1, 1, [](Args a) -> Value { return readDate(a[0].text()).value_or(QDate()); });
    add(t, "ttoc", 1, 1, [](Args a) -> Value { return displayDateTime(a[0].dateTime()); });
    add(t, "ttod", 1, 1, [](Args a) -> Value { return a[0].date(); });
}

bool isLess(const Value& left, const Value& right) {
    return holds(Operator::Less, left, right);
}

Value isInList(Args a) {
    return std::any_of(a.begin() + 1, a.end(), [&](const Value& each) { return holds(Operator::Equal, a[0], each); });
}

void addChoiceFunctions(Table& t) {
    // These two evaluate only the branch that they take, so Expression runs them itself.
    t.insert("iif", {3, 3, {}});
    t.insert("icase", {2, Function::unlimited, {}});

    add(t, "empty", 1, 1, [](Args a) -> Value { return isEmpty(a[0]); });
    add(t, "isnull", 1, 1, [](Args a) -> Value { return a[0].isNull(); });
    add(t, "nvl", 2, 2, [](Args a) { return a[0].isNull() ? a[1] : a[0]; });
    add(t, "evl", 2, 2, [](Args a) { return isEmpty(a[0]) ? a[1] : a[0]; });
    add(t, "between", 3, 3, [](Args a) -> Value {
        return holds(Operator::GreaterOrEqual, a[0], a[1]) && holds(Operator::LessOrEqual, a[0], a[2]);
    });
    add(t, "inlist", 2, Function::unlimited, isInList);
    // The limit of at least two arguments keeps the range from being empty, so the iterator can be
    // dereferenced. Among equals both min and max return the first.
    add(t, "min", 2, Function::unlimited, [](Args a) { return *std::min_element(a.begin(), a.end(), isLess); });
    add(t, "max", 2, Function::unlimited, [](Args a) { return *std::max_element(a.begin(), a.end(), isLess); });
}

} // namespace

const Function* findBuiltIn(const QString& name) {
    // Built once, even when several threads ask at the same time, and not changed afterwards, so a
    // returned pointer stays valid for the rest of the run.
    static const Table table = [] {
        Table all;
        for (const auto addGroup : {addTextFunctions, addNumberFunctions, addDateFunctions, addChoiceFunctions})
            addGroup(all);
        return all;
    }();
    const auto found = table.constFind(name);
    return found == table.constEnd() ? nullptr : &*found;
}

} // namespace vestar::syntax
