/*
 * Turns the text of an expression into a tree of terms by precedence climbing. The Parser splits
 * the text into tokens when it is made and then only moves m_next forward. operand() reads one
 * value, prefix operator or bracket, and expression() joins such operands for as long as the
 * operators between them bind tightly enough; the two call each other for the nested parts.
 * Failures are thrown through Source::fail at the current token.
 */
#include "platform/expression/syntax.h"

#include <algorithm>

namespace vestar::syntax {
namespace {

// Parsing and evaluation both recurse, so stored text must not choose how deep.
constexpr int maxNesting = 64;
// A long chain such as 1 + 1 + 1 hardly nests while it is parsed, but its tree grows by one level
// with each operator, so the height needs a limit of its own.
constexpr int maxHeight = 256;

// From the loosest to the tightest. The values are compared and incremented, so the order is part
// of the grammar. No infix has Sign, so expression(Sign) reads a single operand.
enum Precedence { Disjunction, Conjunction, Comparison, Sum, Product, Sign };

struct Infix {
    const char* symbol;
    Operator op;
    Precedence precedence;
};

// The order of the rows does not matter, as at() compares whole tokens: "<" does not match a "<="
// token.
constexpr Infix infixes[] = {
    {"or", Operator::Or, Disjunction},
    {"and", Operator::And, Conjunction},
    {"=", Operator::Equal, Comparison},
    {"==", Operator::Equal, Comparison},
    {"!=", Operator::NotEqual, Comparison},
    {"<>", Operator::NotEqual, Comparison},
    {"#", Operator::NotEqual, Comparison},
    {"$", Operator::ContainedIn, Comparison},
    {"<", Operator::Less, Comparison},
    {"<=", Operator::LessOrEqual, Comparison},
    {">", Operator::Greater, Comparison},
    {">=", Operator::GreaterOrEqual, Comparison},
    {"+", Operator::Add, Sum},
    {"-", Operator::Subtract, Sum},
    {"*", Operator::Multiply, Product},
    {"/", Operator::Divide, Product},
    {"%", Operator::Remainder, Product},
};

class Parser {
public:
    explicit Parser(const Source& source) : m_source(source), m_tokens(tokenize(source)) {}

    Term run() {
        Term term = expression(Disjunction);
        if (current().kind != Token::Kind::End)
            fail("Očekuje se operator ili kraj izraza");
        return term;
    }

private:
    // Relies on an End token closing the list: m_next moves only past symbols, literals and names,
    // so it stops there.
    const Token& current() const { return m_tokens[m_next]; }
    bool at(const char* symbol) const { return current().kind == Token::Kind::Symbol && current().text == symbol; }
    [[noreturn]] void fail(const QString& problem) const { m_source.fail(problem, current().offset); }

    bool take(const char* symbol) {
        const bool found = at(symbol);
        m_next += found;
        return found;
    }

    void closeBracket() {
        if (!take(")"))
            fail("Nedostaje zagrada \")\"");
    }

    // Keeps a term's height one above its tallest operand, and refuses the tree while it is built,
    // before anything recurses over it.
    void addOperand(Term& term, Term operand) const {
        term.height = std::max(term.height, operand.height + 1);
        if (term.height > maxHeight)
            fail("Izraz je predug");
        term.operands.push_back(std::move(operand));
    }

    Term operation(Operator op, int offset, Term first) const {
        Term term{.kind = Term::Kind::Operation, .offset = offset, .op = op};
        addOperand(term, std::move(first));
        return term;
    }

    Term expression(int lowest) {
        if (++m_nesting > maxNesting)
            fail("Izraz je preduboko ugniježđen");
        Term left = operand();
        for (;;) {
            const auto infix = std::ranges::find_if(infixes, [&](const Infix& each) { return at(each.symbol); });
            if (infix == std::end(infixes) || infix->precedence < lowest)
                break;
            left = operation(infix->op, m_tokens[m_next++].offset, std::move(left));
            // The right side takes only tighter operators, so equal ones group from the left: 10 -
            // 4 - 3 becomes (10 - 4) - 3 = 3, while in 10 - 4 * 2 the right side takes the whole
            // product.
            addOperand(left, expression(infix->precedence + 1));
        }
        --m_nesting;
        return left;
    }

    Term operand() {
        // The reference stays valid while m_next moves on, because m_tokens does not change after
        // construction.
        const Token& token = current();
        // Reads a whole comparison but stops at and and or: "not a = b" negates a = b, while "not
        // a and b" is (not a) and b.
        if (take("!") || take("not"))
            return operation(Operator::Not, token.offset, expression(Comparison));
        // Binds tighter than any infix, so -2 * 3 is (-2) * 3.
        if (take("-"))
            return operation(Operator::Negate, token.offset, expression(Sign));
        if (take("+"))
            return expression(Sign);
        if (take("(")) {
            Term inner = expression(Disjunction);
            closeBracket();
            return inner;
        }
        if (token.kind != Token::Kind::Literal && token.kind != Token::Kind::Name)
            fail("Očekuje se vrijednost");
        ++m_next;
        if (token.kind == Token::Kind::Literal)
            return {.offset = token.offset, .literal = token.literal};
        if (take("("))
            return call(token);
        return {.kind = Term::Kind::Name, .offset = token.offset, .path = token.text.split(u'.')};
    }

    Term call(const Token& name) {
        // The name of a function stays whole in path[0], where the Evaluator looks it up; only a
        // plain name is split at its dots.
        Term term{.kind = Term::Kind::Call, .offset = name.offset, .path = {name.text}};
        if (!at(")")) {
            do
                addOperand(term, expression(Disjunction));
            while (take(","));
        }
        closeBracket();
        return term;
    }

    const Source& m_source;
    std::vector<Token> m_tokens;
    size_t m_next = 0;
    int m_nesting = 0;
};

} // namespace

Term parse(const Source& source) {
    return Parser(source).run();
}

} // namespace vestar::syntax
