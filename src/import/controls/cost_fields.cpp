/*
 * Creates the fields for the cost elements of the customs value and arranges them in boxes of
 * additions, deductions and the rest. The constructor fills m_lines with the costs of `captions`
 * first and the simplified "cvxt" costs last, and m_types with the type fields of the latter;
 * layOut relies on that order. amount(), currency() and partOf() search the same lines, by cost
 * code or by the address of a field.
 */
#include "import/controls/cost_fields.h"

#include "import/declaration/tables.h"
#include "platform/diagnostics/error.h"

#include <algorithm>

namespace vestar {
namespace {

struct CostCaption {
    const char* cost;
    const char* label;
    const char* toolTip;
};

// The order here is the order within each box. The code in the first column also selects the
// amount column, the currency and the box, so it cannot be changed as a mere label.
const CostCaption captions[] = {
    {"cv002", "Provizija", "Provizije i naknade posredovanja (osim kupovnih) "},
    {"cv003", "Pakiranje", "Trošak ambalaže i pakiranja"},
    {"cv004", "Materijali", "Materijali, komponente, dijelovi i sl. uključeni u uvezenu robu"},
    {"cv005", "Alati", "Alati, kalupi, matrice i sl. korišteni u proizvodnji uvezene robe"},
    {"cv006", "Materijali za proizvodnju", "Materijali korišteni u proizvodnji uvezene robe"},
    {"cv007", "Inženjering",
     "Inženjering, razvoj, crtež, dizajn i planovi i nacrti  izrađeni izvan EU i neophodni u proizvodnji uvezene "
     "robe"},
    {"cv008", "Licence", "Licence i tantijeme"},
    {"cv009", "Iznos koji se plaća prodavatelju",
     "Dio iznosa ostvaren preprodajom, ustupanjem ili uporabom uvezene robe koji se plaća prodavatelju"},
    {"cv010", "Prijevoz izvan EU", "Utovar, pretovar i troškovi prijevoza do mjesta ulaska u EU"},
    {"cv011", "Osiguranje", "Troškovi osiguranja do mjesta ulaska u EU"},
    {"cv012", "Plaćanja uklj. u CV", "Indirektna i ostala plaćanja koja se uključuju u carinsku vrijednost"},
    {"cv013", "Prijevoz i ost. unutar EU", "Prijevozni i drugi troškovi unutar EU"},
    {"cv014", "Montaža", "Troškovi izgradnje, montaže, spajanja, održavanja ili tehničke pomoći poduzeti nakon uvoza"},
    {"cv015", "Carina i porez", "Carina i porez plaćeni u EU ili zemlji izvoza"},
    {"cv016", "Kamate", "Troškovi kamata"},
    {"cv017", "Troškovi prava reprodukcije", "Troškovi prava reprodukcije uvezene robe u EU"},
    {"cv018", "Kupovna provizija", "Kupovna provizija"},
    {"sv001", "Statistika -", "Troškovi koji se isključuju pri izračunu statističke vrijednosti"},
    {"sv002", "Statistika +", "Troškovi koji se uključuju pri izračunu statističke vrijednosti"},
    {"pv001", "Troš. za pov. osnovice PDV-a", "Dodatni troškovi koji ulaze u osnovicu PDV-a pri uvozu"},
    {"vpup1", "Vrijednost priv. uv. robe", "Vrijednost uvezene robe na PUP"},
    {"vpip1", "Vrijednost priv. izv. robe", "Vrijednost privremeno izvezene robe na oplemenjivanje"},
};

const QString simplifiedToolTip =
    "Troškovi za izračun carinske vrijednosti, kod pojednostavljenog deklariranja troškova.";

// These two amounts come from columns of their own, get no currency and are hidden on the header.
bool isTemporaryValue(const QString& cost) {
    return cost == "vpup1" || cost == "vpip1";
}

} // namespace

// Whether `currencies` is null decides everything that differs between the two uses: with a layout
// the fields are the header's and get currencies, without one they do not.
CostFields::CostFields(const CostAmounts& costs, const ValueMentionsLayout* currencies, const Number& vpup1,
                       const Number& vpip1)
    : m_onHeader(currencies) {
    for (const CostCaption& caption : captions) {
        const QString cost = caption.cost;
        const Number& column = cost == "vpup1" ? vpup1 : cost == "vpip1" ? vpip1 : costs.of(caption.cost);
        QString label = caption.label;
        // On the header "Provizija" becomes "Provizija (CV002)".
        if (m_onHeader && !isTemporaryValue(cost))
            label += " (" + cost.toUpper() + ")";
        auto amount = std::make_unique<TextField>(
            column, FieldOptions{.caption = label, .name = "fld" + cost, .toolTip = caption.toolTip, .width = 12});
        std::unique_ptr<CostCurrencyField> currency;
        if (m_onHeader && !isTemporaryValue(cost)) {
            // The position in costCodes, not the one in `captions`, picks the currency column, so
            // a cost that has a currency must be listed there.
            const auto index = std::find(std::begin(costCodes), std::end(costCodes), cost) - std::begin(costCodes);
            currency = std::make_unique<CostCurrencyField>(currencies->currency(index), "fld" + cost + "curr");
        }
        m_lines.push_back({cost, std::move(amount), std::move(currency)});
    }
    const Text* types[] = {&costs.cvxt1type, &costs.cvxt2type, &costs.cvxt3type};
    // The header has two simplified costs, otherwise there are three; the third therefore never
    // needs a currency.
    const int simplified = m_onHeader ? 2 : 3;
    for (int number = 1; number <= simplified; ++number) {
        const QString cost = "cvxt" + QString::number(number);
        m_types.push_back(std::make_unique<CostTypeField>(*types[number - 1], "fld" + cost + "type"));
        // The Latin-1 copy of the name lives until the end of this statement, so the pointer stays
        // valid while of() looks up the column.
        auto amount = std::make_unique<TextField>(costs.of(cost.toLatin1().constData()),
                                                  FieldOptions{.caption = "",
                                                               .name = "fld" + cost + "amt",
                                                               .toolTip = simplifiedToolTip,
                                                               .width = 12,
                                                               .tabStop = false});
        std::unique_ptr<CostCurrencyField> currency;
        // Costs 1 and 2 take the currencies at index 20 and 21.
        if (m_onHeader)
            currency = std::make_unique<CostCurrencyField>(currencies->currency(19 + number), "fld" + cost + "curr");
        m_lines.push_back({cost, std::move(amount), std::move(currency)});
    }
}

// Throws for an unknown cost, whereas currency() answers null.
TextField& CostFields::amount(const QString& cost) const {
    for (const Line& line : m_lines)
        if (line.cost == cost)
            return *line.amount;
    throw Error("Nema troška " + cost);
}

// Recognises a field by its address and tells which cost it belongs to and in what role. A field
// that is not one of these gives a default Part.
CostFields::Part CostFields::partOf(const Node* field) const {
    for (const Line& line : m_lines) {
        if (line.amount.get() == field)
            return {Part::Amount, line.cost};
        // Without the first test a null `field` would match a line that has no currency.
        if (line.currency && line.currency.get() == field)
            return {Part::Currency, line.cost};
    }
    for (std::size_t index = 0; index < m_types.size(); ++index) {
        // The types are counted from 0 and the costs from 1, so index 0 is "cvxt1".
        if (m_types[index].get() == field)
            return {Part::Type, "cvxt" + QString::number(index + 1)};
    }
    return {};
}

// Null means either that the cost is unknown or that it has no currency field.
CostCurrencyField* CostFields::currency(const QString& cost) const {
    for (const Line& line : m_lines)
        if (line.cost == cost)
            return line.currency.get();
    return nullptr;
}

Item CostFields::line(const Line& line) const {
    if (line.currency)
        return Row{*line.amount, *line.currency};
    return Item(*line.amount);
}

Item CostFields::layOut() {
    std::vector<Item> additions, deductions, others;
    for (const Line& each : m_lines) {
        if (each.cost.startsWith("cvxt"))
            continue;
        // Still created and placed on the header, only not shown, so amount("vpup1") works there
        // too.
        each.amount->setVisible(!m_onHeader || !isTemporaryValue(each.cost));
        // Comparing text is enough, as the numbers have leading zeros: "cv012" is an addition,
        // "cv013" to "cv018" are deductions, and "pv001", "sv001" and "vpip1" sort after them into
        // the rest.
        auto& column = each.cost < "cv013" ? additions : each.cost <= "cv018" ? deductions : others;
        column.push_back(line(each));
    }
    std::vector<Item> simplified;
    for (std::size_t index = 0; index < m_types.size(); ++index) {
        // The simplified costs are the tail of m_lines, in the order of m_types. On the header
        // there are 22 + 2 lines, so index 0 gives 24 - 2 + 0 = 22, the line of "cvxt1". Anything
        // appended to m_lines after them would shift this.
        const Line& each = m_lines[m_lines.size() - m_types.size() + index];
        simplified.push_back(each.currency ? Row{*m_types[index], *each.amount, *each.currency}
                                           : Row{*m_types[index], *each.amount});
    }
    Box deducted{"Odbitne stavke", Form(deductions)};
    Box rest{"Ostalo", Form(others), Column(simplified)};
    // With their currencies the deductions and the rest, together as long as the additions, stand one under the
    // other.
    if (m_onHeader)
        return Row{Box{"Dodatne stavke", Form(additions)}, Column{std::move(deducted), std::move(rest)}};
    return Row{Box{"Dodatne stavke", Form(additions)}, std::move(deducted), std::move(rest)};
}

} // namespace vestar
