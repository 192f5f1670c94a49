#pragma once

#include "platform/sql/conditions.h"
#include "platform/sql/dialect.h"

namespace vestar {

struct OrderKey {
    OrderKey(const DeclaredColumn& column) : term(column) {}
    OrderKey(Term term, bool descending = false) : term(std::move(term)), descending(descending) {}

    Term term;
    bool descending = false;
};

inline OrderKey descending(const Term& term) {
    return {term, true};
}

/// `{descending(gdhead.decldate), gdhead.locrefnum}`
using OrderKeys = QList<OrderKey>;

/// Reads what follows ORDER BY: "docdate desc, docrefnum".
OrderKeys parseOrder(const QString& text);

struct FromItem {
    Sql source; ///< a table, or a bracketed sub-select
    QString alias;
};

struct JoinItem {
    QString mode; ///< "LEFT", "INNER" and so on; empty for a plain join
    Sql table;
    QString alias;
    Sql on;
};

/// Conditions kept by name, which ignores case. All of them must hold.
class NamedConditions {
public:
    /// Adds or replaces. An empty condition removes the name.
    void set(const QString& name, const Sql& condition);
    /// Empty when there is none.
    Sql value(const QString& name) const;
    Sql combined() const;

private:
    QList<std::pair<QString, Sql>> m_entries;
};

/// The name of the condition that a query starts with, and that a read by key replaces.
inline constexpr char rootFilter[] = "root";

/// A select statement held clause by clause, so that each can be changed between two fills.
struct SqlObject {
    Sql fields;
    bool distinct = false;
    QList<FromItem> from;
    QString with; ///< table hints, without brackets; only SQL Server is given them
    QList<JoinItem> joins;
    NamedConditions where;
    Sql group;
    NamedConditions having;
    OrderKeys order;
    int top = 0; ///< 0 sets no limit

    /// Splits a command, which comes out in upper case, literals included.
    static SqlObject parse(const QString& command);

    Sql statement(Dialect dialect) const;
    /// The FROM list alone, without hints and joins.
    Sql fromList() const;
    /// The table that the select list writes before this field; "" when it writes none.
    QString fieldTable(const QString& field) const;
    /// Puts the table before every item of the select list that is a bare name or "*".
    void qualifyFields(const QString& table);
};

} // namespace vestar
