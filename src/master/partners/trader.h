#pragma once

#include "master/partners/tables.h"

namespace vestar {

/// The values of a party's `type`.
struct TraderType {
    static constexpr const char* domestic = "DO";
    static constexpr const char* foreign = "ST";
    static constexpr const char* various = "RA";
    static constexpr const char* freeEntry = "SL";
    static constexpr const char* same = "SM"; ///< a security party that is the ordinary party of its level
};

/// The nine columns of one party of a document, each named by the role and the member: `consignorname`, ...
///
///     Trader consignor{this, "consignor", "Pošiljatelj"};   // head[gdhead.consignor.tin]
struct Trader {
    /// `caption` heads the name's column in a list.
    Trader(Layout* owner, const QString& role, const char* caption = "Naziv", LookupRef names = partnerLookup);

    QString role;
    Text name;
    Text strandnum;
    Text postcode;
    Text city;
    Text ctycode;
    Text ctyname;
    Text type; ///< see TraderType
    Text tin;
    Text id; ///< the code in the register that the party was chosen from

    /// The party that `row` holds in the columns of `source`, as values of these columns.
    Record copyOf(const Trader& source, const Record& row) const;
};

/// How a partner's tax number is written on a document.
enum class TinRule {
    EoriOrCountryAndOib, ///< the EORI, else the country's code and the OIB: customs declarations
    CountryAndOib,       ///< the same without the EORI: guarantees, inspection requests, invoices
    EoriOrOib            ///< the EORI, else the OIB, with "HR" before a Croatian one: statistics
};

/// The two-letter code of a row of `imenik`, through its numeric code when it has none; "" when neither tells.
QString partnerCountry(const Record& partner);
QString partnerTin(const Record& partner, const QString& country, TinRule rule);

/// A party's country: its code with the name beside it.
struct PartyCountry {
    QString code;
    QString name;
};

/// A row of `imenik` as the values of a party's columns, all but the type. A partner whose country neither of its
/// codes tells keeps `kept`, the party's country until then, and its tax number is made with that code; but a
/// statistical one, which writes "HR" only before the OIB of a partner that is Croatian itself. With no `kept`, such
/// a partner has no country, and its OIB alone (or its EORI) as its tax number.
Record partnerAsTrader(const Record& partner, const Trader& party, TinRule rule = TinRule::EoriOrCountryAndOib,
                       const PartyCountry& kept = {});

QString withoutLineBreaks(QString text);

/// The tax number without its two-letter country, trimmed: the OIB of "HR12345678901". A number kept without its
/// country, such as an OIB alone, stays whole.
QString withoutCountry(const QString& taxNumber);

} // namespace vestar
