/*
 * Turns a partner's register row into the columns of a document's party. partnerAsTrader first
 * settles the country, then has partnerTin build the tax number, and returns a record keyed by the
 * target party's columns. The text helpers at the end need neither a row nor a party.
 */
#include "master/partners/trader.h"

#include "framework/lookup/lookup_cache.h"

namespace vestar {

Trader::Trader(Layout* owner, const QString& role, const char* caption, LookupRef names)
    : role(role), name(owner, {role, "name"}, 35, {.caption = caption, .lookup = names}),
      strandnum(owner, {role, "strandnum"}, 35, {.caption = "Ulica i broj"}),
      postcode(owner, {role, "postcode"}, 9, {.caption = "Pošt. br."}),
      city(owner, {role, "city"}, 35, {.caption = "Mjesto"}),
      ctycode(owner, {role, "ctycode"}, 2, {.caption = "Država", .lookup = countryLookup}),
      ctyname(owner, {role, "ctyname"}, 35, {.caption = "Naziv države"}),
      type(owner, {role, "type"}, 2, {.caption = "Vrsta"}), tin(owner, {role, "tin"}, 17, {.caption = "EORI"}),
      id(owner, {role, "id"}, partyCodeWidth, {.caption = "šifra"}) {}

Record Trader::copyOf(const Trader& source, const Record& row) const {
    Record values;
    // Each column is read through `source` and written under the same member of this party, so a
    // consignor's city can become a consignee's.
    for (const auto column : {&Trader::name, &Trader::strandnum, &Trader::postcode, &Trader::city, &Trader::ctycode,
                              &Trader::ctyname, &Trader::type, &Trader::tin, &Trader::id})
        values.set(this->*column, row[source.*column]);
    return values;
}

QString partnerCountry(const Record& partner) {
    // The two-letter code wins when present; with neither code this returns the empty one and
    // skips the look-up.
    if (!partner[imenik.sif_drza2].isEmpty() || partner[imenik.sif_drzave].isEmpty())
        return partner[imenik.sif_drza2];
    const auto country = dbGetLookupRec(countryLookup.id, drzave.ison3.name, partner[imenik.sif_drzave]);
    return country ? (*country)[drzave.isoa2] : QString();
}

QString partnerTin(const Record& partner, const QString& country, TinRule rule) {
    if (rule != TinRule::CountryAndOib && !partner[imenik.eori].isEmpty())
        return partner[imenik.eori];
    const QString oib = partner[imenik.oib];
    const bool prefixed = rule != TinRule::EoriOrOib || country == "HR";
    // With OIB 12345678901 and country "DE", CountryAndOib gives "DE12345678901" and EoriOrOib,
    // lacking an EORI, the bare OIB. An empty OIB gives an empty result, not a lone country code.
    return prefixed && !oib.isEmpty() ? country + oib : oib;
}

Record partnerAsTrader(const Record& partner, const Trader& party, TinRule rule, const PartyCountry& kept) {
    const QString own = partnerCountry(partner);
    // Code and name are taken as a pair, both from the partner or both from `kept`.
    const PartyCountry country = own.isEmpty() ? kept : PartyCountry{own, partner[imenik.drzava]};
    return {{party.name, partner[imenik.naziv]},
            {party.strandnum, withoutLineBreaks(partner[imenik.sjedadr])},
            {party.postcode, partner[imenik.sjedpb]},
            {party.city, partner[imenik.sjedmje]},
            {party.ctycode, country.code},
            {party.ctyname, country.name},
            {party.tin, partnerTin(partner, rule == TinRule::EoriOrOib ? own : country.code, rule)},
            {party.id, partner[imenik.skr_naziv]}};
}

QString withoutLineBreaks(QString text) {
    // No blank takes a break's place: "A\r\nB" becomes "AB".
    return text.remove('\r').remove('\n');
}

QString withoutCountry(const QString& taxNumber) {
    const QString number = taxNumber.trimmed();
    // The size is tested first, as indexing a shorter text would be out of range.
    const bool hasCountry = number.size() >= 2 && number[0].isLetter() && number[1].isLetter();
    return hasCountry ? number.mid(2) : number;
}

} // namespace vestar
