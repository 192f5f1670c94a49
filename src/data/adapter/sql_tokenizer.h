#pragma once

#include <QList>
#include <QString>

namespace vestar {

struct SqlToken {
    enum class Kind {
        Word,       ///< a name, keyword or number, with any points in it: "gdhead.uq_id", "12.5", "g.*"
        Literal,    ///< 'text', N'text' or {^2013-7-1}, with its delimiters
        QuotedName, ///< "name" or [name], with its delimiters
        Marker,     ///< "?" and the name that follows it, if any: "?ca__gdhead.uq_id"
        Symbol      ///< a bracket, comma, semicolon or operator: "(", "<=", "||", "!"
    };

    Kind kind;
    QString text;
    bool spaceBefore = false; ///< white space or a comment stood before it
    int depth = 0;            ///< brackets open around it; a bracket is outside its own pair
    bool unclosed = false;    ///< a literal or quoted name that runs to the end of the text

    /// True for this word or symbol in any letter case; never for anything quoted.
    bool is(QStringView wordOrSymbol) const;
};

using SqlTokens = QList<SqlToken>;

/// Cuts SQL text into tokens and drops white space and comments. Whatever rewrites SQL text does so on tokens,
/// which is what keeps the inside of a literal as its author wrote it. Never throws.
SqlTokens tokenizeSql(const QString& text);

/// The tokens on one line, with one blank wherever there was white space.
QString sqlText(const SqlTokens& tokens);

/// Cuts a list at the commas that stand outside its brackets. No tokens give no items.
QList<SqlTokens> splitAtCommas(const SqlTokens& tokens);

/// The clauses of one select statement, without their keywords. Sub-selects stay whole inside them.
struct SelectClauses {
    SqlTokens fields; ///< with any DISTINCT or ALL at its head
    SqlTokens from;   ///< with its hints and joins
    SqlTokens where;
    SqlTokens groupBy;
    SqlTokens having;
    SqlTokens orderBy;
    int top = 0; ///< "TOP n" may follow SELECT or stand as the last clause
};

/// Semicolons and an INTO clause are dropped.
SelectClauses splitSelect(const SqlTokens& tokens);

} // namespace vestar
