/*
 * Defines the one shared object that describes each code list's table, and the constructors of the
 * column and table types that several lists reuse. Forms, modules and look-ups refer to these
 * objects by reference, so they are constants that last as long as the program. The `extern`
 * declarations in the header give them external linkage, which a namespace-level constant would
 * otherwise lack.
 */
#include "master/code_lists/tables.h"

namespace vestar {

// Uniqueness is set per column: `valuta` has two such columns, and neither the number nor the
// letters may repeat.
CodeColumn::CodeColumn(Layout* owner, const QString& name, int width, const char* caption)
    : Text(owner, name, width, {.caption = caption, .required = true, .mustBeUnique = true, .indexed = true}) {}

// `mustBeInLookup` is left unset, which is what lets a code outside the tariff through.
CommodityCodeColumn::CommodityCodeColumn(Layout* owner)
    : Text(owner, "commodcode", 11, {.caption = "Tarifna šifra", .lookup = {"CUSTTARIFF", "tarbr"}, .indexed = true}) {}

TaxStatusColumn::TaxStatusColumn(Layout* owner) : Text(owner, "knjfaktpoz", 2, {.caption = "Porezni status"}) {}

// The widths that vary are set here; `en_opis` keeps its fixed width from the class.
BasicCodes::BasicCodes(const QString& name, int codeWidth, int descriptionWidth)
    : Table(name), sifra(this, "sifra", codeWidth), opis(this, "opis", descriptionWidth, {.caption = "Opis"}) {}

CustomsCodes::CustomsCodes(const QString& name, const QString& codeColumn, int codeWidth)
    : Table(name), code(this, codeColumn, codeWidth) {}

const GdPackagesKind gdpackageskind;
const BasicCodes gdctrlrescodes{"gdctrlrescodes", 2};
const BasicCodes gddoctype{"gddoctype", 4};
const BasicCodes gdguatype{"gdguatype", 1};
const BasicCodes gdtransmean{"gdtransmean", 2};
// This list and `transacttypes` narrow the description to 40 characters; the other basic lists
// take the default of 250.
const BasicCodes gdtransmode{"gdtransmode", 2, 40};
const BasicCodes transacttypes{"transacttypes", 2, 40};

const CustomsCodes gdprevdoctype{"gdprevdoctype", "doccode", 5};
const CustomsCodes specment{"specment", "spemencode", 5};
const CustomsCodes specmentgua{"specmentgua", "spemencode", 5};
const CustomsCodes specmentoth{"specmentoth", "spemencode", 5};
const CustomsCodes specmentpip{"specmentpip", "spemencode", 5};
const CustomsCodes specmentval{"specmentval", "spemencode", 5};
const CustomsCodes undangoods{"undangoods", "goodcode", 4};
const CustomsCodes geoinfo{"geoinfo", "geocode", 5};
const CustomsCodes ctyreg{"ctyreg", "regcode", 3};
const CustomsCodes custproc{"custproc", "proccode", 3};
const CustomsCodes comnatproc{"comnatproc", "proccode", 3};
const CustomsCodes pref{"pref", "prefcode", 3};
const CustomsCodes taric_add_cod{"taric_add_cod", "addcode", 4};
const CustomsCodes taric_cer_cod{"taric_cer_cod", "cert_code", 4};

const GdSanPoisons gdsanpoisons;
const TaricMeaUnt taric_mea_unt;
const SensGoods sensgoods;
const CustTariffQuote custtariffquote;
const NtaRules ntarules;
const Valuta valuta;
const Tecaji tecaji;
const Parit parit;
const PorTarifa por_tarifa;
const Porezi porezi;
const JedMje jedmje;
const UserTariffText usertarifftext;
const GoodsTariffNames goodstariffnames;
const Drzave drzave;
const UnLocCode unloccode;
const InvTypes invtypes;
const Usluge usluge;
const RcpTypes rcptypes;
const Prilozi prilozi;
const BlgSif blgsif;
// A layout rather than a table: its rows are kept inside the cash desk's memo, so it is not
// registered as a table.
const BgnAmnts bgnamnts{"bgnamnts"};

} // namespace vestar
