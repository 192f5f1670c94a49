/*
 * Resolves names, totals and text for a report while stepping through its rows. The shared state
 * is a stack of open row ranges: an element with rows of its own pushes one, and formulas
 * evaluated meanwhile look there first, innermost range outwards, then at the page counters and
 * the outer scope. Cursors are really moved, so the loops here run under guards that put them
 * back. A separate checking pass goes through the same tree and pushes ranges without rows, so
 * that names resolve as they will in printing.
 */
#include "platform/report/layout/report_data.h"

#include "platform/values/format.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <numeric>

namespace vestar::report {
namespace {

// A quotient has 34 digits; without a format, no more than these are shown.
constexpr int mostFreeDecimals = 6;

// The caller must keep the guard in a named variable, because a discarded one would fire at once.
// It also restores the row when an exception unwinds.
auto keepingPosition(Cursor* cursor) {
    return qScopeGuard([cursor, position = cursor ? cursor->position() : 0] {
        if (cursor)
            cursor->moveTo(position);
    });
}

// Blanks that pad a value to a width line nothing up in a proportional font, so every line of it is trimmed alike.
QString withPlainBreaks(QString text) {
    // The pair goes before the lone return, or "\r\n" would become two breaks.
    QStringList lines = text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ').split('\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join('\n');
}

} // namespace

ReportData::ReportData(const DataSession& session, const Scope& outer) : m_session(session), m_outer(outer) {}

void ReportData::setPages(int page, int pages) {
    m_page = page;
    m_pages = pages;
}

std::optional<Value> ReportData::findName(const QString& name) const {
    // Going from the innermost range outwards lets an inner table hide an equal field name further
    // out. A field called "page" likewise hides the page counter.
    for (const Level& level : m_levels | std::views::reverse) {
        if (const Cursor* cursor = level.range.cursor; cursor && cursor->has(name))
            return cursor->value(name);
    }
    if (name == "page")
        return m_page;
    if (name == "pages") {
        m_readPageCount = true;
        return m_pages;
    }
    if (name == "rownum")
        return m_rowNumber;
    // Counts the innermost range, not the whole report, so a range must be open.
    if (name == "rowcount")
        return m_levels.back().range.positions.size();
    return m_outer.findName(name);
}

std::optional<Value> ReportData::findField(const QString& alias, const QString& field) const {
    if (const Cursor* cursor = m_session.find(alias); cursor && cursor->has(field))
        return cursor->value(field);
    return m_outer.findField(alias, field);
}

const Function* ReportData::findFunction(const QString& name) const {
    return m_outer.findFunction(name);
}

// Formulas

Value ReportData::evaluate(const Formula& formula) {
    if (formula.sums.empty())
        return formula.expression.evaluate(*this);
    return formula.expression.evaluate(Variables(sumsOf(formula), this));
}

bool ReportData::test(const Formula& formula) {
    return evaluate(formula).logical();
}

Record ReportData::sumsOf(const Formula& formula) {
    Record values;
    for (const Formula::Sum& term : formula.sums)
        values.set(term.variable, sum(term));
    return values;
}

// Totals the term over the whole innermost range, whichever row is current, so a detail row can
// show its share of the total. The result is kept in the level: a hundred detail rows cost one
// pass, and closing the range discards it.
Decimal ReportData::sum(const Formula::Sum& sum) {
    Level& level = m_levels.back();
    // The key is the term's address, so the template must stay in place while the range is open.
    if (!level.sums.contains(&sum)) {
        const auto restore = keepingPosition(level.range.cursor);
        Decimal total;
        for (int position : level.range.positions) {
            level.range.cursor->moveTo(position);
            total += sum.term.evaluate(*this).number();
        }
        level.sums.insert(&sum, total);
    }
    return level.sums[&sum];
}

const ColumnSpec* ReportData::columnOf(const QString& field) const {
    // For "orders.amount" the name is "amount" and the alias "orders". A name without a dot is
    // looked up through the open ranges, in the order findName uses.
    const QString name = field.section('.', -1);
    if (field.contains('.')) {
        const Cursor* cursor = m_session.find(field.section('.', 0, 0));
        return cursor && cursor->has(name) ? &cursor->column(name) : nullptr;
    }
    for (const Level& level : m_levels | std::views::reverse) {
        if (const Cursor* cursor = level.range.cursor; cursor && cursor->has(name))
            return &cursor->column(name);
    }
    return nullptr;
}

QString ReportData::format(const Placeholder& placeholder) {
    const Value value = evaluate(placeholder.formula);
    if (value.isNull() || (placeholder.blankWhenZero && isEmpty(value)))
        return {};
    if (!value.isNumeric())
        return display(value);
    // The placeholder's own decimals win over the column's, and the column's over the free form,
    // in which one third comes out with six decimals.
    if (placeholder.decimals)
        return displayNumber(value.number(), *placeholder.decimals);
    // A number without decimals is as often a year or an ordinal as a quantity, so it is not grouped unasked.
    const ColumnSpec* column = columnOf(placeholder.formula.field);
    if (column && column->decimals > 0)
        return displayNumber(value.number(), column->decimals);
    return displayNumber(value.number().rounded(mostFreeDecimals), -1, Grouping::None);
}

QString ReportData::merge(const std::vector<TextPattern>& lines) {
    QStringList merged;
    for (const TextPattern& pattern : lines) {
        QString line;
        for (const Placeholder& placeholder : pattern.placeholders)
            line += placeholder.before + format(placeholder);
        line = withPlainBreaks(line + pattern.tail).trimmed();
        // A blank line is kept if its pattern has no placeholders, since it was put there as
        // spacing. Fixed text such as "Tel:" also keeps a line whose placeholder came out empty.
        if (!line.isEmpty() || pattern.placeholders.empty())
            merged.append(line);
    }
    return merged.join('\n');
}

// Rows

void ReportData::within(RowRange range, const std::function<void()>& body) {
    const auto restore = keepingPosition(range.cursor);
    // Copied before the range is moved into the stack below; forWholeReport needs it later.
    if (m_levels.empty())
        m_outermostOnly = {{range}};
    // An empty range must not leave the cursor on a row that does not belong to it, hence -1.
    if (range.cursor)
        range.cursor->moveTo(range.positions.empty() ? -1 : range.positions.front());
    m_levels.push_back({std::move(range)});
    // Declared after the cursor guard, so the level is popped first and the cursor restored
    // second, also on an exception.
    const auto close = qScopeGuard([this] { m_levels.pop_back(); });
    body();
}

void ReportData::forWholeReport(const std::function<void()>& body) {
    // Swapping rather than copying keeps the totals cached in the outermost level from one call to
    // the next. The cursors stay where they are.
    m_levels.swap(m_outermostOnly);
    const auto swapBack = qScopeGuard([this] { m_levels.swap(m_outermostOnly); });
    body();
}

void ReportData::walk(const Element& element, const std::function<void()>& body) {
    const auto repeat = [&] {
        if (element.kind == Element::Group)
            walkGroups(element, body);
        else if (element.kind == Element::Detail)
            walkDetails(body);
        else
            body();
    };
    const RowSource& source = element.rows;
    // Without a row source of its own the element opens no level, so it shares the enclosing range
    // and its cached totals.
    if (source.over.isEmpty() && !source.where && !source.linkValue)
        return repeat();
    within(element.place.blame([&] { return rowsOf(element); }), repeat);
}

// Candidates come from the link, the enclosing range or the entire table, in that order of
// preference; the condition then thins them out.
RowRange ReportData::rowsOf(const Element& element) {
    const RowSource& source = element.rows;
    RowRange range{source.over.isEmpty() ? m_levels.back().range.cursor : &m_session[source.over]};
    if (source.linkValue) {
        range.positions = linkedRows(element, *range.cursor);
    } else if (source.over.isEmpty()) {
        range.positions = m_levels.back().range.positions;
    } else {
        range.positions.resize(range.cursor->count());
        std::iota(range.positions.begin(), range.positions.end(), 0);
    }
    if (source.where) {
        // The level gets a copy of the range. Totals and the row count inside the condition
        // therefore refer to the candidates before filtering, and erasing here does not disturb
        // them.
        within(range, [&] {
            std::erase_if(range.positions, [&](int position) {
                range.cursor->moveTo(position);
                return !test(*source.where);
            });
        });
    }
    return range;
}

// Looks rows up in an index that is built the first time an element asks and kept as long as this
// object. If the link column holds 7, 9, 7, the index has 7 at positions 0 and 2 and 9 at position
// 1.
const std::vector<int>& ReportData::linkedRows(const Element& element, Cursor& cursor) {
    const auto [place, isNew] = m_links.try_emplace(&element);
    for (int position = 0; isNew && position < cursor.count(); ++position)
        place->second[cursor.at(position).at(element.rows.linkColumn)].push_back(position);
    // The value is evaluated before the element's own range opens, so it comes from the enclosing
    // row. A value without rows gets an empty list. The reference holds only until the next lookup
    // adds a key, so the caller copies it.
    return place->second[evaluate(*element.rows.linkValue)];
}

// Only neighbouring rows are joined: keys A, A, B, A give three runs, not two. The rows must
// already be in key order if each key is to appear once.
std::vector<RowRange> ReportData::runsOf(const Formula& key) {
    const RowRange& range = m_levels.back().range;
    const auto restore = keepingPosition(range.cursor);
    std::vector<RowRange> runs;
    Value previous;
    for (int position : range.positions) {
        range.cursor->moveTo(position);
        const Value value = evaluate(key);
        // The first row needs the test for emptiness, because its key could equal the default
        // value of `previous`.
        if (runs.empty() || value != previous)
            runs.push_back({range.cursor});
        runs.back().positions.push_back(position);
        previous = value;
    }
    return runs;
}

void ReportData::walkGroups(const Element& element, const std::function<void()>& body) {
    // The runs are complete before the first body runs, so nothing the body does to the cursor can
    // shift a boundary.
    std::vector<RowRange> runs = element.place.blame([&] { return runsOf(*element.groupKey); });
    // The count starts afresh here and the enclosing one returns at the end, so a group has its
    // own number back once its details are done.
    const QScopedValueRollback numbering(m_rowNumber, 0);
    for (RowRange& run : runs) {
        ++m_rowNumber;
        within(std::move(run), body);
    }
}

void ReportData::walkDetails(const std::function<void()>& body) {
    // The body may open further ranges while this reference is in use. That works because a deque
    // keeps references to its other elements when one is added or removed at the end.
    const RowRange& range = m_levels.back().range;
    const auto restore = keepingPosition(range.cursor);
    const QScopedValueRollback numbering(m_rowNumber, 0);
    for (int position : range.positions) {
        range.cursor->moveTo(position);
        ++m_rowNumber;
        body();
    }
}

// Checking

void ReportData::checkFormula(const Formula& formula) {
    Variables withSums(this);
    for (const Formula::Sum& sum : formula.sums) {
        sum.term.check(*this);
        // Only the name matters for checking, so any number will do as the total.
        withSums.set(sum.variable, 0);
    }
    formula.expression.check(withSums);
}

void ReportData::check(const Element& element) {
    element.place.blame([&] {
        const RowSource& source = element.rows;
        // These two are evaluated before the element's rows open, so they are checked while the
        // enclosing level is still the innermost.
        for (const auto* outside : {&element.condition, &source.linkValue}) {
            if (*outside)
                checkFormula(**outside);
        }
        Cursor* cursor = source.over.isEmpty() ? m_levels.back().range.cursor : &m_session[source.over];
        const bool needsRows = element.kind == Element::Group || element.kind == Element::Detail || source.where;
        if (!cursor && needsRows)
            throw Error("Nije zadano iz koje se tablice ispisuju redci.");
        if (source.linkValue)
            m_session[source.over].column(source.linkColumn);

        // Pushed directly instead of through within(), so that checking moves no cursor and leaves
        // the stored outermost range alone.
        m_levels.push_back({{cursor}});
        const auto close = qScopeGuard([this] { m_levels.pop_back(); });
        checkContent(element);
    });
}

void ReportData::checkContent(const Element& element) {
    for (const auto* inside : {&element.rows.where, &element.groupKey, &element.alignLike}) {
        if (*inside)
            checkFormula(**inside);
    }
    for (const TextPattern& line : element.lines) {
        for (const Placeholder& placeholder : line.placeholders)
            checkFormula(placeholder.formula);
    }
    for (const Element& child : element.children)
        check(child);
}

} // namespace vestar::report
