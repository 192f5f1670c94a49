#pragma once

#include "platform/sql/dialect.h"
#include "platform/sql/sql.h"
#include "platform/values/record.h"

namespace vestar {

/// A column, or something computed from columns. A declared column converts to it.
class Term {
public:
    Term(const DeclaredColumn& column);
    /// `result` names and types it in a select list.
    Term(Sql expression, ColumnSpec result);
    /// For a name that is data: "naziv" or "imenik.naziv". The engine tells its type.
    static Term named(const QString& name);
    static Term untyped(Sql expression, const QString& name);

    /// The same under another name in the result.
    Term as(const QString& name) const;

    const Sql& sql() const { return m_sql; }
    const ColumnSpec& result() const { return m_result; }
    bool isTyped() const { return m_typed; }

private:
    Sql m_sql;
    ColumnSpec m_result;
    bool m_typed = true;
};

// Each keeps the name of its argument, so that `row[gditem.grossmass]` reads `sumOf(gditem.grossmass)`.
Term upper(const Term& text);
Term sumOf(const Term& number);
Term minOf(const Term& term);
Term maxOf(const Term& term);
Term countAs(const QString& name);

/// What an index of the form holds of the column (Table::Index), so that a condition or an order over it reads the
/// index: `orderByDescending(keyTerm(db().dialect(), invhead.docrefnum, KeyForm::TrimmedLength))`. Named as the column.
Term keyTerm(Dialect dialect, const DeclaredColumn& column, KeyForm form);

/// The column, for a condition that no index is to serve. SQLite keeps no figures of how many rows share a value:
/// it takes an equality over any indexed column for as narrow as another, and may search among every row of a value
/// that a good share of the table holds (all messages of one kind) where another condition names a few. The engines
/// that keep such figures get the column as it is. It compares as the column does, whatever type the value that it
/// meets is bound as. Named as the column. Throws Error for a date or a date and time, which have no such form.
Term unindexed(Dialect dialect, const DeclaredColumn& column);

/// The right side of a comparison: a value, which is bound, or another term.
class Operand {
public:
    template <std::convertible_to<Value> T>
    Operand(const T& value) : Operand(fromValue(value)) {}
    Operand(const DeclaredColumn& column) : Operand(Term(column)) {}
    Operand(const Term& term) : m_sql(term.sql()) {}

    /// Empty for null.
    const Sql& sql() const { return m_sql; }

private:
    Operand() = default;
    static Operand fromValue(const Value& value);
    Sql m_sql;
};

// Conditions. Texts compare case-sensitively and without trailing blanks; a comparison with null matches no row.

Sql equals(const Term& term, const Operand& other);
Sql notEquals(const Term& term, const Operand& other);
Sql lessThan(const Term& term, const Operand& other);
Sql atMost(const Term& term, const Operand& other);
Sql greaterThan(const Term& term, const Operand& other);
Sql atLeast(const Term& term, const Operand& other);
/// For an operator that is data: "=", "==", "<>", "!=", "#", "<", "<=", ">" or ">=". Throws Error for any other.
Sql compares(const Term& term, const QString& comparison, const Operand& other);
/// Both ends included.
Sql between(const Term& term, const Operand& low, const Operand& high);
/// An empty list matches no row.
Sql isIn(const Term& term, const QList<Value>& values);
/// `subquery` is a select of one column.
Sql isInResult(const Term& term, const Sql& subquery);
Sql isNull(const Term& term);
/// Null, or the empty value of the term's type.
Sql isBlank(const Term& term);
/// equals(), but for a blank text isBlank(), so that a null stands for the blank as well.
Sql equalsOrBlank(const Term& term, const QString& text);

// "%" and "_" in the text stand for themselves. To ignore case: `contains(upper(imenik.naziv), typed.toUpper())`.
Sql beginsWith(const Term& term, const QString& text);
Sql endsWith(const Term& term, const QString& text);
Sql contains(const Term& term, const QString& text);

/// Every member equals the column of its name, qualified by `table` when that is given.
Sql matches(const Record& values, const QString& table = {});

} // namespace vestar
