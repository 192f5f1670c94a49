/*
 * Reads a simple XML text in one pass from front to back, without a tree. FlatReading keeps a
 * position and a line number; its small readers move the position forward and report failure,
 * which rows() turns into no result at all. It refuses whatever it does not plainly recognise, so
 * that a refusal means no more than that XmlDocument has to read the text. The order of the steps
 * follows the text: declaration, root tag, rows, closing tag, end.
 */
#include "platform/xml/flat_rows.h"

#include "platform/xml/xml_tree.h"

namespace vestar {
namespace {

bool isNameStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameCharacter(char16_t c) {
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

/// A character that every reader takes as it stands: no control, no half of a pair, no byte order mark. Line breaks and
/// tabs are not among them, since a reader turns them into blanks in a value.
bool standsForItself(char32_t c) {
    // The gaps leave out the controls from 0x7f to 0x9f and the surrogates from 0xd800 to 0xdfff.
    // Characters above 0xffff give false as well; plainLength() and reference() deal with them
    // separately.
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c < 0xd800) || (c >= 0xe000 && c < 0xfffe && c != 0xfeff);
}

/// -1 for a character that is not a digit of the base.
int digitValue(char16_t c, int base) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (base == 16 && c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool isVersion(QStringView value) {
    return value == u"1.0";
}

// Checks only the form of the name. The text is already decoded, so the encoding itself is not
// used.
bool isEncodingName(QStringView value) {
    return !value.isEmpty() && isNameStart(value.front().unicode()) && value.front() != u'_' &&
           std::ranges::all_of(value, [](QChar c) { return isNameCharacter(c.unicode()); });
}

bool isYesOrNo(QStringView value) {
    return value == u"yes" || value == u"no";
}

/// Reads from the front and gives up at the first thing that a flat text does not hold.
class FlatReading {
public:
    explicit FlatReading(QStringView text) : m_text(text) {}

    std::optional<QList<FlatRow>> rows() {
        if (m_text.startsWith(u"<?xml") && !declaration())
            return std::nullopt;
        skipBlanks();
        const QStringView root = startOfTag();
        if (root.isEmpty())
            return std::nullopt;
        // The root may have no attributes: after its name and any spaces, only "/>" or ">" is
        // accepted.
        skipSpaces();
        QList<FlatRow> rows;
        if (!take(u"/>")) {
            if (!take(u">"))
                return std::nullopt;
            // Ends at the root's closing tag. At the end of the text row() finds no tag and fails,
            // so a missing closing tag cannot loop forever. Text or a comment between rows fails
            // in the same way.
            for (skipBlanks(); !take(u"</"); skipBlanks()) {
                if (!row(rows.emplace_back()))
                    return std::nullopt;
            }
            if (!endOfTag(root))
                return std::nullopt;
        }
        skipBlanks();
        if (m_at != m_text.size())
            return std::nullopt;
        return rows;
    }

private:
    enum class Setting { Absent, Read, Bad };

    bool atEnd() const { return m_at >= m_text.size(); }
    // The 0 at the end matches no name character, blank or quote, so loops that test next() stop
    // there without a check of their own.
    char16_t next() const { return atEnd() ? 0 : m_text[m_at].unicode(); }

    bool take(QStringView expected) {
        if (!m_text.sliced(m_at).startsWith(expected))
            return false;
        m_at += expected.size();
        return true;
    }

    /// Within a tag, which stays on its line. True when there was one at least.
    bool skipSpaces() {
        const qsizetype start = m_at;
        while (next() == u' ' || next() == u'\t')
            ++m_at;
        return m_at > start;
    }

    void skipBlanks() {
        // The one place that counts lines. This is enough because line breaks are accepted nowhere
        // else: within a tag or a value they make the reading fail.
        for (; next() == u' ' || next() == u'\t' || next() == u'\n'; ++m_at) {
            if (next() == u'\n')
                ++m_line;
        }
    }

    /// Of the character that is next, when it stands for itself; else 0.
    qsizetype plainLength() const {
        if (standsForItself(next()))
            return 1;
        const bool isPair =
            QChar::isHighSurrogate(next()) && m_at + 1 < m_text.size() && m_text[m_at + 1].isLowSurrogate();
        return isPair ? 2 : 0;
    }

    QStringView name() {
        const qsizetype start = m_at;
        if (!isNameStart(next()))
            return {};
        while (isNameCharacter(next()))
            ++m_at;
        return m_text.sliced(start, m_at - start);
    }

    QStringView startOfTag() { return take(u"<") ? name() : QStringView(); }

    /// After "</".
    bool endOfTag(QStringView tag) {
        if (name() != tag)
            return false;
        skipSpaces();
        return take(u">");
    }

    Setting setting(QStringView key, bool (*fits)(QStringView)) {
        const qsizetype start = m_at;
        // Going back to the start returns the spaces as well. With the encoding left out,
        // "standalone" can then still find the space that has to stand before it.
        if (!skipSpaces() || !take(key)) {
            m_at = start;
            return Setting::Absent;
        }
        skipSpaces();
        if (!take(u"="))
            return Setting::Bad;
        skipSpaces();
        const QChar quote = next();
        if (quote != u'"' && quote != u'\'')
            return Setting::Bad;
        // Steps over the opening quote before the search, so `m_at` marks the start of the value
        // and `end` its closing quote.
        const qsizetype end = m_text.indexOf(quote, ++m_at);
        if (end < 0 || !fits(m_text.sliced(m_at, end - m_at)))
            return Setting::Bad;
        m_at = end + 1;
        return Setting::Read;
    }

    bool declaration() {
        m_at = QStringView(u"<?xml").size();
        // The order is fixed: version is required, while encoding and standalone may be absent but
        // not malformed.
        if (setting(u"version", isVersion) != Setting::Read || setting(u"encoding", isEncodingName) == Setting::Bad ||
            setting(u"standalone", isYesOrNo) == Setting::Bad)
            return false;
        skipSpaces();
        return take(u"?>");
    }

    bool row(FlatRow& row) {
        row.line = m_line;
        const QStringView tag = startOfTag();
        if (tag.isEmpty())
            return false;
        for (;;) {
            const bool spaced = skipSpaces();
            if (take(u"/>"))
                return true;
            // A row written as a pair of tags must have nothing between them: <a></a> is read, <a>
            // </a> is not.
            if (take(u">"))
                return take(u"</") && endOfTag(tag);
            // Attributes need space between them, so b="1"c="2" is refused at c.
            if (!spaced || !field(row.fields))
                return false;
        }
    }

    bool field(QList<XmlAttribute>& fields) {
        // A colon is not a name character here, so a prefixed name fails at the missing "=". A
        // default namespace is refused by name, since it is a declaration and no plain attribute,
        // and so is a repeated name.
        const QStringView key = name();
        if (key.isEmpty() || key == u"xmlns" ||
            std::ranges::any_of(fields, [&](const XmlAttribute& field) { return field.name == key; }))
            return false;
        skipSpaces();
        if (!take(u"="))
            return false;
        skipSpaces();
        const QChar quote = next();
        if (quote != u'"' && quote != u'\'')
            return false;
        ++m_at;
        QString value;
        for (;;) {
            const qsizetype start = m_at;
            // Copies runs of plain characters at once and stops at the quote, at "&", at "<" or at
            // something that does not stand for itself. Of these, only the quote and a sound
            // reference let the reading go on.
            while (next() != quote && next() != u'&' && next() != u'<' && plainLength() > 0)
                m_at += plainLength();
            value += m_text.sliced(start, m_at - start);
            if (next() == quote)
                break;
            if (next() != u'&' || !reference(value))
                return false;
        }
        ++m_at;
        fields.append({key.toString(), value});
        return true;
    }

    /// At "&".
    bool reference(QString& value) {
        static const std::pair<QStringView, QChar> named[] = {
            {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&amp;", u'&'}, {u"&quot;", u'"'}, {u"&apos;", u'\''}};
        for (const auto& [reference, character] : named) {
            if (take(reference)) {
                // The character is added to the value and not read again, so "&amp;lt;" gives the
                // text "&lt;".
                value += character;
                return true;
            }
        }
        if (!take(u"&#"))
            return false;
        const int base = take(u"x") ? 16 : 10;
        constexpr int mostDigits = 6;
        char32_t code = 0;
        int digits = 0;
        // Up to seven digits are read, so that a seventh is noticed and refused below; seven
        // hexadecimal digits still fit 32 bits. "&#x41;" gives 4 * 16 + 1 = 65, the letter A.
        for (int digit; (digit = digitValue(next(), base)) >= 0 && digits <= mostDigits; ++digits, ++m_at)
            code = code * char32_t(base) + char32_t(digit);
        if (digits == 0 || digits > mostDigits || !take(u";"))
            return false;
        // A tab or line break written as a reference is kept as it is, unlike a raw one in a
        // value, so it is allowed here.
        const bool isAllowed = code == u'\t' || code == u'\n' || code == u'\r' || standsForItself(code) ||
                               (code >= 0x10000 && code <= 0x10ffff);
        if (isAllowed)
            value += QString::fromUcs4(&code, 1);
        return isAllowed;
    }

    QStringView m_text;
    qsizetype m_at = 0;
    int m_line = 1;
};

} // namespace

// A root without rows gives an empty list, which is a result; nullopt alone sends the caller to
// XmlDocument. Rows read before a failure are dropped.
std::optional<QList<FlatRow>> readFlatRows(const QString& text) {
    return FlatReading(documentText(text)).rows();
}

} // namespace vestar
