/*
 * Rewrites compound elements, such as a box, a field or a table, into simpler ones with named
 * styles. expandCompound() picks the function by the element's name. That function takes out the
 * attributes that only the compound knows, builds the parts, and lets recast() turn the original
 * into the outer element, which keeps the remaining attributes. TableBuilder does this for tables,
 * nesting groups around the detail rows. New parts carry the place of the element they came from.
 */
#include "platform/report/template/compounds.h"

#include <QRegularExpression>

namespace vestar::report {
namespace {

Source text(const Source& origin, const QString& style, const QString& content) {
    return {"text", origin.place, {{"style", style}}, content};
}

Source container(const Source& origin, const QString& name, const QString& style, std::vector<Source> children) {
    return {name, origin.place, {{"style", style}}, {}, std::move(children)};
}

/// The same element under another name, with `style` beneath the author's own styles.
Source recast(Source source, const QString& name, const QString& style) {
    source.name = name;
    // A missing style starts out empty here. The author's "bold" on a box becomes "box bold".
    source.attributes["style"].prepend(style + ' ');
    return source;
}

Source recast(Source source, const QString& name, const QString& style, std::vector<Source> children) {
    // For a box or a field, contentOf() has already copied the text into a child, so it must not
    // stay here as well.
    source.text.clear();
    source.children = std::move(children);
    return recast(std::move(source), name, style);
}

/// The element's text or its children, as one element.
Source contentOf(const Source& source, const QString& style) {
    return source.children.empty() ? text(source, style, source.text)
                                   : container(source, "column", style, source.children);
}

void moveAttribute(Source& from, const QString& name, Source& to, const QString& newName = {}) {
    if (from.attributes.contains(name))
        to.attributes[newName.isEmpty() ? name : newName] = from.attributes.take(name);
}

Source box(Source source) {
    std::vector<Source> caption;
    if (const QString number = source.attributes.take("no"); !number.isEmpty())
        caption.push_back(text(source, "box-number", number));
    if (const QString label = source.attributes.take("label"); !label.isEmpty())
        caption.push_back(text(source, "box-label", label));

    std::vector<Source> parts;
    if (!caption.empty())
        parts.push_back(container(source, "row", "box-caption", caption));
    parts.push_back(contentOf(source, "box-content"));
    // These move to the content, so that padding does not also push in the caption; others, such
    // as border and width, stay on the outer column. The loop relies on the content being the last
    // part.
    for (const char* name : {"padding", "valign", "gap"})
        moveAttribute(source, name, parts.back());
    return recast(source, "column", "box", parts);
}

Source field(Source source) {
    Source label = text(source, "field-label", source.attributes.take("label"));
    moveAttribute(source, "label-width", label, "width");
    return recast(source, "row", "field", {label, contentOf(source, "field-value")});
}

Source check(Source source) {
    const QString condition = source.attributes.take("checked");
    // A condition "a > 0" becomes the text "{iif(a > 0, 'X', '')}"; with no condition the square
    // stays blank.
    const Source square = text(source, "check-square", condition.isEmpty() ? "" : "{iif(" + condition + ", 'X', '')}");
    const Source side = container(source, "column", "check-side", {square, text(source, "filler", "")});
    return recast(source, "row", "check", {side, contentOf(source, "check-label")});
}

Source signature(Source source) {
    const Source label = text(source, "signature-label", source.attributes.take("label"));
    return recast(source, "column", "signature", {contentOf(source, "signature-content"), label});
}

// Builds a section from the heading row, the groups around the detail, a note for an empty table
// and the totals. The constructor sorts the children into three lists, which the later steps read
// instead of the table's own.
class TableBuilder {
public:
    explicit TableBuilder(Source table) : m_table(std::move(table)) {
        // "look" replaces "table" as the prefix of the style names: "plain" gives "plain-cell" and
        // "plain-head".
        m_look = m_table.attributes.contains("look") ? m_table.attributes.take("look") : "table";
        for (const Source& child : m_table.children)
            (child.name == "column" ? m_columns : child.name == "group" ? m_groups : m_extras).push_back(child);
        if (m_columns.empty())
            m_table.place.fail("Tablica nema nijedan stupac.");
    }

    Source build() {
        std::vector<Source> parts;
        if (anyColumn([](const Source& column) { return column.attributes.contains("label"); }))
            parts.push_back(head());
        parts.push_back(grouped(0));
        if (const QString note = take(m_table, "empty", "Nema podataka."); !note.isEmpty()) {
            parts.push_back(text(m_table, m_look + "-cell table-empty", note));
            // Excludes the "rowcount > 0" of the totals, so the note and the totals never print
            // together.
            parts.back().attributes["if"] = "rowcount = 0";
        }
        addTotals(parts, take(m_table, "total", "Ukupno"), "total");
        return recast(m_table, "section", m_look, parts);
    }

private:
    // Tells an absent attribute, which gives the fallback, from one set to "", which comes back
    // empty and switches its part off.
    static QString take(Source& source, const QString& name, const QString& fallback) {
        return source.attributes.contains(name) ? source.attributes.take(name) : fallback;
    }

    bool anyColumn(const std::function<bool(const Source&)>& test) const {
        return std::ranges::any_of(m_columns, test);
    }

    static QRegularExpressionMatch soleFormula(const Source& column) {
        // Matches a text that is one formula and nothing else: "{iznos:2}" gives "iznos" and ":2".
        // The first group is lazy, or it would swallow the suffix.
        static const QRegularExpression pattern(R"(^\{([^{}]*?)(:\d?z?)?\}$)");
        return pattern.match(column.text);
    }

    /// "groups" sums a column in each group's total but leaves it out of the table's last line, as amounts of different
    /// currencies, grouped by currency, are.
    static bool summed(const Source& column) {
        const QString sum = column.attributes.value("sum");
        return sum == "true" || sum == "groups";
    }

    static QString totalOf(const Source& column, const QString& kind) {
        if (!summed(column))
            return column.attributes.value("total");
        if (kind == "total" && column.attributes.value("sum") == "groups")
            return {};
        const auto formula = soleFormula(column);
        if (!formula.hasMatch())
            column.place.fail("Zbrojiti se može samo stupac koji sadrži jedan izraz.");
        // The suffix stays outside the sum: "{iznos:2}" becomes "{sum(iznos):2}".
        return "{sum(" + formula.captured(1) + ')' + formula.captured(2) + '}';
    }

    /// Numbers stand to the right, and their heading and total with them.
    static Attributes alignmentOf(const Source& column) {
        const auto formula = soleFormula(column);
        // The order decides: the author's align wins, then a sum or a format suffix puts the
        // column to the right. A lone formula such as "{naziv}" passes its expression on through
        // "align-like", and other text gets nothing.
        if (column.attributes.contains("align"))
            return {{"align", column.attributes["align"]}};
        if (summed(column) || formula.hasCaptured(2))
            return {{"align", "right"}};
        return formula.hasMatch() ? Attributes{{"align-like", formula.captured(1)}} : Attributes();
    }

    /// A cell above or below the column's rows.
    Source cellLike(const Source& column, const QString& content) const {
        Source cell = text(column, m_look + "-cell", content);
        cell.attributes.insert(alignmentOf(column));
        // The same width keeps the cell in line with its column, and the same "if" hides it along
        // with the column.
        for (const char* name : {"width", "if"}) {
            if (column.attributes.contains(name))
                cell.attributes[name] = column.attributes[name];
        }
        return cell;
    }

    Source head() const {
        Source row = container(m_table, "row", m_look + "-head", {});
        for (const Source& column : m_columns) {
            row.children.push_back(cellLike(column, column.attributes.value("label")));
            row.children.back().attributes["valign"] = "bottom";
        }
        return row;
    }

    Source detail() const {
        Source row = container(m_table, "row", m_look + "-row", {});
        for (const Source& column : m_columns) {
            Source cell = recast(column, column.children.empty() ? "text" : "column", m_look + "-cell");
            cell.attributes.insert(alignmentOf(column));
            // These have served the heading and the totals, and setAttribute() would refuse them
            // as unknown.
            for (const char* name : {"label", "sum", "total"})
                cell.attributes.remove(name);
            row.children.push_back(cell);
        }
        Source band = container(m_table, "detail", "", m_extras);
        band.children.insert(band.children.begin(), row);
        return band;
    }

    // Each level wraps the next: two groups give the first around the second around the detail.
    // Inside a group come its label, the author's children, the inner level and the subtotal, in
    // that order.
    Source grouped(size_t level) const {
        if (level == m_groups.size())
            return detail();
        Source group = m_groups[level];
        const QString label = group.attributes.take("label");
        // The label "Kupac" gives "Ukupno Kupac"; an empty "total" leaves the subtotal out.
        const QString total = take(group, "total", label.isEmpty() ? "Ukupno" : "Ukupno " + label);
        if (!label.isEmpty())
            group.children.insert(group.children.begin(), text(group, m_look + "-cell " + m_look + "-group", label));
        group.children.push_back(grouped(level + 1));
        addTotals(group.children, total, "subtotal");
        return group;
    }

    /// The label takes the width of all columns before the first total.
    void addTotals(std::vector<Source>& parts, const QString& label, const QString& kind) const {
        if (label.isEmpty() || !anyColumn([&](const Source& column) { return !totalOf(column, kind).isEmpty(); }))
            return;
        Source row = container(m_table, "row", m_look + '-' + kind, {});
        row.attributes["if"] = "rowcount > 0";
        bool inLabel = true;
        for (const Source& column : m_columns) {
            Source cell = cellLike(column, totalOf(column, kind));
            // Once a total has appeared this stays false, so later columns without one keep empty
            // cells. With a name, a quantity and a summed amount, the first two cells carry the
            // label, joined, and the third the sum.
            inLabel = inLabel && cell.text.isEmpty();
            if (inLabel) {
                cell.text = label;
                // insert() replaces the alignment that cellLike() took from the column.
                cell.attributes.insert({{"align", "left"}, {"join", "true"}});
            }
            row.children.push_back(cell);
        }
        parts.push_back(row);
    }

    Source m_table;
    QString m_look;
    std::vector<Source> m_columns;
    std::vector<Source> m_groups;
    std::vector<Source> m_extras; // printed under each row
};

} // namespace

// Expands one level only: compounds among the children stay as they are, and so does an element
// whose name is not listed here.
Source expandCompound(Source source) {
    const QString name = source.name;
    if (name == "box")
        return box(std::move(source));
    if (name == "field")
        return field(std::move(source));
    if (name == "check")
        return check(std::move(source));
    if (name == "signature")
        return signature(std::move(source));
    if (name == "table")
        return TableBuilder(std::move(source)).build();
    if (QStringList{"heading", "subheading", "line", "space"}.contains(name))
        return recast(std::move(source), "text", name);
    if (QStringList{"title", "summary", "page-header", "page-footer"}.contains(name))
        return recast(std::move(source), "column", name);
    return source;
}

} // namespace vestar::report
