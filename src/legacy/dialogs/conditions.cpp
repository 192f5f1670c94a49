/*
 * Keeps one condition per field and turns the set into either a test of cursor records or a
 * condition for a statement. add() checks the typed text and stores it as parts, together with a
 * literal. rowTest() and sql() both go through termsOf(), which converts the parts to typed
 * values, and then join the results by AND or OR. Wrong numbers, logicals and comma counts are
 * refused in add(), but a wrong date passes it and surfaces as an Error when the test or statement
 * condition is built.
 */
#include "legacy/dialogs/conditions.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/sql/conditions.h"
#include "platform/values/decimal.h"
#include "platform/values/text.h"

#include <QRegularExpression>

namespace vestar {

const ConditionTexts englishConditionTexts{
    .betweenComma = "Please use one and only one comma to seperate your search values",
    .betweenCommaTitle = "Warning",
    .numeric = "Please enter numeric data",
    .numericTitle = "Warning",
};

const ConditionTexts croatianConditionTexts{
    .betweenComma = "Molim koristiti samo jedan zarez(,) za odvajanje vrijednost",
    .betweenCommaTitle = "Poruka",
    .numeric = "Unesite numerički podatak",
    .numericTitle = "Greška",
};

namespace {

using SqlTerm = vestar::Term;

bool isNumericType(QChar type) {
    return QStringView(u"YNFBI").contains(type);
}

// Takes "5", "-5." and ".5", but not "1e5", "1,5" or an empty text. valueOf() dereferences the
// parsed number without a check and depends on this.
bool isPlainNumber(const QString& text) {
    static const QRegularExpression plain(R"(^[+-]?(\d+\.?\d*|\.\d+)$)");
    return plain.match(text.trimmed()).hasMatch();
}

/// A text between single quotes, its own quotes doubled, so that it is sought as typed.
QString textLiteral(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', "''") + u'\'';
}

// A non-empty result marks the row as having a condition, while rowTest() and sql() work from the
// parts. Two dates give {01/02/2024},{05/02/2024}; braces or dots already typed are removed first
// so that they are not doubled.
QString literalOf(QChar type, const QStringList& parts) {
    QStringList literals;
    for (const QString& part : parts) {
        if (type == u'C' || type == u'M')
            literals << textLiteral(part);
        else if (type == u'D' || type == u'T')
            literals << u'{' + QString(part).remove(u'{').remove(u'}') + u'}';
        else if (type == u'L')
            literals << u'.' + QString(part).remove(u'.').toUpper() + u'.';
        else
            literals << part;
    }
    return literals.join(u',');
}

QDate dayOf(const QString& typed) {
    const QDate day = QDate::fromString(typed.trimmed(), "dd/MM/yyyy");
    if (!day.isValid())
        throw Error(QString("\"%1\" nije datum").arg(typed.trimmed()));
    return day;
}

/// The value of one part, of the type that the field holds; a date-time field is compared by its day.
Value valueOf(QChar type, const QString& part) {
    if (type == u'C' || type == u'M')
        return part;
    if (type == u'D' || type == u'T')
        return dayOf(part);
    if (type == u'L')
        return part.trimmed().toUpper() == "T";
    return *Decimal::parse(part.trimmed());
}

// Gives the field's place relative to the value, so "less" means that the field comes first. With
// "Zag" sought, "Zagreb" is cut to "Zag" and counts as equal, so it meets ">=" and "<=" but not
// ">".
std::weak_ordering compareTerm(QChar type, const Value& field, const Value& value, bool foldCase) {
    if (type == u'C' || type == u'M') {
        QString text = field.text(), wanted = value.text();
        if (foldCase) {
            text = text.toUpper();
            wanted = wanted.toUpper();
        }
        // As far as the value reaches: "=" is "begins with".
        return compareText(QStringView(text).left(wanted.size()), wanted);
    }
    if (type == u'D' || type == u'T') {
        const QDate day = field.is(Value::Type::DateTime) ? field.dateTime().date() : field.date();
        return compare(Value(day), Value(value.date()));
    }
    // Unequal logicals have no real order; "less" merely makes "=" fail and "<>" hold, the two
    // operators offered for them.
    if (type == u'L')
        return field.logical() == value.logical() ? std::weak_ordering::equivalent : std::weak_ordering::less;
    return compare(Value(field.number()), Value(value.number()));
}

// meets() deals with "Between" and "$" before it calls this, so what is left for the last line is
// "<".
bool holds(std::weak_ordering order, const QString& op) {
    if (op == "=")
        return order == 0;
    if (op == "<>")
        return order != 0;
    if (op == ">=")
        return order >= 0;
    if (op == "<=")
        return order <= 0;
    if (op == ">")
        return order > 0;
    return order < 0;
}

/// The typed values of every row that has a condition, checked before any row is tested.
struct TypedCondition {
    const ConditionRow* row;
    QList<Value> values;
};

// Gives one value per part: a row filled by add() has two under "Between" and one otherwise, so
// values[1] may be read only under "Between".
std::vector<TypedCondition> termsOf(const std::vector<ConditionRow>& rows) {
    std::vector<TypedCondition> terms;
    for (const ConditionRow& row : rows) {
        if (!row.hasCondition())
            continue;
        TypedCondition term{&row, {}};
        for (const QString& part : row.parts)
            term.values << valueOf(row.type, part);
        terms.push_back(term);
    }
    return terms;
}

bool meets(const TypedCondition& term, const Record& record, bool caseSensitive) {
    const ConditionRow& row = *term.row;
    const Value field = record.value(row.field);
    // Only type C follows the case option; M texts compare by case whatever it says.
    const bool foldCase = row.type == u'C' && !caseSensitive;
    // Both ends count: "5,10" passes 5 and 10, while "10,5" passes nothing.
    if (row.op == "Between")
        return compareTerm(row.type, field, term.values[0], foldCase) >= 0 &&
               compareTerm(row.type, field, term.values[1], foldCase) <= 0;
    if (row.op == "$") {
        const Qt::CaseSensitivity sensitivity = foldCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return field.text().contains(term.values[0].text(), sensitivity);
    }
    return holds(compareTerm(row.type, field, term.values[0], foldCase), row.op);
}

/// A day of a date-time column is every moment from its start to the next day's.
Sql dayCondition(const SqlTerm& column, const QString& op, QDate day, QDate lastDay) {
    // The upper limit is the first moment after the last day. For 01/03/2024 the range runs from
    // the start of 1 March up to, but not including, the start of 2 March, so a row of 15:30 that
    // day counts as equal and ">" begins with the next day. With a single value both days are the
    // same.
    const QDateTime from = day.startOfDay(), until = lastDay.addDays(1).startOfDay();
    if (op == "=" || op == "Between")
        return atLeast(column, from) && lessThan(column, until);
    if (op == "<>")
        return !(atLeast(column, from) && lessThan(column, until));
    if (op == ">=")
        return atLeast(column, from);
    if (op == ">")
        return atLeast(column, until);
    if (op == "<=")
        return lessThan(column, until);
    return lessThan(column, from);
}

Sql sqlOf(const TypedCondition& term) {
    const ConditionRow& row = *term.row;
    const SqlTerm column = SqlTerm::named(row.field);
    const bool isText = row.type == u'C' || row.type == u'M';
    // Tested first, because a T field needs whole-day ranges for each operator, "Between"
    // included. back() is the second value under "Between" and the only one otherwise.
    if (row.type == u'T')
        return dayCondition(column, row.op, term.values[0].date(), term.values.back().date());
    if (row.op == "Between")
        return between(column, term.values[0], term.values[1]);
    if (row.op == "$")
        return contains(column, term.values[0].text());
    if (isText && row.op == "=")
        return beginsWith(column, term.values[0].text());
    if (isText && row.op == "<>")
        return !beginsWith(column, term.values[0].text());
    return compares(column, row.op, term.values[0]);
}

} // namespace

std::vector<ConditionRow> Conditions::rowsOf(const std::vector<ColumnSpec>& columns, const QString& table) {
    std::vector<ConditionRow> rows;
    for (const ColumnSpec& column : columns) {
        const QChar type = column.typeLetter();
        // Leaving a column out means that a row's index can differ from its column's.
        if (type == u'W')
            continue;
        rows.push_back({.caption = column.name, .type = type, .field = column.name, .table = table});
    }
    return rows;
}

Conditions::Conditions(std::vector<ConditionRow> rows) : m_rows(std::move(rows)) {}

QStringList Conditions::allOperators() {
    return {"=", "<>", ">=", "<=", ">", "<", "$", "Between"};
}

// Text gets no "Between", so a comma in it stays part of the value. "$" is offered for text alone,
// because it searches inside the text.
std::optional<QStringList> Conditions::operatorsFor(QChar type) {
    if (isNumericType(type) || type == u'T' || type == u'D')
        return QStringList{"=", "<>", ">=", "<=", ">", "<", "Between"};
    if (type == u'L')
        return QStringList{"=", "<>"};
    if (type == u'C' || type == u'M')
        return QStringList{"=", "<>", ">=", "<=", ">", "<", "$"};
    return std::nullopt;
}

QString Conditions::maskFor(QChar type, const QString& op) {
    if (type != u'D' && type != u'T')
        return {};
    return op == "Between" ? "99/99/9999,99/99/9999" : "99/99/9999";
}

bool Conditions::add(int index, const QString& op, const QString& typed, const ConditionTexts& texts) {
    // at() throws for an index outside the rows. The checks below stand before the row is filled,
    // so a refusal keeps the earlier condition.
    ConditionRow& row = m_rows.at(index);
    QString text = typed.trimmed();
    // An untouched date mask leaves only its separators.
    if ((row.type == u'D' || row.type == u'T') && QString(text).remove(u'/').remove(u',').trimmed().isEmpty())
        text.clear();
    if (text.isEmpty()) {
        row.op.clear();
        row.value.clear();
        row.parts.clear();
        return true;
    }
    const bool between = op == "Between";
    if (between && text.count(u',') != 1) {
        tell(texts.betweenComma, Question::Icon::Warning, texts.betweenCommaTitle);
        return false;
    }
    const QStringList parts = between ? text.split(u',') : QStringList{text};
    if (row.type == u'L' && !QStringList{"T", "F", "t", "f"}.contains(text)) {
        tell("Please enter either 'T' or 'F'", Question::Icon::Warning, "Warning");
        return false;
    }
    if (isNumericType(row.type) && !std::ranges::all_of(parts, isPlainNumber)) {
        tell(texts.numeric, Question::Icon::Warning, texts.numericTitle);
        return false;
    }
    // Dates are stored unchecked: a half-filled mask such as "01/02/2024,//" gets this far and is
    // refused later by dayOf().
    row.op = op;
    row.parts = parts;
    row.value = literalOf(row.type, parts);
    return true;
}

RowTest Conditions::rowTest(bool any, bool caseSensitive) const {
    std::vector<TypedCondition> terms = termsOf(m_rows);
    // An empty test stands for "no condition". Without this exit, any_of over no terms would
    // reject every row.
    if (terms.empty())
        return {};
    return [terms = std::move(terms), any, caseSensitive](const Record& record) {
        const auto test = [&](const TypedCondition& term) { return meets(term, record, caseSensitive); };
        return any ? std::ranges::any_of(terms, test) : std::ranges::all_of(terms, test);
    };
}

Sql Conditions::sql(bool any) const {
    QList<Sql> pieces;
    // termsOf() finishes before the first piece is made, so a wrong date throws with nothing
    // built. The case option has no part here.
    for (const TypedCondition& term : termsOf(m_rows))
        pieces << sqlOf(term);
    return any ? anyOf(pieces) : allOf(pieces);
}

} // namespace vestar
