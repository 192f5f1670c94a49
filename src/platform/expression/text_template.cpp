/*
 * Splits a text once into literal pieces and the expressions between them, then fills it in for a
 * given scope by alternating the two. A literal is stored before every expression and one more
 * after the last, so merge can take literal index + 1 after expression index.
 */
#include "platform/expression/expression.h"

#include "platform/diagnostics/error.h"
#include "platform/expression/value_text.h"

namespace vestar {
namespace {

/// The first ">>" outside quotes; -1 when there is none.
qsizetype placeholderEnd(const QString& text, qsizetype from) {
    for (qsizetype at = from; at >= 0 && at + 1 < text.size(); ++at) {
        if (text[at] == u'>' && text[at + 1] == u'>')
            return at;
        // Jumps to the closing quote, so a ">>" inside a quoted text does not end the placeholder.
        // An unclosed quote leaves no end to find.
        if ((text[at] == u'"' || text[at] == u'\'') && (at = text.indexOf(text[at], at + 1)) < 0)
            break;
    }
    return -1;
}

} // namespace

TextTemplate::TextTemplate(const QString& text, const QString& source) {
    qsizetype done = 0;
    for (qsizetype start; (start = text.indexOf("<<", done)) >= 0;) {
        // In "<<<name>>>" the outer brackets are text.
        while (start + 2 < text.size() && text[start + 2] == u'<')
            ++start;
        const qsizetype end = placeholderEnd(text, start + 2);
        if (end < 0) {
            // lastIndexOf gives -1 on the first line, which makes the column count from 1 there
            // too.
            const QStringView before = QStringView(text).left(start);
            throw ParseError("Nedostaje \">>\"", source.isEmpty() ? "Predložak" : source, int(before.count(u'\n')) + 1,
                             int(start - before.lastIndexOf(u'\n')));
        }
        m_literals << text.mid(done, start - done);
        m_expressions.emplace_back(text.mid(start + 2, end - start - 2), source);
        done = end + 2;
    }
    m_literals << text.mid(done);
}

QString TextTemplate::merge(const Scope& scope) const {
    QString merged = m_literals.value(0);
    for (size_t index = 0; index < m_expressions.size(); ++index) {
        // A null leaves nothing in the text, where convToChar would write ".NULL.".
        if (const Value value = m_expressions[index].evaluate(scope); !value.isNull())
            merged += convToChar(value);
        merged += m_literals[qsizetype(index) + 1];
    }
    return merged;
}

QString mergeText(const QString& text, const Scope& scope) {
    return TextTemplate(text).merge(scope);
}

} // namespace vestar
