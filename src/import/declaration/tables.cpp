/*
 * Defines the tables and embedded layouts of an import declaration as constant global objects.
 * Their constructors create the columns and indexes. Amount and currency columns of the costs are
 * generated from costCodes, both in its order, so a position in that list identifies the cost in
 * either vector. Adding a cost therefore starts there and needs a caption here.
 */
#include "import/declaration/tables.h"

namespace vestar {

// "cvxt1" becomes "cvxt1amt"; a code without that prefix is itself the name of its amount column.
QString costAmountColumn(const QString& cost) {
    return cost.startsWith("cvxt") ? cost + "amt" : cost;
}

CostAmounts::CostAmounts(Layout* owner)
    : cvxt1type(owner, "cvxt1type", 5, {.caption = "Vrsta troška 1"}),
      cvxt2type(owner, "cvxt2type", 5, {.caption = "Vrsta troška 2"}),
      cvxt3type(owner, "cvxt3type", 5, {.caption = "Vrsta troška 3"}) {
    // The dictionary keeps a pointer to the caption.
    static constexpr const char* captions[] = {"CV002", "CV003", "CV004", "CV005", "CV006", "CV007", "CV008", "CV009",
                                               "CV010", "CV011", "CV012", "CV013", "CV014", "CV015", "CV016", "CV017",
                                               "CV018", "SV001", "SV002", "PV001", "CVXT1", "CVXT2", "CVXT3"};
    // Compares only the counts. Captions are matched by position, so a code inserted in the middle
    // of costCodes needs its caption at the same index, or later captions shift to the wrong costs
    // without a compile error.
    static_assert(std::size(captions) == std::size(costCodes));
    // Each column is allocated on its own, so its address stays the same while the vector grows.
    for (std::size_t index = 0; index < std::size(costCodes); ++index)
        amounts.push_back(std::make_unique<Number>(owner, costAmountColumn(costCodes[index]), 15, 2,
                                                   ColumnOptions{.caption = captions[index]}));
}

// Compares the text, since equal codes may lie at different addresses. The position found is the
// index of the amount: the second code gives 1. The cost must be one of costCodes, which the
// assertion checks only in debug builds.
const Number& CostAmounts::of(const char* cost) const {
    const auto found = std::ranges::find_if(costCodes, [&](const char* code) { return qstrcmp(code, cost) == 0; });
    Q_ASSERT(found != std::end(costCodes));
    return amount(std::size_t(found - std::begin(costCodes)));
}

// The suffix goes on the plain code, without costAmountColumn: "cvxt1" gives "cvxt1curr".
std::vector<std::unique_ptr<Text>> ValueMentionsLayout::makeCurrencies() {
    std::vector<std::unique_ptr<Text>> columns;
    for (const char* cost : costCodes)
        columns.push_back(std::make_unique<Text>(this, QString(cost) + "curr", 3,
                                                 ColumnOptions{.caption = "Valuta", .lookup = currencyLookup}));
    return columns;
}

ImportTrader::ImportTrader(Layout* owner, const QString& role, const char* caption)
    : Trader(owner, role, caption), aeoind(owner, {role, "aeoind"}, 1, {.caption = "AEO"}) {}

AisGdHead::AisGdHead() : Table("aisgdhead") {
    // Matches the sorting of the declaration list, which runs descending on both columns and can
    // read this index backwards.
    addIndex({{&decldate, &locrefnum}});
}

AisGdItem::AisGdItem() : Table("aisgditem") {
    // Column order matters: a search by pcguid alone can use this index, one by puq_id alone
    // cannot seek in it.
    addIndex({{&pcguid, &puq_id}});
}

AisInvItem::AisInvItem() : Table("aisinvitem") {
    addIndex({{&pcguid, &puq_id}});
}

const AisGdHead aisgdhead;
const AisGdItem aisgditem;
const AisInvItem aisinvitem;

const ValueMentionsLayout aisgdheadspecmentval{"aisgdheadspecmentval"};
// Header and item share a layout class and differ only in the name passed here.
const OtherMentionsLayout aisgdheadspecmentoth{"aisgdheadspecmentoth"}, aisgditemspecmentoth{"aisgditemspecmentoth"};
const ParticipantsLayout aisgdheadspecmentpip{"aisgdheadspecmentpip"}, aisgditemspecmentpip{"aisgditemspecmentpip"};
const ImportPreviousDocumentsLayout aisgdheadprevadmref{"aisgdheadprevadmref"},
    aisgditemprevadmref{"aisgditemprevadmref"};
const ProducedDocumentsLayout aisgdheadproddoccert{"aisgdheadproddoccert", certificateLookup},
    aisgditemproddoccert{"aisgditemproddoccert", certificateLookup};
const PackagesLayout aisgdheadpackages{"aisgdheadpackages"}, aisgditempackages{"aisgditempackages"};
const TaxCalculationLayout aisgditemtaxcalcdata{"aisgditemtaxcalcdata"};

} // namespace vestar
