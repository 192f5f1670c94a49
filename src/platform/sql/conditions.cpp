/*
 * Builds the SQL of conditions and computed select terms as text with bound values; nothing here
 * runs a statement. A Term carries an expression with the name and type of its result, and an
 * Operand carries the right side, empty when its value is null. The comparison functions go
 * through comparison(), so the rule for null sits in one place, and the three text searches go
 * through like(), which escapes the text.
 */
#include "platform/sql/conditions.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

Term applied(const char* function, const Term& term, const ColumnSpec& result) {
    Term call(function + ("(" + term.sql() + ")"), result);
    // The constructor marks a term as typed, so a call over an untyped argument is rebuilt through
    // untyped(), which keeps only the name of `result`.
    return term.isTyped() ? call : Term::untyped(call.sql(), result.name);
}

Sql comparison(const Term& term, const QString& sign, const Operand& other) {
    // An empty operand means null and replaces the whole condition, for "<>" as well. The sign
    // becomes part of the statement's text, so callers pass a fixed one or one that compares() has
    // checked.
    return other.sql().isEmpty() ? noRows() : term.sql() + Sql(" " + sign + " ") + other.sql();
}

// "[" opens a character class on SQL Server.
Sql like(const Term& term, const char* before, const QString& text, const char* after) {
    QString pattern = before;
    for (const QChar character : text) {
        // The escape character must itself be escaped: "5%!" between two "%" becomes "%5!%!!%".
        // `before` and `after` are added as they are, so they stay wildcards.
        if (QStringView(u"!%_[").contains(character))
            pattern += u'!';
        pattern += character;
    }
    return term.sql() + " LIKE " + Sql::bound(QString(pattern + after)) + " ESCAPE '!'";
}

} // namespace

Term::Term(const DeclaredColumn& column) : m_sql(sqlName(column.qualifiedName())), m_result(column) {}

Term::Term(Sql expression, ColumnSpec result) : m_sql(std::move(expression)), m_result(std::move(result)) {}

Term Term::named(const QString& name) {
    // The result takes the part after the last dot: "imenik.naziv" is read back as "naziv".
    return untyped(sqlName(name), name.trimmed().section(u'.', -1));
}

Term Term::untyped(Sql expression, const QString& name) {
    Term term(std::move(expression), {.name = name});
    term.m_typed = false;
    return term;
}

Term Term::as(const QString& name) const {
    Term renamed = *this;
    renamed.m_result.name = name;
    return renamed;
}

Term upper(const Term& text) {
    return applied("UPPER", text, text.result());
}

Term sumOf(const Term& number) {
    ColumnSpec total = number.result();
    // A sum can need more digits than the column holds, so the column's width is not carried over.
    total.width = 0;
    return applied("SUM", number, total);
}

Term minOf(const Term& term) {
    return applied("MIN", term, term.result());
}

Term maxOf(const Term& term) {
    return applied("MAX", term, term.result());
}

Term keyTerm(Dialect dialect, const DeclaredColumn& column, KeyForm form) {
    if (form == KeyForm::Stored)
        return column;
    // Forms other than Stored and Trimmed are typed as Integer here; a new form that gives
    // anything else needs its own case.
    const ColumnSpec result = form == KeyForm::Trimmed ? ColumnSpec{column.name, ColumnType::Text, column.width}
                                                       : ColumnSpec{column.name, ColumnType::Integer};
    return Term(computedKey(dialect, form, Term(column).sql()), result);
}

Term unindexed(Dialect dialect, const DeclaredColumn& column) {
    // SQLite gives a value compared with a column the column's affinity: a text column finds "415" for the number
    // 415, a decimal one, kept as text, 5 for a whole 5, a whole one 7 for the text "7". A unary plus would drop that
    // affinity and find nothing. A cast to the type of the column's affinity keeps its values, its collation and
    // that affinity, and is out of every index's reach. A date column has a number's affinity but holds text, which
    // such a cast would turn into a number: it is refused, on every engine alike.
    const char* affinity = nullptr;
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Number: affinity = "TEXT"; break;
    case ColumnType::Integer:
    case ColumnType::Logical: affinity = "INTEGER"; break;
    case ColumnType::Blob: affinity = "BLOB"; break;
    case ColumnType::Date:
    case ColumnType::DateTime:
        throw Error(QString("Stupac %1 nema oblika koji bi se uspoređivao mimo indeksa.").arg(column.name));
    }
    // Stays after the switch: returned earlier, a date column would pass on the servers and fail
    // only on SQLite.
    if (dialect != Dialect::Sqlite)
        return column;
    return Term("CAST(" + Term(column).sql() + Sql(QString(" AS %1)").arg(affinity)), column);
}

Term countAs(const QString& name) {
    return Term("COUNT(*)", {name, ColumnType::Integer});
}

Operand Operand::fromValue(const Value& value) {
    Operand operand;
    // A null leaves m_sql empty, which comparison() reads as matching nothing. Only the bound
    // value loses its trailing blanks; the column's side is not touched.
    if (!value.isNull())
        operand.m_sql = Sql::bound(value.isText() ? Value(trimmedRight(value.text())) : value);
    return operand;
}

Sql equals(const Term& term, const Operand& other) {
    return comparison(term, "=", other);
}

Sql notEquals(const Term& term, const Operand& other) {
    return comparison(term, "<>", other);
}

Sql lessThan(const Term& term, const Operand& other) {
    return comparison(term, "<", other);
}

Sql atMost(const Term& term, const Operand& other) {
    return comparison(term, "<=", other);
}

Sql greaterThan(const Term& term, const Operand& other) {
    return comparison(term, ">", other);
}

Sql atLeast(const Term& term, const Operand& other) {
    return comparison(term, ">=", other);
}

Sql compares(const Term& term, const QString& written, const Operand& other) {
    const QString sign = written.trimmed();
    if (sign == "=" || sign == "==")
        return equals(term, other);
    if (sign == "<>" || sign == "!=" || sign == "#")
        return notEquals(term, other);
    // Only a sign found in this list goes on as written, since it ends up in the statement's text.
    if (sign == "<" || sign == "<=" || sign == ">" || sign == ">=")
        return comparison(term, sign, other);
    throw Error(QString("\"%1\" nije operator usporedbe.").arg(written));
}

Sql between(const Term& term, const Operand& low, const Operand& high) {
    // A null at either end makes that half match nothing, so the range is not open there.
    return atLeast(term, low) && atMost(term, high);
}

Sql isIn(const Term& term, const QList<Value>& values) {
    QList<Sql> items;
    for (const Value& value : values)
        items.append(Operand(value).sql());
    const Sql list = Sql::join(items, ", ");
    // "IN ()" is a syntax error on the servers, so an empty list never gets that far.
    return list.isEmpty() ? noRows() : isInResult(term, list);
}

Sql isInResult(const Term& term, const Sql& subquery) {
    return term.sql() + " IN (" + subquery + ")";
}

Sql isNull(const Term& term) {
    return term.sql() + " IS NULL";
}

Sql isBlank(const Term& term) {
    return isNull(term) || equals(term, term.result().blank());
}

Sql equalsOrBlank(const Term& term, const QString& text) {
    // Blanks are trimmed on both sides only for this test: " A " is still compared as " A", its
    // leading blank kept.
    return text.trimmed().isEmpty() ? isBlank(term) : equals(term, text);
}

Sql beginsWith(const Term& term, const QString& text) {
    // Unlike in equals(), trailing blanks of the text count. An empty text gives the pattern "%",
    // which matches every term that is not null.
    return like(term, "", text, "%");
}

Sql endsWith(const Term& term, const QString& text) {
    return like(term, "%", text, "");
}

Sql contains(const Term& term, const QString& text) {
    return like(term, "%", text, "%");
}

Sql matches(const Record& values, const QString& table) {
    QList<Sql> conditions;
    // A null member goes through equals() too, so the record then matches no row, not the rows
    // where that column is null.
    for (const QString& name : values.names())
        conditions.append(equals(Term::named(table.isEmpty() ? name : table + u'.' + name), values.at(name)));
    return allOf(conditions);
}

} // namespace vestar
