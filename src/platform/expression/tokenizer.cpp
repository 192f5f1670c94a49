/*
 * Cuts an expression's text into tokens in one pass from left to right, with a single position
 * that the reading methods move forward. The loop in run skips blanks, next picks a reader by the
 * first character or two, and the reader leaves the position behind what it took. Bad input ends
 * in Source::fail, which throws with the line, the column and a shortened quotation, so no partial
 * list is returned.
 */
#include "platform/expression/syntax.h"

#include "platform/diagnostics/error.h"
#include "platform/values/format.h"

namespace vestar::syntax {
namespace {

// Takes what stands between the braces; without a leading "^" the text goes to readValue. A colon
// decides between date and date-time: "^2026-12-31T14:05" is split at the blank that replaces the
// "T", and the one colon in "14:05" picks "h:m".
std::optional<Value> dateLiteral(QString inside) {
    inside = inside.simplified();
    const bool hasTime = inside.contains(u':');
    if (inside == ":")
        return QDateTime();
    if (!inside.startsWith(u'^'))
        return readValue(inside, hasTime ? Value::Type::DateTime : Value::Type::Date);

    inside = inside.mid(1).trimmed().replace(u'T', u' ');
    const QDate date = QDate::fromString(inside.section(u' ', 0, 0), "yyyy-M-d");
    const QString clock = inside.section(u' ', 1);
    const QTime time = QTime::fromString(clock, clock.count(u':') == 1 ? "h:m" : "h:m:s");
    // A time may be absent but not malformed: "^2026-12-31 14" has no colon, fails as "h:m:s" and
    // gives nothing.
    if (!date.isValid() || (!clock.isEmpty() && !time.isValid()))
        return std::nullopt;
    return hasTime ? Value(QDateTime(date, time)) : Value(date);
}

class Tokenizer {
public:
    explicit Tokenizer(const Source& source) : m_source(source), m_text(source.text) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        do {
            while (peek().isSpace())
                ++m_at;
            const int start = m_at;
            tokens.push_back(next());
            tokens.back().offset = start;
        } while (tokens.back().kind != Token::Kind::End);
        return tokens;
    }

private:
    // Past the end this is the null character, which is no blank, digit or letter, so the scanning
    // loops stop there without a check of their own.
    QChar peek(int ahead = 0) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : QChar(); }
    bool digitAt(int ahead) const { return peek(ahead) >= u'0' && peek(ahead) <= u'9'; }
    bool letterAt(int ahead) const { return peek(ahead).isLetter() || peek(ahead) == u'_'; }
    static Token literal(Value value) { return {.kind = Token::Kind::Literal, .literal = std::move(value)}; }
    static Token symbol(const QString& text) { return {.kind = Token::Kind::Symbol, .text = text}; }

    bool startsWith(const char* text) const {
        return QStringView(m_text).mid(m_at).startsWith(QLatin1String(text), Qt::CaseInsensitive);
    }

    bool take(const char* text) {
        const bool found = startsWith(text);
        if (found)
            m_at += int(qstrlen(text));
        return found;
    }

    Token next() {
        if (m_at >= m_text.size())
            return {};
        if (digitAt(0) || (peek() == u'.' && digitAt(1)))
            return number();
        if (letterAt(0))
            return name();
        if (peek() == u'"' || peek() == u'\'')
            return literal(enclosed(peek(), "Tekst nije zatvoren navodnikom"));
        if (peek() == u'{')
            return date();
        return punctuation();
    }

    Token number() {
        const int start = m_at;
        while (digitAt(0))
            ++m_at;
        // A point belongs to the number when a digit follows it, so "1.and.2" gives 1, the
        // operator and 2.
        const bool whole = peek() != u'.' || !digitAt(1);
        if (!whole)
            for (++m_at; digitAt(0);)
                ++m_at;
        const QString digits = m_text.mid(start, m_at - start);
        // Any eighteen digits fit a 64-bit integer, nineteen may not, so longer numbers and
        // fractions become a Decimal. The zero put in front below turns ".5" into "0.5".
        if (whole && digits.size() < 19)
            return literal(digits.toLongLong());
        const auto value = Decimal::parse(u'0' + digits);
        if (!value)
            m_source.fail("Neispravan broj", start);
        return literal(*value);
    }

    /// With its members: "app.company.oib".
    Token name() {
        const int start = m_at;
        // Without the two checks for operators, the name in "a.and.b" would swallow the operator
        // and its right side.
        while (letterAt(0) || digitAt(0) ||
               (peek() == u'.' && letterAt(1) && !startsWith(".and.") && !startsWith(".or.")))
            ++m_at;
        const QString word = m_text.mid(start, m_at - start).toLower();
        if (word == "and" || word == "or" || word == "not")
            return symbol(word);
        return word == "null" ? literal({}) : Token{.kind = Token::Kind::Name, .text = word};
    }

    // The first closer ends the text and there is no escape, so a text cannot hold its own kind of
    // quote. A failure points at the opening character.
    QString enclosed(QChar closer, const QString& problem) {
        const int start = m_at;
        const int end = int(m_text.indexOf(closer, start + 1));
        if (end < 0)
            m_source.fail(problem, start);
        m_at = end + 1;
        return m_text.mid(start + 1, end - start - 1);
    }

    Token date() {
        const int start = m_at;
        const auto value = dateLiteral(enclosed(u'}', "Datum nije zatvoren zagradom"));
        if (!value)
            m_source.fail("Neispravan datum", start);
        return literal(*value);
    }

    Token punctuation() {
        if (take(".t."))
            return literal(true);
        if (take(".f."))
            return literal(false);
        if (take(".null."))
            return literal({});
        // Longer signs stand before their own beginnings: with "<" first, "<=" would come out as
        // two symbols. Removing the points gives ".and." the same text as the word "and" gets in
        // name().
        for (const char* sign : {".and.", ".or.", ".not.", "==", "!=", "<>", "<=", ">=", "=", "#", "<",
                                 ">",     "$",    "!",     "+",  "-",  "*",  "/",  "%",  "(", ")", ","})
            if (take(sign))
                return symbol(QString(sign).remove(u'.'));
        m_source.fail(QString("Neočekivani znak \"%1\"").arg(peek()), m_at);
    }

    const Source& m_source;
    const QString& m_text;
    int m_at = 0;
};

} // namespace

void Source::fail(const QString& problem, int offset) const {
    constexpr int shown = 80;
    const QStringView before = QStringView(text).left(offset);
    const QString quoted = u'"' + text.simplified().left(shown) + (text.size() > shown ? "…\"" : "\"");
    throw ParseError(problem, (origin.isEmpty() ? "Izraz " : origin + ", izraz ") + quoted,
                     int(before.count(u'\n')) + 1, offset - int(before.lastIndexOf(u'\n')));
}

std::vector<Token> tokenize(const Source& source) {
    return Tokenizer(source).run();
}

} // namespace vestar::syntax
