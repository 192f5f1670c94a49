/*
 * Turns an attribute's name and text into fields of an Element. setAttribute() looks the name up
 * in a table for all kinds, then in one for elements that walk rows, then among the few names tied
 * to a single kind. The helpers above it read one sort of value each, and refuse a bad one with an
 * Error that quotes it.
 */
#include "platform/report/template/attributes.h"

#include <QHash>

namespace vestar::report {
namespace {

// As this never returns, its callers need no return after it.
[[noreturn]] void refuse(const QString& value) {
    throw Error(QString("Neispravna vrijednost \"%1\".").arg(value));
}

double measure(const QString& value) {
    constexpr double largest = 2000;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. 0 and
    // 2000 are still accepted.
    if (!ok || !(number >= 0 && number <= largest))
        refuse(value);
    return number;
}

// Words match exactly, case included, so "True" is refused by flag().
template <class T>
T oneOf(const QString& value, std::initializer_list<std::pair<const char*, T>> choices) {
    for (const auto& [word, meaning] : choices) {
        if (value == word)
            return meaning;
    }
    refuse(value);
}

bool flag(const QString& value) {
    return oneOf<bool>(value, {{"true", true}, {"false", false}});
}

QRgb color(const QString& value) {
    // "none" becomes a colour with alpha 0, which rgba() keeps and rgb() would lose.
    const QColor named(value == "none" ? "transparent" : value);
    if (!named.isValid())
        refuse(value);
    return named.rgba();
}

// "2*" is a share of 2, "*" a share of 1, "30%" a percentage and "30" millimetres. The suffix is
// cut off before measure(), which would refuse it.
Width width(const QString& value) {
    if (value == "auto")
        return {Width::Content};
    if (value.endsWith('*'))
        return {Width::Share, value == "*" ? 1 : measure(value.chopped(1))};
    if (value.endsWith('%'))
        return {Width::Percent, measure(value.chopped(1))};
    return {Width::Millimetres, measure(value)};
}

Qt::Edges edges(const QString& value) {
    // The words add up: "top bottom" gives two edges, and "none top" still gives the top one. An
    // empty value gives no edge.
    Qt::Edges all;
    for (const QString& word : value.split(' ', Qt::SkipEmptyParts))
        all |= oneOf<Qt::Edges>(word, {{"all", Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge | Qt::LeftEdge},
                                       {"none", {}},
                                       {"top", Qt::TopEdge},
                                       {"right", Qt::RightEdge},
                                       {"bottom", Qt::BottomEdge},
                                       {"left", Qt::LeftEdge}});
    return all;
}

Qt::AlignmentFlag align(const QString& value) {
    return oneOf<Qt::AlignmentFlag>(value,
                                    {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}});
}

Qt::AlignmentFlag verticalAlign(const QString& value) {
    return oneOf<Qt::AlignmentFlag>(value,
                                    {{"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}});
}

void setHeight(BoxStyle& box, const QString& value) {
    // Both fields are written each time, so a later value fully replaces an earlier one: "rest"
    // clears the height, and a number clears fillsPage.
    box.fillsPage = value == "rest";
    box.height = box.fillsPage ? 0 : measure(value);
}

void setLink(RowSource& rows, const QString& value) {
    if (!value.contains('='))
        refuse(value);
    // Only the first "=" divides, so the value's expression may hold more of them: "id=a = b"
    // gives the column "id" and the value "a = b".
    rows.linkColumn = value.section('=', 0, 0).trimmed();
    rows.linkValue.emplace(value.section('=', 1));
}

using Setters = QHash<QString, void (*)(Element&, const QString&)>;

// Built once, at the first call. The lambdas capture nothing and so fit the table's plain function
// pointers.
const Setters& commonSetters() {
    static const Setters setters{
        {"if", [](Element& e, const QString& v) { e.condition.emplace(v); }},
        {"font", [](Element& e, const QString& v) { e.text.family = v; }},
        {"size", [](Element& e, const QString& v) { e.text.points = measure(v); }},
        {"bold", [](Element& e, const QString& v) { e.text.bold = flag(v); }},
        {"italic", [](Element& e, const QString& v) { e.text.italic = flag(v); }},
        {"color", [](Element& e, const QString& v) { e.text.color = color(v); }},
        {"align", [](Element& e, const QString& v) { e.text.align = align(v); }},
        {"align-like", [](Element& e, const QString& v) { e.alignLike.emplace(v); }},
        {"valign", [](Element& e, const QString& v) { e.box.verticalAlign = verticalAlign(v); }},
        {"width", [](Element& e, const QString& v) { e.box.width = width(v); }},
        {"height", [](Element& e, const QString& v) { setHeight(e.box, v); }},
        {"grow", [](Element& e, const QString& v) { e.box.grows = flag(v); }},
        {"join", [](Element& e, const QString& v) { e.joins = flag(v); }},
        {"space-before", [](Element& e, const QString& v) { e.box.spaceBefore = measure(v); }},
        {"space-after", [](Element& e, const QString& v) { e.box.spaceAfter = measure(v); }},
        {"gap", [](Element& e, const QString& v) { e.box.gap = measure(v); }},
        {"padding", [](Element& e, const QString& v) { e.box.padding = readMargins(v); }},
        {"border", [](Element& e, const QString& v) { e.box.border = edges(v); }},
        {"border-width", [](Element& e, const QString& v) { e.box.borderWidth = measure(v); }},
        {"border-color", [](Element& e, const QString& v) { e.box.borderColor = color(v); }},
        {"fill", [](Element& e, const QString& v) { e.box.fill = color(v); }},
        {"keep-with-next", [](Element& e, const QString& v) { e.keepWithNext = flag(v); }},
        {"repeat", [](Element& e, const QString& v) { e.repeats = flag(v); }},
    };
    return setters;
}

// Consulted only where walksRows() holds; on another element these names end in the
// unknown-attribute Error.
const Setters& rowSetters() {
    static const Setters setters{
        {"over", [](Element& e, const QString& v) { e.rows.over = v; }},
        {"link", [](Element& e, const QString& v) { setLink(e.rows, v); }},
        {"where", [](Element& e, const QString& v) { e.rows.where.emplace(v); }},
        {"new-page", [](Element& e, const QString& v) { e.newPage = flag(v); }},
    };
    return setters;
}

} // namespace

void setAttribute(Element& element, const QString& name, const QString& value) {
    // value() gives null for a name that the table lacks, which leads on to the next branch.
    if (const auto set = commonSetters().value(name))
        set(element, value);
    else if (element.walksRows() && rowSetters().contains(name))
        rowSetters()[name](element, value);
    else if (element.kind == Element::Group && name == "by")
        element.groupKey.emplace(value);
    else if (element.kind == Element::Text && name == "vertical")
        element.vertical = flag(value);
    else if (element.kind == Element::Image && name == "optional")
        element.optional = flag(value);
    else
        throw Error(QString("Nepoznat atribut \"%1\".").arg(name));
}

QMarginsF readMargins(const QString& value) {
    QList<double> sides;
    for (const QString& word : value.split(' ', Qt::SkipEmptyParts))
        sides.append(measure(word));
    // Three measures are refused, since the wrap-around below would give the left side the top's.
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4)
        refuse(value);
    // Sides wrap around by index, and QMarginsF takes them from the left: "5 10" gives left 10,
    // top 5, right 10, bottom 5.
    const auto side = [&](int clockwise) { return sides[clockwise % sides.size()]; };
    return {side(3), side(0), side(1), side(2)};
}

} // namespace vestar::report
