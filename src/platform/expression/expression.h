#pragma once

#include "platform/expression/scope.h"

#include <memory>
#include <vector>

namespace vestar {

/// An expression that is stored as data, parsed once and evaluated many times. Copies are cheap. The language is
/// described in docs/formats.md. It cannot reach files or processes.
///
///     Expression total("ROUND(item.price * quantity, 2)");
///     Decimal amount = total.evaluate(scope).number();
class Expression {
public:
    /// Gives null.
    Expression();
    /// Throws ParseError. `source` says in messages where the text comes from.
    explicit Expression(const QString& text, const QString& source = {});

    const QString& text() const;

    /// Throws ParseError, with the position, for an unknown name, unlike types or a failed function.
    Value evaluate(const Scope& scope = Scope()) const;
    /// For conditions: null counts as false, and any other type but logical throws.
    bool test(const Scope& scope) const;

    /// The names it uses, in lower case and with their members: "quantity", "item.price".
    QStringList names() const;
    /// The functions it calls, in lower case, built-in ones included.
    QStringList functions() const;
    /// Evaluates nothing, but throws ParseError for a name or function that the scope does not know and for a wrong
    /// number of arguments, also in branches that an evaluation would not take.
    void check(const Scope& scope) const;

private:
    struct Parsed;
    std::shared_ptr<const Parsed> m_parsed;
};

/// A text with `<<expression>>` placeholders. Values are put in as convToChar() writes them, null as nothing, and
/// are not merged again.
class TextTemplate {
public:
    TextTemplate() = default;
    /// Throws ParseError.
    explicit TextTemplate(const QString& text, const QString& source = {});

    QString merge(const Scope& scope) const;
    const std::vector<Expression>& expressions() const { return m_expressions; }

private:
    QStringList m_literals; ///< one before each expression, and one after the last
    std::vector<Expression> m_expressions;
};

Value evaluate(const QString& expression, const Scope& scope = Scope());
QString mergeText(const QString& text, const Scope& scope);

} // namespace vestar
