#pragma once

#include "master/partners/party_block.h"

namespace vestar {

/// How a party is presented. A document may bring a role of its own: `{"Imatelj jamstva"}`.
struct TraderRole {
    const char* title;
    bool security = false; ///< its types start with "Isti"
    const char* toolTip = nullptr;
    const char* name = nullptr; ///< the block's objectName where it is not the party's role
    /// A partner whose country is unknown keeps the block's country. A block that does not keep it empties the code and
    /// writes the partner's own country name, and the partner's tax number is its EORI or its OIB alone: the country of
    /// the party before would pass for this one's.
    bool keepsCountry = true;
};

/// The parties of transit documents.
namespace roles {
inline constexpr TraderRole consignor{"2. Pošiljatelj/Izvoznik"};
inline constexpr TraderRole consignee{"8. Primatelj"};
inline constexpr TraderRole consignorSec{"2. Pošiljatelj (sigurnost)", true};
inline constexpr TraderRole consigneeSec{"8. Primatelj (sigurnost)", true,
                                         "Koristi se samo prilikom primjene sigurnosnih odredbi"};
inline constexpr TraderRole carrier{"Prijevoznik"};
inline constexpr TraderRole principal{"50. Glavni obveznik"};
inline constexpr TraderRole destTrader{"Primatelj"};
inline constexpr TraderRole mrpActConsignee{"Stvarni primatelj"};
inline constexpr TraderRole mrpPrincipal{"Glavni obveznik"};
} // namespace roles

/// One party of a document, filled from the partners: a title and three lines.
///
///     TraderBlock consignor{gdhead.consignor, roles::consignor};
///     TraderBlock holder{guarantees.holder, {"Imatelj"}, TinRule::CountryAndOib};
///
/// The name and the tax number send UpdateRuledObjects notes, the name's with the partner's row.
class TraderBlock : public PartyBlock {
public:
    TraderBlock(const Trader& party, const TraderRole& role, TinRule rule = TinRule::EoriOrCountryAndOib);

protected:
    /// For a block with more lines, which calls arrangeLines() itself.
    struct Unarranged {};
    TraderBlock(Unarranged, const Trader& party, const TraderRole& role, TinRule rule);

private:
    void nameAccepted(const Record& partner) override;

    TinRule m_rule;
    bool m_keepsCountry;
};

/// The principal, with a fourth line: the declarant and, while there is one, the representing firm.
class PrincipalBlock : public TraderBlock {
public:
    PrincipalBlock(const Trader& party, const Text& representativeName, const Text& representativeCompany,
                   const TraderRole& role = roles::principal, TinRule rule = TinRule::EoriOrCountryAndOib);

    TextField fldRepresentative;
    TextField fldRepresentativeCompany;

private:
    void followRow() override;
};

/// A partner's code, for a column with `partnerCodeLookup`.
struct PartnerIdField : TextField {
    explicit PartnerIdField(FieldSource code, const QString& caption = "Id firme");
};

} // namespace vestar
