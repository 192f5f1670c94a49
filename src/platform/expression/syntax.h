#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <vector>

/// The inside of Expression.
namespace vestar::syntax {

enum class Operator {
    Or,
    And,
    Not,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    ContainedIn,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Negate
};

struct Term {
    enum class Kind { Literal, Name, Call, Operation };

    Kind kind = Kind::Literal;
    int offset = 0;
    int height = 1;
    Value literal;
    Operator op = Operator::Or;
    QStringList path; ///< in lower case: a name and its members, or the one name of a function
    std::vector<Term> operands;
};

/// An expression's text and where it comes from.
struct Source {
    QString text;
    QString origin;

    [[noreturn]] void fail(const QString& problem, int offset) const;
};

struct Token {
    enum class Kind { Literal, Name, Symbol, End };

    Kind kind = Kind::End;
    int offset = 0;
    QString text; ///< in lower case; ".and." and its kind without their points
    Value literal;
};

/// The last token is the End.
std::vector<Token> tokenize(const Source& source);
Term parse(const Source& source);

/// Any operator but And and Or; a unary one ignores `right`. Throws Error for operands that it does not take.
Value apply(Operator op, const Value& left, const Value& right = {});

} // namespace vestar::syntax
