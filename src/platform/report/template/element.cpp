/*
 * Turns a template's source tree into the final elements of a report. Builder first gathers the
 * styles into m_styles, then lifts title, page setup and bands out of the root, and lastly builds
 * the body and the bands recursively. The styles must be complete before the first element is
 * built, because an element resolves its looks at once and hands its finished text style down to
 * its children.
 */
#include "platform/report/template/element.h"

#include "platform/environment/resources.h"
#include "platform/report/template/attributes.h"
#include "platform/report/template/compounds.h"

namespace vestar::report {
namespace {

Element::Kind kindOf(const Source& source) {
    static const QMap<QString, Element::Kind> kinds{
        {"column", Element::Column},   {"row", Element::Row},       {"text", Element::Text},
        {"barcode", Element::Barcode}, {"image", Element::Image},   {"section", Element::Section},
        {"group", Element::Group},     {"detail", Element::Detail}, {"page-break", Element::PageBreak},
    };
    // On a const map, [] answers an unknown key with the default, Column, so an unchecked name
    // would pass as a column.
    if (!kinds.contains(source.name))
        source.place.fail(QString("Nepoznat element <%1>.").arg(source.name));
    return kinds[source.name];
}

bool spansPages(const Element& element) {
    return element.walksRows() || element.kind == Element::PageBreak || element.box.fillsPage;
}

/// A plain detail band stays in one piece, and what heads a group stays with the group's first row.
void keepTogether(Element& element) {
    const auto firstSpanning = std::ranges::find_if(element.children, spansPages);
    if (firstSpanning == element.children.end()) {
        if (element.kind == Element::Detail && element.children.size() > 1) {
            // The gap is copied because the band, not the detail, now sets these children apart.
            Element band{Element::Column, element.place};
            band.box.gap = element.box.gap;
            band.children = std::exchange(element.children, {});
            element.children.push_back(std::move(band));
        }
    } else if (element.kind == Element::Group && firstSpanning->walksRows()) {
        // In a group of text, row, detail, text, the first two are marked and the last is not. If
        // a page break comes before the detail, none are.
        std::for_each(element.children.begin(), firstSpanning, [](Element& head) { head.keepWithNext = true; });
    }
}

class Builder {
public:
    Template build(Source root) {
        if (root.name != "report")
            root.place.fail("Predložak mora počinjati elementom <report>.");
        // The shared styles go in first, so that the template's own declarations override them
        // attribute by attribute.
        Source standard = readSource(resourcePath("reports/shared/styles.xml"));
        takeStyles(standard);
        takeStyles(root);

        Template result;
        result.title = root.attributes.take("title");
        root.place.blame([&] { takeSetup(root.attributes, result.setup); });
        const Source header = takeBand(root, "page-header");
        const Source footer = takeBand(root, "page-footer");
        // The root is built as an ordinary section. Title, setup and bands had to be taken out
        // before this, or they would be treated as attributes and children of the body. With
        // "report" first in the list, any style the author names wins over it.
        root.name = "section";
        root.attributes["style"].prepend("report ");
        // The body comes first because both bands inherit its final text style.
        result.body = element(std::move(root), {});
        result.header = element(header, result.body.text);
        result.footer = element(footer, result.body.text);
        return result;
    }

private:
    static void takeSetup(Attributes& attributes, PageSetup& setup) {
        if (attributes.contains("paper"))
            setup.setPaper(attributes.take("paper"));
        if (attributes.contains("orientation"))
            setup.setOrientation(attributes.take("orientation"));
        if (attributes.contains("source"))
            setup.setSource(attributes.take("source"));
        if (attributes.contains("margins"))
            setup.margins = readMargins(attributes.take("margins"));
    }

    // Moves the band out of the root; an absent one becomes an empty column. The search is
    // repeated after the erase, so a second band is reported at its own line.
    static Source takeBand(Source& root, const QString& name) {
        const auto found = std::ranges::find(root.children, name, &Source::name);
        if (found == root.children.end())
            return {"column", root.place};
        Source band = std::move(*found);
        root.children.erase(found);
        if (const auto second = std::ranges::find(root.children, name, &Source::name); second != root.children.end())
            second->place.fail(QString("Element <%1> smije se navesti samo jednom.").arg(name));
        return band;
    }

    /// A style that is declared again keeps what the new declaration does not mention.
    void takeStyles(Source& root) {
        for (Source& style : root.children) {
            if (style.name != "style")
                continue;
            const QString name = style.attributes.take("name");
            // A style may build on styles declared before it. Their values are copied here, so
            // redeclaring the base later does not change this one.
            const Attributes attributes = withStyles(style);
            // The probe is thrown away. It makes a bad attribute fail where the style is declared,
            // even if no element uses the style.
            Element probe{Element::Text};
            apply(attributes, probe, style.place);
            m_styles[name].insert(attributes);
        }
        std::erase_if(root.children, [](const Source& child) { return child.name == "style"; });
    }

    // Later names override earlier ones, and the element's own attributes override both. If style
    // a sets x=1 and y=2, style b sets y=3 and the element sets x=4, then style="a b" gives x=4
    // and y=3.
    Attributes withStyles(const Source& source) const {
        Attributes all;
        for (const QString& name : source.attributes.value("style").split(' ', Qt::SkipEmptyParts)) {
            if (!m_styles.contains(name))
                source.place.fail(QString("Nepoznat stil \"%1\".").arg(name));
            all.insert(m_styles[name]);
        }
        all.insert(source.attributes);
        all.remove("style");
        return all;
    }

    static void apply(const Attributes& attributes, Element& element, const Place& place) {
        for (const auto& [name, value] : attributes.asKeyValueRange())
            place.blame([&] { setAttribute(element, name, value); });
    }

    Element element(Source written, const TextStyle& inherited) const {
        // Expansion may change the name, and the message below should show the one the author
        // wrote.
        const QString name = written.name;
        const Source source = expandCompound(std::move(written));
        Element result{kindOf(source), source.place, inherited};
        apply(withStyles(source), result, source.place);
        // Checked only after the attributes are applied, since a style may supply the key.
        if (result.kind == Element::Group && !result.groupKey)
            source.place.fail("Grupa nema atribut \"by\".");

        const bool holdsText =
            result.kind == Element::Text || result.kind == Element::Barcode || result.kind == Element::Image;
        if (holdsText ? !source.children.empty() : !source.text.isEmpty())
            source.place.fail(
                QString("Element <%1> ne može sadržavati %2.").arg(name, holdsText ? "elemente" : "tekst"));
        if (!source.text.isEmpty()) {
            for (const QString& line : source.text.split('\n'))
                source.place.blame([&] { result.lines.emplace_back(line); });
        }
        for (const Source& child : source.children)
            result.children.push_back(element(child, result.text));
        keepTogether(result);
        return result;
    }

    QMap<QString, Attributes> m_styles;
};

} // namespace

Template loadTemplate(const QString& path) {
    return Builder().build(readSource(path));
}

} // namespace vestar::report
