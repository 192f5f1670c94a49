/*
 * Applies one operator to one or two values, for the Evaluator and for those built-in functions
 * that compare or take a remainder. apply() settles nulls and the unary operators first, then
 * sends comparisons to order() and the rest to arithmetic(), which picks a rule by the types of
 * the operands and throws when none fits. And and Or are settled earlier, by the Evaluator.
 */
#include "platform/expression/syntax.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

#include <limits>

namespace vestar::syntax {
namespace {

using Type = Value::Type;

[[noreturn]] void refuseOperands() {
    throw Error("Operator ne prihvaća vrijednosti te vrste");
}

bool isMoment(const Value& value) {
    return value.is(Type::Date) || value.is(Type::DateTime);
}

// Texts are compared after trimmedRight(), so blanks that it removes at the end make no
// difference. A date beside a date-time is compared as a date-time.
std::weak_ordering order(const Value& left, const Value& right) {
    if (left.isText() && right.isText())
        return compareText(trimmedRight(left.text()), trimmedRight(right.text()));
    if (isMoment(left) && isMoment(right) && left.type() != right.type())
        return compare(left.dateTime(), right.dateTime());
    return compare(left, right);
}

Decimal calculate(Operator op, Decimal left, Decimal right) {
    switch (op) {
    case Operator::Add: return left + right;
    case Operator::Subtract: return left - right;
    case Operator::Multiply: return left * right;
    case Operator::Divide: return left / right;
    // Floors the quotient, so the result takes the sign of the divisor: -7 % 3 is -7 - 3 * -3 = 2.
    default: return left - right * (left / right).floor();
    }
}

Value numberArithmetic(Operator op, const Value& left, const Value& right) {
    const Decimal result = calculate(op, left.number(), right.number());
    // Division gives a Decimal even when it comes out even, and so does an integer result too
    // large for 64 bits, instead of wrapping round.
    const bool staysInteger = left.is(Type::Integer) && right.is(Type::Integer) && op != Operator::Divide &&
                              result.abs() <= std::numeric_limits<qint64>::max();
    return staysInteger ? Value(result.toInteger()) : Value(result);
}

/// Dates count in days and date-times in seconds.
Value shifted(const Value& moment, Decimal amount) {
    // An empty date stays empty, whatever is added to it.
    if (isEmpty(moment))
        return moment;
    if (amount.abs() > 1'000'000'000'000)
        throw Error("Datum je izvan dopuštenog raspona");
    return moment.is(Type::Date) ? Value(moment.date().addDays(amount.toInteger()))
                                 : Value(moment.dateTime().addSecs(amount.toInteger()));
}

Value arithmetic(Operator op, const Value& left, const Value& right) {
    const bool adds = op == Operator::Add;
    const bool subtracts = op == Operator::Subtract;
    if (left.isNumeric() && right.isNumeric())
        return numberArithmetic(op, left, right);
    if (adds && left.isText() && right.isText())
        return QString(left.text() + right.text());
    if ((adds || subtracts) && isMoment(left) && right.isNumeric())
        return shifted(left, adds ? right.number() : -right.number());
    if (adds && left.isNumeric() && isMoment(right))
        return shifted(right, left.number());
    // Must stand before the next case, which also matches two dates but counts seconds: 10 May
    // minus 1 May is 9 here, not 777600.
    if (subtracts && left.is(Type::Date) && right.is(Type::Date))
        return right.date().daysTo(left.date());
    if (subtracts && isMoment(left) && isMoment(right))
        return right.dateTime().secsTo(left.dateTime());
    refuseOperands();
}

} // namespace

Value apply(Operator op, const Value& left, const Value& right) {
    if (left.isNull())
        return {};
    if (op == Operator::Not)
        return !left.logical();
    // As 0 minus the value, negation keeps an integer an integer and refuses texts and dates, for
    // which arithmetic() has no such rule.
    if (op == Operator::Negate)
        return arithmetic(Operator::Subtract, 0, left);
    // Only after the unary operators, whose right operand is null by design.
    if (right.isNull())
        return {};
    switch (op) {
    case Operator::Equal: return order(left, right) == 0;
    case Operator::NotEqual: return order(left, right) != 0;
    case Operator::Less: return order(left, right) < 0;
    case Operator::LessOrEqual: return order(left, right) <= 0;
    case Operator::Greater: return order(left, right) > 0;
    case Operator::GreaterOrEqual: return order(left, right) >= 0;
    // An empty text counts as contained in nothing, although QString::contains() would say yes.
    case Operator::ContainedIn: return !left.text().isEmpty() && right.text().contains(left.text());
    default: return arithmetic(op, left, right);
    }
}

} // namespace vestar::syntax
