#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// For one firm (the owner), the code under which it knows each of its suppliers, and who that supplier is: a
/// partner of the register, or the name, tax number and address kept here.
template <class Base>
struct B2bPartnerColumns : Base {
    using Base::Base;

    Text ownerid{this, "ownerid", 40, {.caption = "Obveznik"}}; ///< the owner's `skr_naziv`
    Text partnercode{this, "partnercode", 20, {.caption = "Šifra (obveznik)"}};
    Text partnerid{this,
                   "partnerid",
                   40,
                   {.caption = "Šifra (naša)",
                    .lookup = {"IMENIK", "skr_naziv", "DEFAULT"}}}; ///< the supplier's `skr_naziv`, if it has one
    Text partnername{this, "partnername", 120, {.caption = "Naziv"}};
    Text partnertin{this, "partnertin", 17, {.caption = "Porezni broj"}};
    Text partnerstrandnum{this, "partnerstrandnum", 35, {.caption = "Adresa"}};
    Text partnerpostcode{this, "partnerpostcode", 9, {.caption = "Post. br."}};
    Text partnercity{this, "partnercity", 35, {.caption = "Mjesto"}};
    Text partnerctycode{this, "partnerctycode", 2, {.caption = "Država", .lookup = {"DRZAVE_ID", "isoa2", "DEFAULT"}}};
    Text partnerctyname{this, "partnerctyname", 40, {.caption = "Država - naziv"}};
    Text dlvtermcode{this, "dlvtermcode", 3, {.caption = "Paritet - šifra", .lookup = {"PARIT", "sifra", "DEFAULT"}}};
    Text dlvtermdesc{this, "dlvtermdesc", 40, {.caption = "Paritet"}};
    Text dlvplacecode{this, "dlvplacecode", 1, {.caption = "Mjesto pariteta - šifra"}};
};

struct B2bPartners : B2bPartnerColumns<Table> {
    B2bPartners() : B2bPartnerColumns("b2bpartners") { addIndex({{&ownerid, &partnercode}}); }
};

extern const B2bPartners b2bpartners;

} // namespace vestar
