/*
 * Fills a party's fields from the partners' register and applies what a role brings, such as its
 * title and types. When the name is accepted, nameAccepted tells the parent and then empties the
 * other fields, fills them or leaves them, by the name and the row it was given. The principal's
 * block adds a line of its own, part of which shows only while it has a value.
 */
#include "master/partners/trader_block.h"

namespace vestar {
namespace {

QList<Choice> typesOf(const TraderRole& role) {
    QList<Choice> types{{"Domaći", TraderType::domestic},
                        {"Strani", TraderType::foreign},
                        {"Razni", TraderType::various},
                        {"Sl. unos", TraderType::freeEntry}};
    if (role.security)
        types.prepend({"Isti", TraderType::same});
    return types;
}

FieldOptions tinOptions(TinRule rule) {
    return {.toolTip = "EORI broj - identifikator gospodarstvenika sastoji se od šifre države i 11 zanmenkaste "
                       "oznake (OIB) ",
            .mask = rule == TinRule::EoriOrCountryAndOib ? "UUNNNNNNNNNNNNNNN" : "UU99999999999",
            .width = 17};
}

} // namespace

TraderBlock::TraderBlock(const Trader& party, const TraderRole& role, TinRule rule)
    : TraderBlock(Unarranged{}, party, role, rule) {
    arrangeLines();
}

// Leaves the lines to the derived class, whose own fields do not exist until this constructor has
// returned.
TraderBlock::TraderBlock(Unarranged, const Trader& party, const TraderRole& role, TinRule rule)
    : PartyBlock(party, role.title, typesOf(role), tinOptions(rule)), m_rule(rule), m_keepsCountry(role.keepsCountry) {
    // A role without a tip or name of its own leaves those that the base constructor set.
    if (role.toolTip)
        setToolTip(role.toolTip);
    if (role.name)
        setObjectName(role.name);
}

void TraderBlock::nameAccepted(const Record& partner) {
    Note note{Note::UpdateRuledObjects, &fldName, partner};
    fldName.notifyParent(note);
    // An empty name empties the rest; a name with no register row leaves what was typed.
    if (isEmpty(fldName.value()))
        fill({});
    else if (partner.has(imenik.sjedmje.name)) {
        // A block that does not keep its country passes an empty code, so a partner with no
        // country code, no EORI and OIB 12345678901 gets just that number.
        const PartyCountry kept =
            m_keepsCountry ? PartyCountry{fldCtyCode.value().text().trimmed(), fldCtyName.value().text().trimmed()}
                           : PartyCountry{{}, partner[imenik.drzava]};
        fill(partnerAsTrader(partner, m_party, m_rule, kept));
    }
}

PrincipalBlock::PrincipalBlock(const Trader& party, const Text& representativeName, const Text& representativeCompany,
                               const TraderRole& role, TinRule rule)
    : TraderBlock(Unarranged{}, party, role, rule),
      fldRepresentative(representativeName, {.caption = "Deklarant", .width = 14}),
      fldRepresentativeCompany(representativeCompany, {.caption = "Zastupan po:", .width = 14}) {
    for (TextField* wide : {&fldRepresentative, &fldRepresentativeCompany})
        wide->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    arrangeLines({Row{fldRepresentative, fldRepresentativeCompany}});
    fldRepresentativeCompany.hide();
}

void PrincipalBlock::followRow() {
    TraderBlock::followRow();
    fldRepresentativeCompany.setVisible(!isEmpty(fldRepresentativeCompany.value()));
}

PartnerIdField::PartnerIdField(FieldSource code, const QString& caption)
    : TextField(std::move(code), {.caption = caption, .pickMode = PickMode::Filtered}) {}

} // namespace vestar
