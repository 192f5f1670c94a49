/*
 * Evaluates parsed expressions by walking their tree of terms against a Scope. An Expression
 * parses in its constructor and shares the unchanging result with its copies; each evaluation
 * makes a short-lived Evaluator over it. Values flow upwards: names come from the scope, calls and
 * operations combine their operands, and literals are returned as they are. A problem of the
 * expression itself is reported through Source::fail with the offset of the term concerned.
 * check() visits the terms without computing, through the same lookups as an evaluation.
 */
#include "platform/expression/expression.h"

#include "platform/diagnostics/error.h"
#include "platform/expression/builtins.h"
#include "platform/expression/syntax.h"

namespace vestar {

using syntax::Operator;
using syntax::Term;

namespace {

// Holds references only, so it must not outlive the source or the scope.
class Evaluator {
public:
    Evaluator(const syntax::Source& source, const Scope& scope) : m_source(source), m_scope(scope) {}

    Value value(const Term& term) const {
        switch (term.kind) {
        case Term::Kind::Name: return named(term);
        case Term::Kind::Call: return call(term);
        case Term::Kind::Operation: return operation(term);
        default: return term.literal;
        }
    }

    /// Nothing for null.
    std::optional<bool> truth(const Term& term) const {
        const Value result = value(term);
        if (result.isNull())
            return std::nullopt;
        if (!result.is(Value::Type::Logical))
            m_source.fail("Očekuje se logička vrijednost", term.offset);
        return result.logical();
    }

    // For "item.price" the scope is first asked for the field price of item, which uses up both
    // parts. Failing that, item alone is looked up as a name, and the remaining parts are read one
    // by one as members of records. A value that is no record, or lacks the member, makes the
    // whole path unknown.
    Value named(const Term& term) const {
        const QStringList& path = term.path;
        std::optional<Value> found = path.size() > 1 ? m_scope.findField(path[0], path[1]) : std::nullopt;
        qsizetype used = found ? 2 : 1;
        if (!found)
            found = m_scope.findName(path[0]);
        for (; found && used < path.size(); ++used) {
            const bool hasMember = found->is(Value::Type::Record) && found->record().has(path[used]);
            found = hasMember ? std::optional(found->record().value(path[used])) : std::nullopt;
        }
        // A known name whose value is null passes here: only an empty optional means unknown.
        if (!found)
            m_source.fail(QString("Nepoznato ime \"%1\"").arg(path.join(u'.')), term.offset);
        return *found;
    }

    const Function& function(const Term& term) const {
        const QString& name = term.path[0];
        // The scope is asked first, so its function hides a built-in one of the same name.
        const Function* found = m_scope.findFunction(name);
        if (!found)
            found = syntax::findBuiltIn(name);
        if (!found)
            m_source.fail(QString("Nepoznata funkcija \"%1\"").arg(name), term.offset);
        if (std::ssize(term.operands) < found->minArguments || std::ssize(term.operands) > found->maxArguments)
            m_source.fail(QString("Pogrešan broj argumenata funkcije \"%1\"").arg(name), term.offset);
        return *found;
    }

private:
    // Gives an Error that knows no position the offset of this term. Callers evaluate the operands
    // before they come here, so that a failure inside an operand is reported at its own place.
    template <class Step>
    Value located(const Term& term, Step step) const {
        try {
            return step();
        } catch (const Error& error) {
            m_source.fail(error.message(), term.offset);
        }
    }

    Value call(const Term& term) const {
        const Function called = function(term);
        // Entries without a callable, such as iif and icase, get their operands unevaluated, so a
        // branch that is not taken cannot fail.
        if (!called.call)
            return choose(term.operands);
        Arguments arguments;
        for (const Term& operand : term.operands)
            arguments << value(operand);
        // What a registered function throws, such as a failed read, is no fault of the expression.
        if (m_scope.findFunction(term.path[0]))
            return called.call(arguments);
        return located(term, [&] { return called.call(arguments); });
    }

    /// Pairs of a condition and a result, then an optional last result.
    Value choose(const std::vector<Term>& cases) const {
        // iif(c, a, b) tests c at 0, and if it does not hold, index reaches 2 and b is the last
        // result. With an even number of operands none is left over, and the result is null. A
        // null condition counts as false.
        size_t index = 0;
        for (; index + 1 < cases.size(); index += 2)
            if (truth(cases[index]).value_or(false))
                return value(cases[index + 1]);
        return index < cases.size() ? value(cases[index]) : Value();
    }

    Value operation(const Term& term) const {
        // Must come before the operands are evaluated, because junction may skip the right one.
        if (term.op == Operator::And || term.op == Operator::Or)
            return junction(term, term.op == Operator::Or);
        const Value left = value(term.operands[0]);
        // A unary operator gets a null right operand, which apply() does not look at for Not and
        // Negate.
        const Value right = term.operands.size() > 1 ? value(term.operands[1]) : Value();
        return located(term, [&] { return syntax::apply(term.op, left, right); });
    }

    // `deciding` is the value that settles the result alone: true for Or, false for And. The right
    // side runs only if the left does not settle it, so "x <> 0 and 10 / x > 1" does not divide
    // when x is 0. Null means unknown: false and null is false, but true and null is null.
    Value junction(const Term& term, bool deciding) const {
        const auto left = truth(term.operands[0]);
        if (left == deciding)
            return deciding;
        const auto right = truth(term.operands[1]);
        if (right == deciding)
            return deciding;
        // Neither side decided, so two known sides both hold the opposite value.
        return left && right ? Value(!deciding) : Value();
    }

    const syntax::Source& m_source;
    const Scope& m_scope;
};

void forEach(const Term& term, Term::Kind kind, const std::function<void(const Term&)>& visit) {
    if (term.kind == kind)
        visit(term);
    for (const Term& operand : term.operands)
        forEach(operand, kind, visit);
}

QStringList pathsOf(const Term& root, Term::Kind kind) {
    QStringList paths;
    forEach(root, kind, [&](const Term& term) { paths << term.path.join(u'.'); });
    paths.removeDuplicates();
    return paths;
}

} // namespace

struct Expression::Parsed {
    syntax::Source source;
    Term root;
};

// Default-made expressions share one Parsed, so the other methods can follow m_parsed without a
// null check.
Expression::Expression() {
    static const auto nothing = std::make_shared<const Parsed>();
    m_parsed = nothing;
}

Expression::Expression(const QString& text, const QString& source)
    : m_parsed(std::make_shared<const Parsed>(Parsed{{text, source}, syntax::parse({text, source})})) {}

const QString& Expression::text() const {
    return m_parsed->source.text;
}

Value Expression::evaluate(const Scope& scope) const {
    const auto parsed = m_parsed; // A command may release the menu that holds this expression.
    return Evaluator(parsed->source, scope).value(parsed->root);
}

bool Expression::test(const Scope& scope) const {
    return Evaluator(m_parsed->source, scope).truth(m_parsed->root).value_or(false);
}

QStringList Expression::names() const {
    return pathsOf(m_parsed->root, Term::Kind::Name);
}

QStringList Expression::functions() const {
    return pathsOf(m_parsed->root, Term::Kind::Call);
}

// Functions are checked before names, so an unknown function is reported first even when an
// unknown name stands to its left. The names are really looked up, so the scope must offer them as
// for an evaluation.
void Expression::check(const Scope& scope) const {
    const Evaluator evaluator(m_parsed->source, scope);
    forEach(m_parsed->root, Term::Kind::Call, [&](const Term& term) { evaluator.function(term); });
    forEach(m_parsed->root, Term::Kind::Name, [&](const Term& term) { evaluator.named(term); });
}

Value evaluate(const QString& expression, const Scope& scope) {
    return Expression(expression).evaluate(scope);
}

} // namespace vestar
