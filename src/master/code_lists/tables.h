#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The code of a code list: it must be entered, and no two rows share it.
struct CodeColumn : Text {
    CodeColumn(Layout* owner, const QString& name, int width, const char* caption = "Šifra");
};

/// Codes with a description and its English version.
struct BasicCodes : Table {
    BasicCodes(const QString& name, int codeWidth, int descriptionWidth = 250);
    CodeColumn sifra;
    Text opis;
    Text en_opis{this, "en_opis", 250, {.caption = "EN opis"}};
};

struct GdPackagesKind : BasicCodes {
    GdPackagesKind() : BasicCodes("gdpackageskind", 2) {}
    Memo en_comment{this, "en_comment", {.caption = "EN napomena"}};
};

/// Codes of the customs authority with their Croatian and English texts. Each table names its code column itself.
struct CustomsCodes : Table {
    CustomsCodes(const QString& name, const QString& codeColumn, int codeWidth);
    CodeColumn code;
    Text hr_desc{this, "hr_desc", 500, {.caption = "Opis"}};
    Text en_desc{this, "en_desc", 500, {.caption = "Opis (EN)"}};
};

struct GdSanPoisons : Table {
    GdSanPoisons() : Table("gdsanpoisons") {}
    CodeColumn sifra{this, "sifra", 250}; ///< the name of the substance
};

struct TaricMeaUnt : Table {
    TaricMeaUnt() : Table("taric_mea_unt") {}
    CodeColumn sucode{this, "sucode", 4}; ///< unit and qualifier, as the nomenclature and the articles carry it
    Text hr_desc{this, "hr_desc", 120, {.caption = "Opis"}};
    Text abbrv{this, "abbrv", 40, {.caption = "Opis (EN)"}}; ///< written after the amounts of a duty expression
    Text unt_code{this, "unt_code", 3, {.caption = "Jedinica", .indexed = true}};
    Text qlf{this, "qlf", 1, {.caption = "Kvalifikator"}};
};

/// Sensitive goods, with the minimum quantities and amounts of the guarantee calculation.
struct SensGoods : Table {
    SensGoods() : Table("sensgoods") {}
    /// The leading digits of a tariff number, or a range: the lower bound, "do", the upper bound.
    Text tarbr{this, "tarbr", 30, {.caption = "Tar. br."}};
    Text dtarbr{this, "dtarbr", 2, {.caption = "Vrsta"}}; ///< blank for the general row of a tariff number
    Text opis{this, "opis", 250, {.caption = "Opis"}};
    Number minkolizn{this, "minkolizn", 14, 2, {.caption = "Min. količina"}};
    Text minkolmje{this, "minkolmje", 2, {.caption = "Mjera"}};
    Text minkol{this, "minkol", 40, {.caption = "Min. količina (opis)"}};
    Number mingarizn{this, "mingarizn", 14, 2, {.caption = "Min. jamstvo"}};
    Text mingarimj{this, "mingarimj", 2, {.caption = "Mjera"}};
    Text minstopa{this, "minstopa", 40, {.caption = "Min. jamstvo (opis)"}};
    Logical ne_koristi{this, "ne_koristi", {.caption = "Ne koristi se"}};
};

/// Quotas and agreement rates of the national tariff.
struct CustTariffQuote : Table {
    CustTariffQuote() : Table("custtariffquote") {}
    Text prilog{this, "prilog", 20, {.caption = "Prilog", .indexed = true}}; ///< "PRILOG" and its number
    Text tarbr{this, "tarbr", 30, {.caption = "Tar. br."}};                  ///< as in `sensgoods`
    Text stopa{this, "stopa", 60, {.caption = "Stopa"}};
    Text kstopa{this, "kstopa", 60, {.caption = "Stopa unutar kvote"}};
};

/// Rules and conditions of the transit system.
struct NtaRules : Table {
    NtaRules() : Table("ntarules") {}
    CodeColumn crule{this, "crule", 10, "Oznaka"};
    Memo domdesc{this, "domdesc", {.caption = "Opis"}};
    Memo origdesc{this, "origdesc", {.caption = "Opis En."}};
};

struct Valuta : Table {
    Valuta() : Table("valuta") {}
    CodeColumn sifra{this, "sifra", 3, "3 -z"}; ///< "978"
    CodeColumn tekst{this, "tekst", 3, "3-s"};  ///< "EUR"
    Text imeval{this, "imeval", 80, {.caption = "Naziv"}};
    Text kozn{this, "kozn", 5, {.caption = "Kom. oznaka"}};
};

/// The current exchange rates.
struct Tecaji : Table {
    Tecaji() : Table("tecaji") {}
    Text nid_val{this, "nid_val", 3, {.caption = "3 -z", .indexed = true}};
    Text cid_val{this, "cid_val", 3, {.caption = "3-s"}};
    Number jedinica{this, "jedinica", 6, 0, {.caption = "Jedinica"}};
    Number stecaj{this, "stecaj", 11, 8, {.caption = "Tečaj"}};
};

/// Delivery terms.
struct Parit : Table {
    Parit() : Table("parit") {}
    CodeColumn sifra{this, "sifra", 3};
    Text tekst{this, "tekst", 40, {.caption = "Opis"}};
};

/// The tax tariff that services refer to.
struct PorTarifa : Table {
    PorTarifa() : Table("por_tarifa") {}
    CodeColumn sifra{this, "sifra", 10};
    Text sifra_por{this, "sifra_por", 3, {.caption = "Porez", .lookup = {"TAXTYPES", "sifra"}, .mustBeInLookup = true}};
    Number stopa{this, "stopa", 5, 2, {.caption = "Stopa"}}; ///< percent
    Number iznos{this, "iznos", 14, 2, {.caption = "Iznos"}};
    Text obr_osn{this, "obr_osn", 40, {.caption = "Osnovica"}};
    Memo napomena{this, "napomena", {.caption = "Napomena"}};
};

/// Kinds of tax.
struct Porezi : Table {
    Porezi() : Table("porezi") {}
    CodeColumn sifra{this, "sifra", 3};
    Text tekst{this, "tekst", 60, {.caption = "Opis"}};
    Memo napomena{this, "napomena", {.caption = "Napomena"}};
};

/// Units of measure.
struct JedMje : Table {
    JedMje() : Table("jedmje") {}
    CodeColumn sifra{this, "sifra", 10};
    Text puni_tekst{this, "puni_tekst", 60, {.caption = "Opis"}};
    Text car_sif{this, "car_sif", 2, {.caption = "Car. šif.", .indexed = true}};
    Number koeficijen{this, "koeficijen", 14, 6, {.caption = "Koeficijent"}};
    Number jm_br_dec{this, "jm_br_dec", 1, 0, {.caption = "Broj decimala"}};
    Text tekst1{this, "tekst1", 40, {.caption = "Carinski naziv"}}; ///< the name shown for the customs code
};

/// A commodity code that is picked from the national tariff but need not be in it.
struct CommodityCodeColumn : Text {
    explicit CommodityCodeColumn(Layout* owner);
};

struct UserTariffText : Table {
    UserTariffText() : Table("usertarifftext") {}
    CommodityCodeColumn commodcode{this};
    Memo hr_text{this, "hr_text", {.caption = "Tekst"}};
};

struct GoodsTariffNames : Table {
    GoodsTariffNames() : Table("goodstariffnames") {}
    CommodityCodeColumn commodcode{this};
    Text goodsname{this, "goodsname", 250, {.caption = "Naziv"}};
};

struct Drzave : Table {
    Drzave() : Table("drzave") {}
    CodeColumn isoa2{this, "isoa2", 2, "ISO 2s"}; ///< what other tables store
    Text isoa3{this, "isoa3", 3, {.caption = "ISO 3s"}};
    Text ison3{this, "ison3", 3, {.caption = "ISO 3z", .indexed = true}};
    Text naziv{this, "naziv", 40, {.caption = "Naziv"}};
    Text en_name{this, "en_name", 60, {.caption = "Naziv (EN)"}};
    Text geocode{this, "geocode", 5, {.caption = "Geo. nom."}};
    Text regcode{this, "regcode", 3, {.caption = "Režim", .lookup = {"CTYREG", "regcode"}, .mustBeInLookup = true}};
    Logical eu{this, "eu", {.caption = "EU"}};
    Logical wto{this, "wto", {.caption = "WTO"}};
    Logical ug_slob_tr{this, "ug_slob_tr", {.caption = "Ugovor o slob. trg."}};
};

/// The look-up of a column that holds a country's two-letter code.
inline constexpr LookupRef countryLookup{"DRZAVE_ID", "isoa2", "DEFAULT"};

struct UnLocCode : Table {
    UnLocCode() : Table("unloccode") {}
    Text loccode{this, "loccode", 5, {.caption = "Šifra", .required = true, .indexed = true}};
    Text locname{this, "locname", 80, {.caption = "Naziv"}};
    Text ctycode{this, "ctycode", 2, {.caption = "Država", .lookup = countryLookup, .mustBeInLookup = true}};
    Text ctyname{this, "ctyname", 40, {.caption = "Naziv države"}};
};

/// Kinds of invoice, each with the expressions that number it and its posting notice.
struct InvTypes : Table {
    InvTypes() : Table("invtypes") {}
    CodeColumn sifra{this, "sifra", 10};
    Text opis{this, "opis", 80, {.caption = "Opis"}};
    Text invtype{this, "invtype", 10, {.caption = "Vrsta računa"}};
    Text invgroup{this, "invgroup", 10, {.caption = "Grupa"}}; ///< invoices of one group share a numbering
    /// Gives the invoice's number: sequence, premises and device, separated by "/".
    Memo refnumexp{this, "refnumexp", {.caption = "Izraz za broj"}};
    Memo okrefnumexp{this, "okrefnumexp", {.caption = "Izraz za broj odobrenja"}};
    Logical notpayable{this, "notpayable", {.caption = "Gratis"}}; ///< its invoices also get a posting notice
    Logical payincash{this, "payincash", {.caption = "Gotovina"}};
    Text blgsif{this, "blgsif", 4, {.caption = "Blagajna", .lookup = {"BLGSIF_ID", "sifra"}}};
    Number duedays{this, "duedays", 3, 0, {.caption = "Dospijeće (dana)"}};
    Text sacocode{this, "sacocode", 20, {.caption = "Knjig. pozicija"}};
    Text currcode{this, "currcode", 3, {.caption = "Valuta", .lookup = {"VALUTA", "tekst", "DEFAULT"}}};
    Text currname{this, "currname", 5, {.caption = "Oznaka valute"}};
    Text invoblid{this, "invoblid", 20, {.caption = "Oznaka obrasca"}};
    Number invcopiesnum{this, "invcopiesnum", 2, 0, {.caption = "Broj primjeraka"}};
    Text okoblid{this, "okoblid", 20, {.caption = "Oznaka obrasca odobrenja"}};
    Number okcopiesnum{this, "okcopiesnum", 2, 0, {.caption = "Broj primjeraka odobrenja"}};
};

/// The tax status of a service line: "00" taxable to "05" no tax element.
struct TaxStatusColumn : Text {
    explicit TaxStatusColumn(Layout* owner);
};

/// Services that invoices and receipts charge, with their amounts.
struct Usluge : Table {
    Usluge() : Table("usluge") {}
    CodeColumn sifra{this, "sifra", 40};
    Text tekst{this, "tekst", 80, {.caption = "Opis"}};
    Number iznbezpor{this, "iznbezpor", 14, 2, {.caption = "Iznos bez PDV-a"}};
    Number por_stopa{this, "por_stopa", 5, 2, {.caption = "Stopa PDV-a"}}; ///< percent
    Number iznpor{this, "iznpor", 14, 2, {.caption = "PDV"}};
    Number iznsapor{this, "iznsapor", 14, 2, {.caption = "Iznos sa PDV-om"}};
    Text blgsif{this, "blgsif", 4, {.caption = "Blagajna", .lookup = {"BLGSIF_ID", "sifra"}}};
    Text sifpri{this, "sifpri", 10, {.caption = "Prilog"}};
    Logical mustbepayed{this, "mustbepayed", {.caption = "Ne može se odobriti"}};
    TaxStatusColumn knjfaktpoz{this};
    Text sif_saco{this, "sif_saco", 20, {.caption = "Knjig. šifra"}};
    Text id_porosl{this, "id_porosl", 10, {.caption = "Oslobođenje", .lookup = {"OSLDAV", "sifra"}}};
    Text por_tar{this, "por_tar", 10, {.caption = "Porezna tarifa", .lookup = {"TAXTARIFF", "sifra"}}};
};

/// Kinds of receipt, each with the expression that numbers it.
struct RcpTypes : Table {
    RcpTypes() : Table("rcptypes") {}
    CodeColumn sifra{this, "sifra", 10};
    Text opis{this, "opis", 80, {.caption = "Opis"}};
    Text rcpgroup{this, "rcpgroup", 10, {.caption = "Grupa"}};
    Memo refnumexp{this, "refnumexp", {.caption = "Izraz za broj"}};
    Logical oufilter{this, "oufilter", {.caption = "Razdvoji po poslovnicama"}};
    Text rcpoblid{this, "rcpoblid", 20, {.caption = "Oznaka obrasca"}};
    Number rcpcopiesnum{this, "rcpcopiesnum", 2, 0, {.caption = "Broj primjeraka"}};
    Text currcode{this, "currcode", 3, {.caption = "Valuta", .lookup = {"VALUTA", "tekst", "DEFAULT"}}};
    Text currname{this, "currname", 5, {.caption = "Oznaka valute"}};
    Text blgsif{this, "blgsif", 4, {.caption = "Blagajna", .lookup = {"BLGSIF_ID", "sifra"}}};
    Text sacocode{this, "sacocode", 20, {.caption = "Knjig. pozicija"}};
};

/// The attachments that a service line names and the receipt lists.
struct Prilozi : Table {
    Prilozi() : Table("prilozi") {}
    CodeColumn sifra{this, "sifra", 10};
    Text tekst{this, "tekst", 250, {.caption = "Tekst"}};
};

/// Cash desks, each with the expressions that number its pay-in and pay-out vouchers.
struct BlgSif : Table {
    BlgSif() : Table("blgsif") {}
    CodeColumn sifra{this, "sifra", 4};
    Text naziv{this, "naziv", 60, {.caption = "Naziv"}};
    Text currcode{this, "currcode", 3, {.caption = "Valuta", .lookup = {"VALUTA", "tekst", "DEFAULT"}}};
    Text currname{this, "currname", 5, {.caption = "Oznaka valute"}};
    Memo uplrefnumexp{this, "uplrefnumexp", {.caption = "Izraz za broj uplatnice"}};
    Memo isprefnumexp{this, "isprefnumexp", {.caption = "Izraz za broj isplatnice"}};
    Logical oufilter{this, "oufilter", {.caption = "Razdvoji po poslovnicama"}};
    Text uploblid{this, "uploblid", 20, {.caption = "Obrazac uplatnice"}};
    Text ispoblid{this, "ispoblid", 20, {.caption = "Obrazac isplatnice"}};
    Memo bgnamnts{this, "bgnamnts"}; ///< rows of `bgnamnts`
};

/// The opening amounts of a cash desk, per business unit and currency.
struct BgnAmnts : Layout {
    using Layout::Layout;
    Text ouaccntcode{this, "ouaccntcode", 10, {.caption = "Poslovnica"}};
    Text cid_val{this, "cid_val", 3, {.caption = "Valuta", .lookup = {"VALUTA", "tekst", "DEFAULT"}}};
    Text nid_val{this, "nid_val", 3, {.caption = "Šifra valute"}};
    Text kid_val{this, "kid_val", 5, {.caption = "Oznaka valute"}};
    Number amount{this, "amount", 13, 2, {.caption = "Početni iznos"}};
};

extern const GdPackagesKind gdpackageskind;
extern const BasicCodes gdctrlrescodes, gddoctype, gdguatype, gdtransmean, gdtransmode;
/// The natures of transaction of Intrastat declarations and their source invoices.
extern const BasicCodes transacttypes;
extern const CustomsCodes gdprevdoctype, specment, specmentgua, specmentoth, specmentpip, specmentval, undangoods,
    geoinfo, ctyreg, custproc, comnatproc, pref, taric_add_cod, taric_cer_cod;
extern const GdSanPoisons gdsanpoisons;
extern const TaricMeaUnt taric_mea_unt;
extern const SensGoods sensgoods;
extern const CustTariffQuote custtariffquote;
extern const NtaRules ntarules;
extern const Valuta valuta;
extern const Tecaji tecaji;
extern const Parit parit;
extern const PorTarifa por_tarifa;
extern const Porezi porezi;
extern const JedMje jedmje;
extern const UserTariffText usertarifftext;
extern const GoodsTariffNames goodstariffnames;
extern const Drzave drzave;
extern const UnLocCode unloccode;
extern const InvTypes invtypes;
extern const Usluge usluge;
extern const RcpTypes rcptypes;
extern const Prilozi prilozi;
extern const BlgSif blgsif;
extern const BgnAmnts bgnamnts;

} // namespace vestar
