/*
 * Joins pieces of SQL text together with their bound values, and combines conditions. Text and
 * values are appended in step, so the question marks and the values stay in the same order. An
 * empty condition asks for nothing, while noRows() is met by nothing, and the operators keep these
 * two apart.
 */
#include "platform/sql/sql.h"

#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

// Two or more conditions become "(a) AND (b)", since the separator closes one bracket and opens
// the next. A single one is returned without brackets, and none gives an empty piece.
Sql combined(QList<Sql> conditions, const QString& word) {
    conditions.removeIf([](const Sql& condition) { return condition.isEmpty(); });
    if (conditions.size() < 2)
        return conditions.value(0);
    return "(" + Sql::join(conditions, ") " + word + " (") + ")";
}

bool isPlainName(QStringView name) {
    return !name.isEmpty() && std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

} // namespace

Sql::Sql(const char* text, QList<Value> values) : Sql(QString::fromUtf8(text), std::move(values)) {}

Sql::Sql(QString text, QList<Value> values) : m_text(std::move(text)), m_values(std::move(values)) {}

Sql Sql::bound(Value value) {
    Sql sql("?");
    sql.m_values.append(std::move(value));
    return sql;
}

Sql Sql::join(const QList<Sql>& pieces, const QString& separator) {
    Sql joined;
    for (const Sql& piece : pieces) {
        if (!piece.isEmpty() && !joined.isEmpty())
            joined.m_text += separator;
        joined += piece;
    }
    return joined;
}

Sql& Sql::operator+=(const Sql& other) {
    m_text += other.m_text;
    m_values += other.m_values;
    return *this;
}

Sql operator&&(const Sql& a, const Sql& b) {
    return allOf({a, b});
}

Sql operator||(const Sql& a, const Sql& b) {
    return anyOf({a, b});
}

Sql operator!(const Sql& condition) {
    // An empty condition lets every row through, so its opposite lets none through.
    return condition.isEmpty() ? noRows() : "NOT (" + condition + ")";
}

Sql allOf(const QList<Sql>& conditions) {
    return conditions.contains(noRows()) ? noRows() : combined(conditions, "AND");
}

// An alternative that no index serves, even one that is never true, makes SQLite read the whole table.
Sql anyOf(const QList<Sql>& conditions) {
    QList<Sql> possible = conditions;
    const bool hadImpossible = possible.removeAll(noRows()) > 0;
    const Sql any = combined(possible, "OR");
    // When the impossible alternatives were all there was, an empty result would wrongly mean
    // every row.
    return any.isEmpty() && hadImpossible ? noRows() : any;
}

Sql noRows() {
    static const Sql never("1 = 0");
    return never;
}

Sql sqlName(const QString& name) {
    const QString lowerCase = name.trimmed().toLower();
    QString quoted;
    quoted.reserve(lowerCase.size() + 4);
    for (const QStringView part : lowerCase.tokenize(u'.')) {
        // Quotes and blanks inside a name are refused, so a name cannot end its own quoting.
        // Imenik.Naziv becomes "imenik"."naziv", while "a..b" fails on its empty middle part.
        if (!isPlainName(part))
            throw Error(QString("\"%1\" nije ispravan naziv tablice ili polja.").arg(name));
        quoted.append(quoted.isEmpty() ? QStringView(u"\"") : u".\"").append(part).append(u'"');
    }
    return Sql(std::move(quoted));
}

} // namespace vestar
