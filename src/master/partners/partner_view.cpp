#include "master/partners/partner_view.h"

namespace vestar {
namespace {

void offerTo(Field& source, Field& twin) {
    source.updateRuledObjects = [&](const Record&) {
        if (isEmpty(twin.value()))
            twin.setValue(source.value());
    };
}

Item contact(const Text& person, const Text& phone, const Text& fax, const Text& email) {
    return Form{field(person), Row{field(phone, {.width = 16}), field(fax, {.width = 16})}, field(email)};
}

Item business() {
    return Form{Row{field(imenik.zirorn), field(imenik.partija)}, field(imenik.einvemail),
                field(imenik.id_otpr, {.maxLength = 40, .pickMode = PickMode::Filtered}), field(imenik.ovlpriodo),
                Row{field(imenik.lnasaf), field(imenik.lotpremnik), field(imenik.luvoznik), field(imenik.lprev)}};
}

} // namespace

PartnerView::Address::Address(const Memo& streetColumn, const Text& postcodeColumn, const Text& cityColumn,
                              const Text& regionColumn)
    : street(streetColumn, {.width = 40, .lines = 2}), postcode(postcodeColumn), city(cityColumn),
      region(regionColumn) {}

PartnerView::Address::operator Item() {
    return Form{street, Row{postcode, city}, region};
}

PartnerView::PartnerView() {
    offerTo(m_seat.street, m_business.street);
    offerTo(m_seat.postcode, m_business.postcode);
    offerTo(m_seat.city, m_business.city);
    offerTo(m_seat.region, m_business.region);
    m_country.fills(m_countryName, drzave.naziv.name);
    m_country.fills(m_countryNumber, drzave.ison3.name);

    setScrollingContent(Column{identity(), Row{Box{"Sjedište", m_seat}, Box{"Poslovna adresa", m_business}},
                               Row{Box{"Kontakti", contact(imenik.osoba_1, imenik.tel_1, imenik.fax_1, imenik.email_1),
                                       contact(imenik.osoba_2, imenik.tel_2, imenik.fax_2, imenik.email_2)},
                                   Box{"Poslovanje", business()}},
                               field(imenik.notes, {.lines = 3})});
}

Item PartnerView::identity() {
    return Form{Row{field(imenik.naziv), field(imenik.skr_naziv, {.width = 36, .readOnly = true})},
                Row{field(imenik.oib), field(imenik.eori, {.mask = "UUXXXXXXXXXXXXXXX"}), field(imenik.por_br)},
                Row{field(imenik.sif_carobv), field(imenik.sifdjel),
                    field(imenik.sacocode, {.toolTip = "Šifra partnera pod kojom se vodi u računovodstvu"})},
                Labelled{"Država", m_country, m_countryNumber, m_countryName}};
}

} // namespace vestar
