/*
 * Orders and compares texts, converts them to and from code page 1250, and marks cell texts that a
 * spreadsheet would take for formulas. Both directions of the conversion read one table, so they
 * cannot drift apart. compareText() ranks characters through alphabetPlace(), and the two cell
 * functions share one test, which makes them each other's inverse.
 */
#include "platform/values/text.h"

#include <algorithm>

namespace vestar {
namespace {

/// Bytes 128 to 255. The five that the page leaves undefined stand for themselves, so that any bytes round-trip.
constexpr char16_t cp1250UpperHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

std::optional<char> cp1250Byte(QChar character) {
    if (character.unicode() < 128)
        return char(character.unicode());
    // The position in the table plus 128 is the byte: U+20AC is the first entry and gives 128.
    const auto* found = std::ranges::find(cp1250UpperHalf, character.unicode());
    if (found == std::end(cp1250UpperHalf))
        return std::nullopt;
    return char(128 + (found - cp1250UpperHalf));
}

/// A letter's place in the alphabet: its base letter's code, with room after it for the letters that follow it.
int alphabetPlace(QChar character) {
    // Four places per code leave room for three letters after each base letter: C gives 268, Č
    // 269, Ć 270, D 272. Lower case is folded to upper first, so case does not count here.
    const char16_t code = character.unicode();
    if (code < 128)
        return 4 * (code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code);
    switch (const QChar upper = character.toUpper(); upper.unicode()) {
    case u'Č': return 4 * 'C' + 1;
    case u'Ć': return 4 * 'C' + 2;
    case u'Đ': return 4 * 'D' + 1;
    case u'Š': return 4 * 'S' + 1;
    case u'Ž': return 4 * 'Z' + 1;
    // Other accented letters share their base letter's place: é becomes É, which decomposes to E
    // and an accent, and counts as E.
    default: return 4 * (upper.decompositionTag() == QChar::Canonical ? upper.decomposition().at(0) : upper).unicode();
    }
}

} // namespace

QString trimmedRight(QString text) {
    // Only the blank itself is cut; trailing tabs and line breaks stay.
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == ' ')
        --length;
    text.truncate(length);
    return text;
}

std::weak_ordering compareText(QStringView a, QStringView b) {
    const qsizetype shared = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < shared; ++i) {
        if (a[i] == b[i])
            continue;
        if (const auto order = alphabetPlace(a[i]) <=> alphabetPlace(b[i]); order != 0)
            return order;
    }
    // No place differed, so the shorter text comes first. At equal length the character codes
    // decide, which puts "Ab" before "ab" and leaves only identical texts equivalent.
    return a.size() != b.size() ? a.size() <=> b.size() : a.compare(b) <=> 0;
}

bool equalsIgnoringCase(QStringView a, QStringView b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray toCp1250(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        // A character outside the basic plane is a surrogate pair. Its high half gives the "?",
        // and skipping the low half keeps it to one.
        if (!character.isLowSurrogate())
            bytes.append(cp1250Byte(character).value_or('?'));
    }
    return bytes;
}

QString fromCp1250(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    // The byte must be unsigned: as a signed char, 200 would be negative and miss index 72 of the
    // table.
    for (const unsigned char byte : bytes)
        text.append(QChar(byte < 128 ? char16_t(byte) : cp1250UpperHalf[byte - 128]));
    return text;
}

bool fitsCp1250(QChar character) {
    return cp1250Byte(character).has_value();
}

namespace {

/// Whether the text, past the apostrophes that open it, begins with a sign that starts a formula, or with tabs and
/// carriage returns before one, which some spreadsheet programs pass over.
bool beginsLikeFormula(QStringView text) {
    const auto sign = std::ranges::find_if(text, [](QChar c) { return c != u'\''; });
    const auto past = std::ranges::find_if(sign, text.end(), [](QChar c) { return c != u'\t' && c != u'\r'; });
    // Reaching the end means that no sign follows, as in an empty text or one of apostrophes
    // alone.
    return past != text.end() && QStringView(u"=+-@").contains(*past);
}

} // namespace

// An added apostrophe does not change the test's answer, so textOfCell() knows which cells to
// strip: "'=1" becomes "''=1" and comes back as "'=1", while "'abc" passes both ways unchanged.
QString inertCellText(const QString& text) {
    return beginsLikeFormula(text) ? u'\'' + text : text;
}

QString textOfCell(const QString& cell) {
    return cell.startsWith(u'\'') && beginsLikeFormula(cell) ? cell.mid(1) : cell;
}

} // namespace vestar
