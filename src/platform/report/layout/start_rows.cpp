/*
 * Works out which rows a report starts from. The filter text is split into a condition that picks
 * rows and one that ends the run, the scope gives the stretch of positions to try, and the loop
 * applies both conditions with the cursor on the row in question. The result is only a list of
 * positions; the cursor is put back, and opening the range is left to the caller.
 */
#include "platform/report/layout/start_rows.h"

#include <QRegularExpression>

namespace vestar::report {
namespace {

// An absent condition lets every row through.
struct Filter {
    std::optional<Formula> each;
    std::optional<Formula> asLongAs;
};

Filter readFilter(const QString& text) {
    // A keyword inside quotes is skipped with them.
    static const QRegularExpression keyword(R"((?:"[^"]*"|'[^']*')(*SKIP)(*F)|(?<![\w.])(for|while)\s)",
                                            QRegularExpression::CaseInsensitiveOption);
    Filter filter;
    // Text ahead of the first keyword counts as a "for" condition, so "a > 1 while b" picks by "a
    // > 1" and stops by "b". If a keyword is repeated, its last condition that is not empty wins.
    std::optional<Formula>* clause = &filter.each;
    qsizetype start = 0;
    const auto endClause = [&](qsizetype end) {
        if (const QString condition = text.mid(start, end - start).trimmed(); !condition.isEmpty())
            clause->emplace(condition);
    };
    for (const QRegularExpressionMatch& match : keyword.globalMatch(text)) {
        endClause(match.capturedStart());
        clause = match.captured(1).toLower() == "for" ? &filter.each : &filter.asLongAs;
        start = match.capturedEnd();
    }
    endClause(text.size());
    return filter;
}

/// The first position and the one after the last.
std::pair<int, int> readScope(const Cursor& cursor, const QString& text) {
    // Nine digits at most keep the number within an int.
    static const QRegularExpression counted(R"(^(NEXT|RECORD) (\d{1,9})$)");
    const QString scope = text.simplified().toUpper();
    if (scope == "ALL")
        return {0, cursor.count()};
    if (scope == "REST")
        return {cursor.position(), cursor.count()};
    const auto match = counted.match(scope);
    if (!match.hasMatch())
        throw Error(QString("Nepoznat opseg ispisa \"%1\".").arg(text));
    const int number = match.captured(2).toInt();
    // From position 3 in a table of 6 rows, "NEXT 5" gives 3 up to 6, because the count caps it.
    if (match.captured(1) == "NEXT")
        return {cursor.position(), std::min(cursor.count(), cursor.position() + number)};
    for (int position = 0; position < cursor.count(); ++position) {
        if (cursor.recnoAt(position) == number)
            return {position, position + 1};
    }
    // An unknown record number is no error; it selects nothing.
    return {0, 0};
}

} // namespace

RowRange startRows(Cursor& cursor, const QString& scope, const QString& forWhile, ReportData& data) {
    const Filter filter = readFilter(forWhile);
    // The scope must be read before within() is called, which moves the cursor away from the row
    // that "REST" and "NEXT" start at. Without a scope, a "while" condition begins at the current
    // row and anything else covers the whole table.
    const auto [first, end] = readScope(cursor, !scope.trimmed().isEmpty() ? scope : filter.asLongAs ? "REST" : "ALL");
    RowRange range{&cursor};
    data.within({&cursor}, [&] {
        for (int position = first; position < end; ++position) {
            cursor.moveTo(position);
            // Tested before the picking condition, so the first row that fails ends the run even
            // if it would have been passed over.
            if (filter.asLongAs && !data.test(*filter.asLongAs))
                break;
            if (!filter.each || data.test(*filter.each))
                range.positions.push_back(position);
        }
    });
    return range;
}

} // namespace vestar::report
