#pragma once

#include <QRegularExpression>

namespace vestar {

/// The text with each match replaced by what `replacement` makes of it. Replacements are not searched again.
template <class Replacement>
QString replaceMatches(const QString& text, const QRegularExpression& pattern, const Replacement& replacement) {
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(copied, match.capturedStart() - copied) + replacement(match);
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

} // namespace vestar
