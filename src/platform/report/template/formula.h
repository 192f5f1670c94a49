#pragma once

#include "platform/expression/expression.h"

#include <optional>

namespace vestar::report {

/// An expression of a template. Each `sum(...)` in it is taken out and stands there as a variable, because its
/// argument is evaluated over many rows.
struct Formula {
    struct Sum {
        QString variable;
        Expression term;
    };

    /// Throws Error.
    explicit Formula(const QString& text);

    Expression expression;
    std::vector<Sum> sums;
    /// "amount" or "item.amount" when the formula is that name or its sum, else "".
    QString field;
};

/// One `{formula}` or `{formula:2z}` of a text.
struct Placeholder {
    QString before; ///< the literal text that leads up to it
    Formula formula;
    std::optional<int> decimals;
    bool blankWhenZero = false;
};

/// A line of text with placeholders. `{{` is a brace.
struct TextPattern {
    /// Throws Error.
    explicit TextPattern(const QString& text);

    std::vector<Placeholder> placeholders;
    QString tail;
};

} // namespace vestar::report
