/*
 * Splits template text into literal parts and formulas, and formulas into an expression and its
 * sums. TextPattern cuts a line at its braces and builds a Formula from each placeholder. Both
 * find closing brackets with the same helper, which skips quoted text.
 */
#include "platform/report/template/formula.h"

#include "platform/diagnostics/error.h"

#include <QRegularExpression>

namespace vestar::report {
namespace {

bool isQuote(QChar character) {
    return character == '"' || character == '\'';
}

// The other kind of quote is ordinary text inside. An unclosed quote yields the text's size, which
// ends the callers' loops.
qsizetype endOfQuoted(const QString& text, qsizetype quote) {
    const qsizetype end = text.indexOf(text[quote], quote + 1);
    return end < 0 ? text.size() : end;
}

/// The bracket that closes the one at `open`.
qsizetype closingBracket(const QString& text, qsizetype open, QChar close) {
    int depth = 0;
    for (qsizetype at = open; at < text.size(); ++at) {
        if (isQuote(text[at]))
            at = endOfQuoted(text, at);
        else if (text[at] == text[open])
            ++depth;
        else if (text[at] == close && --depth == 0)
            return at;
    }
    throw Error(QString("Nedostaje \"%1\" u \"%2\".").arg(close, text));
}

} // namespace

Formula::Formula(const QString& text) {
    static const QRegularExpression sumCall(R"(\G(?<![\w.])sum\s*\()", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plainField(R"(^(?|sum\s*\(\s*([a-z_][\w.]*)\s*\)|([a-z_][\w.]*))$)",
                                               QRegularExpression::CaseInsensitiveOption);
    QString rest = text.trimmed();
    // Must be read before the loop replaces the sums. "SUM(Item.Amount)" gives "item.amount"; "a +
    // b" gives "".
    field = plainField.match(rest).captured(1).toLower();
    for (qsizetype at = 0; at < rest.size(); ++at) {
        if (isQuote(rest[at])) {
            at = endOfQuoted(rest, at);
        } else if (const qsizetype start = sumCall.match(rest, at).capturedEnd(); start > 0) {
            // "sum(a*b) / sum(c)" becomes "sum__0 / sum__1" with the terms "a*b" and "c". Here
            // start lies just past the opening bracket.
            const qsizetype end = closingBracket(rest, start - 1, ')');
            sums.push_back({QString("sum__%1").arg(sums.size()), Expression(rest.mid(start, end - start))});
            rest.replace(at, end + 1 - at, sums.back().variable);
        }
    }
    expression = Expression(rest);
}

TextPattern::TextPattern(const QString& text) {
    // The suffix counts only at the very end: "amount:2z" splits, while "a ? b : c" stays whole.
    static const QRegularExpression formatted(R"(^(.*?)(?::(\d?)(z?))?$)");
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != '{') {
            tail += text[at];
        } else if (text.sliced(at).startsWith("{{")) {
            tail += text[at++];
        } else {
            const qsizetype end = closingBracket(text, at, '}');
            const auto parts = formatted.match(text.mid(at + 1, end - at - 1));
            const QString decimals = parts.captured(2);
            // The literal text so far moves into the placeholder, so tail ends up holding only
            // what follows the last one.
            placeholders.push_back({std::exchange(tail, {}), Formula(parts.captured(1)),
                                    decimals.isEmpty() ? std::nullopt : std::optional(decimals.toInt()),
                                    !parts.captured(3).isEmpty()});
            at = end;
        }
    }
}

} // namespace vestar::report
