/*
 * Cuts SQL text into tokens in one forward pass, and sorts the tokens of a select statement into
 * its clauses. Each token records its bracket depth and whether white space stood before it. From
 * the depth the splitting functions tell the outer statement from what is nested in it, and from
 * the white space sqlText() rebuilds the text. Malformed text is not refused: an unclosed quote
 * runs to the end and is marked, and a surplus closing bracket leaves the depth at 0.
 */
#include "data/adapter/sql_tokenizer.h"

#include <algorithm>

namespace vestar {
namespace {

using Kind = SqlToken::Kind;

// The point counts as part of a word, which keeps "gdhead.uq_id" and "12.5" in one token.
bool isWordCharacter(QChar character) {
    return character.isLetterOrNumber() || QStringView(u"_.#@$").contains(character);
}

// The position only moves forward, and next() takes at least one character, so the scan comes to
// an end. The scanner views the text without owning it, so the text must outlive it.
class Scanner {
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    SqlTokens tokens() {
        SqlTokens result;
        int depth = 0;
        for (bool space = skipSpace(); !atEnd(); space = skipSpace()) {
            SqlToken token = next();
            token.spaceBefore = space;
            // The depth falls before a closing bracket is recorded and rises after an opening one,
            // so both carry the depth outside their pair: the tokens of "a(b)" have 0, 0, 1, 0.
            if (token.is(u")") && depth > 0)
                --depth;
            token.depth = depth;
            if (token.is(u"("))
                ++depth;
            result.append(std::move(token));
        }
        return result;
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    bool lookingAt(QStringView text) const { return m_text.mid(m_position).startsWith(text); }

    /// Moves behind the next `end`, or to the end of the text and answers false.
    bool skipPast(QStringView end) {
        const qsizetype found = m_text.indexOf(end, m_position);
        m_position = found < 0 ? m_text.size() : found + end.size();
        return found >= 0;
    }

    bool skipSpace() {
        const qsizetype start = m_position;
        // A loop, since blanks and comments may follow one another in any order. A line comment
        // without a line end runs to the end of the text.
        while (!atEnd()) {
            if (m_text[m_position].isSpace())
                ++m_position;
            else if (lookingAt(u"--"))
                skipPast(u"\n");
            else if (lookingAt(u"/*"))
                skipPast(u"*/");
            else
                break;
        }
        return m_position > start;
    }

    void skipWord() {
        while (!atEnd() && isWordCharacter(m_text[m_position]))
            ++m_position;
    }

    SqlToken next() {
        const qsizetype start = m_position;
        // Steps over the N so that the quote decides the kind; `start` stays in front of it, and
        // the N remains in the token's text.
        if (lookingAt(u"N'"))
            ++m_position;
        const QChar first = m_text[m_position++];
        if (first == u'\'')
            return quoted(Kind::Literal, start, u"'");
        if (first == u'{')
            return quoted(Kind::Literal, start, u"}");
        if (first == u'"')
            return quoted(Kind::QuotedName, start, u"\"");
        if (first == u'[')
            return quoted(Kind::QuotedName, start, u"]");
        if (first == u'?') {
            // Takes the name of a named marker along; a bare "?" stays a token of one character.
            skipWord();
            return taken(Kind::Marker, start);
        }
        return isWordCharacter(first) ? word(start) : symbol(start);
    }

    SqlToken quoted(Kind kind, qsizetype start, QStringView closer) {
        bool closed = skipPast(closer);
        // A doubled closer stands for the character itself and does not end the token. In 'it''s'
        // the second quote is followed by a third, so the search goes on to the last one and the
        // whole is one literal.
        while (closed && lookingAt(closer)) {
            ++m_position;
            closed = skipPast(closer);
        }
        SqlToken token = taken(kind, start);
        token.unclosed = !closed;
        return token;
    }

    SqlToken word(qsizetype start) {
        skipWord();
        // "g.*" becomes one token, while the star in "a*b" stays an operator because no point
        // precedes it.
        if (m_text[m_position - 1] == u'.' && lookingAt(u"*"))
            ++m_position;
        return taken(Kind::Word, start);
    }

    SqlToken symbol(qsizetype start) {
        // next() has already taken one character; a pair that begins at the same place extends the
        // token to two.
        for (const QStringView pair : {u"<=", u">=", u"<>", u"!=", u"==", u"||", u"::"}) {
            if (m_text.mid(start).startsWith(pair))
                m_position = start + 2;
        }
        return taken(Kind::Symbol, start);
    }

    SqlToken taken(Kind kind, qsizetype start) const {
        return {kind, m_text.mid(start, m_position - start).toString()};
    }

    QStringView m_text;
    qsizetype m_position = 0;
};

/// The clause that a keyword of the outer statement opens; null for any other token.
SqlTokens* clauseOpenedBy(const SqlToken& token, SelectClauses& clauses, SqlTokens& dropped) {
    // GROUP and ORDER stand alone here because splitSelect() drops the BY behind them.
    const std::pair<QStringView, SqlTokens*> keywords[] = {{u"SELECT", &clauses.fields}, {u"FROM", &clauses.from},
                                                           {u"WHERE", &clauses.where},   {u"GROUP", &clauses.groupBy},
                                                           {u"HAVING", &clauses.having}, {u"ORDER", &clauses.orderBy},
                                                           {u"INTO", &dropped}};
    for (const auto& [keyword, clause] : keywords) {
        if (token.is(keyword))
            return clause;
    }
    return nullptr;
}

} // namespace

bool SqlToken::is(QStringView wordOrSymbol) const {
    // Literals, quoted names and markers are ruled out by kind, so a column written [from] does
    // not open a clause.
    return (kind == Kind::Word || kind == Kind::Symbol) && wordOrSymbol.compare(text, Qt::CaseInsensitive) == 0;
}

SqlTokens tokenizeSql(const QString& text) {
    return Scanner(text).tokens();
}

QString sqlText(const SqlTokens& tokens) {
    QString text;
    for (const SqlToken& token : tokens) {
        // The first token's blank is left out, so a list cut from the middle of a statement does
        // not begin with one.
        if (token.spaceBefore && !text.isEmpty())
            text += u' ';
        text += token.text;
    }
    return text;
}

QList<SqlTokens> splitAtCommas(const SqlTokens& tokens) {
    if (tokens.isEmpty())
        return {};
    QList<SqlTokens> items(1);
    for (const SqlToken& token : tokens) {
        // Compared with the first token's depth and not with 0, so that a list taken from inside
        // brackets can be split too. "a, f(b, c)" gives two items; a comma at the end gives an
        // empty last item.
        if (token.is(u",") && token.depth == tokens.first().depth)
            items.append(SqlTokens());
        else
            items.last().append(token);
    }
    return items;
}

SelectClauses splitSelect(const SqlTokens& tokens) {
    SelectClauses clauses;
    SqlTokens dropped;
    // Whatever stands before the first clause keyword is dropped, as is what follows INTO up to
    // the next one.
    SqlTokens* current = &dropped;
    bool gap = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        SqlToken token = tokens[i];
        const bool outer = token.depth == 0;
        // A BY inside brackets is kept, as it belongs to a sub-select or a function. The gap puts
        // a blank in place of what is dropped, so that its neighbours do not run together: "a;b"
        // becomes "a b".
        if (token.is(u";") || (outer && token.is(u"BY"))) {
            gap = true;
        } else if (outer && token.is(u"TOP") && i + 1 < tokens.size()) {
            // Takes the number along and leaves the current clause open: in "SELECT TOP 10
            // docdate" docdate still goes to the fields. Text that is no number gives 0.
            clauses.top = tokens[++i].text.toInt();
        } else if (SqlTokens* opened = outer ? clauseOpenedBy(token, clauses, dropped) : nullptr) {
            current = opened;
        } else {
            // The exchange clears the gap, so only the first token after it gets the blank.
            token.spaceBefore |= std::exchange(gap, false);
            current->append(std::move(token));
        }
    }
    return clauses;
}

} // namespace vestar
