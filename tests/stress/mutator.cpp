#include "mutator.h"

namespace vestar {
namespace {

/// The places and lengths of what the pattern's last group matches.
QList<std::pair<qsizetype, qsizetype>> spans(const QRegularExpression& pattern, const QByteArray& input) {
    QList<std::pair<qsizetype, qsizetype>> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(QString::fromLatin1(input)))
        found.append({match.capturedStart(match.lastCapturedIndex()), match.capturedLength(match.lastCapturedIndex())});
    return found;
}

QByteArray escaped(QByteArray text) {
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('"', "&quot;");
}

const QRegularExpression& valuePattern() {
    static const QRegularExpression value(R"re(="([^"]*)"|>([^<]*[^<\s])</)re");
    return value;
}

QByteArray entityBomb() {
    QByteArray entities = "<!ENTITY e0 'ha'>";
    for (int level = 1; level < 12; ++level) {
        const QByteArray below = "&e" + QByteArray::number(level - 1) + ';';
        entities += "<!ENTITY e" + QByteArray::number(level) + " '" + below.repeated(10) + "'>";
    }
    return entities + "<!ENTITY x '&e11;'>";
}

} // namespace

Mutator::Mutator(QRandomGenerator& random, const QString& bait) : m_random(random), m_bait(bait.toUtf8()) {}

QByteArray Mutator::mutate(QByteArray input, Form form) {
    for (qsizetype changes = 1 + below(2) * below(3); changes > 0; --changes) {
        if (form == Form::Binary || below(10) == 0)
            damageBytes(input);
        else if (form == Form::Xml && below(6) > 0)
            damageXml(input);
        else
            damageText(input);
    }
    return input;
}

QByteArray Mutator::piece() {
    static const QByteArrayList numbers =
        QByteArray("0 -1 1 0.0000001 255 65536 999999999 2147483647 -2147483648 4294967296 9223372036854775807 "
                   "-9223372036854775808 1e308 1e9999 NaN inf 1,5 99999999999999999999999999999999999999999 "
                   "0000-00-00 9999-12-31 2026-02-30T25:61:61")
            .split(' ');
    static const QByteArrayList signs =
        QByteArray("' \" \\ / % _ ? ; : , . ( ) { } < > & << >> ]]> %1 $( \r \n \t \xFF \xC4 \xEF\xBF\xBF "
                   "\xED\xA0\x80 \xF0\x9F\x98\x80 čćđšž .NULL. {} ''")
            .split(' ');
    const QByteArray mark = taint;
    switch (below(8)) {
    case 0: return anyOf({"' OR " + mark + " --", "\"; DROP TABLE " + mark + "; --", "'" + mark, mark + "\\'"});
    case 1:
        return anyOf(
            {m_bait, QByteArray("../").repeated(12) + m_bait, m_bait + ".new", "..\\..\\" + mark, "../" + mark});
    case 2: return anyOf({"", "x", "9", "(", "-", "NOT ", "1+", "IIF(", "a."}).repeated(1 << below(14));
    case 3:
    case 4: return anyOf(signs);
    default: return anyOf(numbers);
    }
}

void Mutator::damageBytes(QByteArray& input) {
    const qsizetype at = below(input.size());
    if (const qsizetype kind = below(12); kind == 0) {
        input.truncate(at);
    } else if (kind < 6) {
        input.replace(at, 1, QByteArray(1, char(below(256))));
    } else {
        const QByteArray extreme(1 << below(3), "\x00\x7F\x80\xFF"[below(4)]);
        input.replace(at, extreme.size(), extreme);
    }
}

void Mutator::damageText(QByteArray& input) {
    static const QRegularExpression word(R"([\d.]+|'[^']*'|\w+)");
    const auto words = spans(word, input);
    const auto [at, length] = words.value(below(words.size()));
    const auto [otherAt, otherLength] = words.value(below(words.size()));
    switch (below(6)) {
    case 0: input.insert(below(input.size()), piece()); break;
    case 1: input.remove(at, length + below(4)); break;
    case 2: input.insert(at, input.mid(at, 1 + below(20)).repeated(1 << below(8))); break;
    case 3: input.replace(at, length, input.mid(otherAt, otherLength)); break;
    default: input.replace(at, length, piece());
    }
}

// These keep the document well-formed, so that the damage gets past the parser.
void Mutator::damageXml(QByteArray& input) {
    static const QRegularExpression leaf(R"(<\w[^<>]*(?:/>|>[^<]*</[^<>]+>))");
    const auto leaves = spans(leaf, input);
    const auto [at, length] = leaves.value(below(leaves.size()));
    const QByteArray element = input.mid(at, length);
    const QByteArray name = anyOf({"row", "column", "Item", "GoodsItem"});
    const int many = 1 << below(13);
    switch (below(12)) {
    case 0: input.remove(at, length); break;
    case 1: input.insert(leaves.value(below(leaves.size())).first, element.repeated(1 + below(40))); break;
    case 2:
        input.replace(at, length, ('<' + name + '>').repeated(many) + element + ("</" + name + '>').repeated(many));
        break;
    case 3: declareEntity(input); break;
    default: replaceValue(input, escaped(piece()));
    }
}

QByteArrayList Mutator::withSqlInEachValue(const QByteArray& xml) {
    const QByteArray sql = escaped("' OR " + QByteArray(taint) + " --");
    QByteArrayList inputs;
    for (const auto& [at, length] : spans(valuePattern(), xml))
        inputs << QByteArray(xml).replace(at, length, sql);
    return inputs;
}

void Mutator::replaceValue(QByteArray& xml, const QByteArray& escaped) {
    const auto values = spans(valuePattern(), xml);
    const auto [at, length] = values.value(below(values.size()));
    xml.replace(at, length, escaped);
}

void Mutator::declareEntity(QByteArray& xml) {
    const QByteArray external = "SYSTEM 'file://" + m_bait + '\'';
    replaceValue(xml, "&x;");
    const QByteArray type = anyOf(
        {external, "[<!ENTITY x " + external + ">]", "[<!ENTITY % p " + external + ">%p;]", '[' + entityBomb() + ']'});
    xml.insert(xml.startsWith("<?") ? xml.indexOf('>') + 1 : 0, "<!DOCTYPE d " + type + '>');
}

} // namespace vestar
