/*
 * Turns a number from a file into a Decimal that fits its column, or throws a ParseError that
 * names the place; the text overload parses first, then hands the digit check to the Decimal one.
 */
#include "platform/files/file_values.h"

#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

constexpr int shownCharacters = 40;

[[noreturn]] void refuse(const FilePlace& place, const QString& problem) {
    throw ParseError(QString("polje %1 %2").arg(place.field, problem), place.source, place.line);
}

} // namespace

Decimal fileNumber(QStringView text, NumberMarks marks, const ColumnSpec& column, const FilePlace& place) {
    const std::optional<Decimal> number = readFileNumber(text, marks);
    if (!number)
        refuse(place, QString("sadrži \"%1\", a to nije broj").arg(text.trimmed().left(shownCharacters)));
    return fileNumber(*number, column, place);
}

Decimal fileNumber(Decimal number, const ColumnSpec& column, const FilePlace& place) {
    const int wholeDigits = column.width - std::max(column.decimals, 0);
    // Truncating at the whole digits leaves only what exceeds them: width 8 with 2 decimals leaves
    // 6, so 999999.99 gives zero and passes, while 1234567 does not. A width of 0 sets no limit.
    if (column.width > 0 && !number.truncated(-wholeDigits).isZero())
        refuse(place, QString("sadrži %1, a prima najviše %2 znamenki prije decimalnog znaka")
                          .arg(displayNumber(number, -1, Grouping::None))
                          .arg(wholeDigits));
    return number;
}

} // namespace vestar
