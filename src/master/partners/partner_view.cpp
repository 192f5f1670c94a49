/*
 * Builds the partner's form from helpers that each return one block of it, and ties its fields
 * together. The constructor links the fields first, then lays them out. The address and country
 * fields are members because they depend on each other, while the other columns need only a field
 * made on the spot.
 */
#include "master/partners/partner_view.h"

namespace vestar {
namespace {

Item contact(const Text& person, const Text& phone, const Text& fax, const Text& email) {
    return Form{field(person), Row{field(phone, {.width = 16}), field(fax, {.width = 16})}, field(email)};
}

Item business() {
    return Form{Row{field(imenik.zirorn), field(imenik.partija)}, field(imenik.einvemail),
                field(imenik.id_otpr, {.maxLength = 40, .pickMode = PickMode::Filtered}), field(imenik.ovlpriodo),
                Row{field(imenik.lnasaf), field(imenik.lotpremnik), field(imenik.luvoznik), field(imenik.lprev)}};
}

Item address(AddressFields& fields) {
    return Form{fields.street, Row{fields.postcode, fields.city}, fields.region};
}

} // namespace

PartnerView::PartnerView() {
    // The link runs one way: a business address does not fill the seat.
    m_seat.fillEmptyOf(m_business);
    // Both targets are read-only, so on this form they change through the chosen country.
    m_country.fills(m_countryName, drzave.naziv.name);
    m_country.fills(m_countryNumber, drzave.ison3.name);

    setScrollingContent(Column{identity(),
                               Row{Box{"Sjedište", address(m_seat)}, Box{"Poslovna adresa", address(m_business)}},
                               Row{Box{"Kontakti", contact(imenik.osoba_1, imenik.tel_1, imenik.fax_1, imenik.email_1),
                                       contact(imenik.osoba_2, imenik.tel_2, imenik.fax_2, imenik.email_2)},
                                   Box{"Poslovanje", business()}},
                               field(imenik.notes, {.lines = 3})});
}

Item PartnerView::identity() {
    // The code is shown but not typed, since the model makes it from the name before the save.
    return Form{Row{field(imenik.naziv), field(imenik.skr_naziv, {.width = 36, .readOnly = true})},
                Row{field(imenik.oib), field(imenik.eori, {.mask = "UUXXXXXXXXXXXXXXX"}), field(imenik.por_br)},
                Row{field(imenik.sif_carobv), field(imenik.sifdjel),
                    field(imenik.sacocode, {.toolTip = "Šifra partnera pod kojom se vodi u računovodstvu"})},
                Labelled{"Država", m_country, m_countryNumber, m_countryName}};
}

} // namespace vestar
