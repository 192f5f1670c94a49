#pragma once

#include "master/customs_offices/tables.h"
#include "master/partners/tables.h"

namespace vestar {

// Named for the shipment, since the import declaration's look-ups of the same code lists use other keys.
inline constexpr LookupRef consignmentTermsLookup{"PARIT", "sifra", "DEFAULT"};
inline constexpr LookupRef consignmentCurrencyLookup{"VALUTA", "tekst", "CVALUTA"};
inline constexpr LookupRef serviceLookup{"USLUGA_ID", "sifra", "USLUGE"};
inline constexpr LookupRef contractLookup{"IOZN_UGO", "ozn_ugo", "VESTUGOIZL"};

/// The options of a partner's code, whose party text is a memo beside it: the whole register row as `NAME=value`
/// lines.
constexpr ColumnOptions partner(const char* caption) {
    return {.caption = caption, .lookup = partnerCodeLookup};
}

/// The shipment header: one arriving or departing vehicle or transport document, with its consignments in
/// `pojpos_z`. Its kind (`item_id`, `oper_id`) is set when it is added and never changed.
struct ZbPosZ : Table {
    ZbPosZ();

    Text item_id{this, "item_id", 10};         ///< "ZBPOS" consolidated, "POJPOS" single
    Text oper_id{this, "oper_id", 10};         ///< "ULAZ" receipt, "IZLAZ" dispatch
    Number oper_sign{this, "oper_sign", 2, 0}; ///< 1 receipt, -1 dispatch
    /// Seven digits from the kind's counter, given by the first save; unique within one kind only.
    Text zbirpos_id{this, "zbirpos_id", 7, {.caption = "Ozn.dok", .indexed = true}};
    Date datum_izrade{this, "datum_izrade", {.caption = "datum"}};
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};
    Text issuerrep{this, "issuerrep", 40, {.caption = "Ispostavio:"}};
    Text pozicija{this, "pozicija", 20, {.caption = "Pozicija"}};

    Text inosped_id{this, "inosped_id", partyCodeWidth, partner("Partner")};
    Memo inosped_tx{this, "inosped_tx"};
    Text inosped_pozicija{this, "inosped_pozicija", 20, {.caption = "Pozicija"}}; ///< starts as the partner's code
    Text grsped_id{this, "grsped_id", partyCodeWidth, partner("Otpremnik na granici")};
    Memo grsped_tx{this, "grsped_tx"};
    Text prev_id{this, "prev_id", partyCodeWidth, partner("Prijevoznik")};
    Memo prev_tx{this, "prev_tx"};

    Text vozilo_vrsta_id{this, "vozilo_vrsta_id", 10, {.caption = "Vrsta. prij. sred."}};
    Text vozilo_regbr{this, "vozilo_regbr", 27, {.caption = "Ozn. prij. sred."}};
    Text vozilo_regbr_prik{this, "vozilo_regbr_prik", 27};
    Text vozac_id{this, "vozac_id", partyCodeWidth, {.caption = "Vozač:"}}; ///< consolidated dispatch only
    Text vrsta_provoznog_dokumenta{this, "vrsta_provoznog_dokumenta", 10, {.caption = "Vrsta prov dok."}};
    Text oznaka_provoznog_dokumenta{this, "oznaka_provoznog_dokumenta", 40, {.caption = "Provozni dokument"}};

    Text ci_granica_id{this, "ci_granica_id", 8, {.caption = "CI granična", .lookup = customsOfficeLookup}};
    Text ci_granica_tx{this, "ci_granica_tx", 35};
    Text ci_gr_kontbr{this, "ci_gr_kontbr", 22, {.caption = "MRN/FRN/Kontrolnik"}};
    Date ci_gr_datum{this, "ci_gr_datum", {.caption = "datum"}};
    Text ci_prijave_id{this, "ci_prijave_id", 8, {.caption = "CI prijava", .lookup = customsOfficeLookup}};
    Text ci_prijave_tx{this, "ci_prijave_tx", 35};
    Text ci_pr_kontbr{this, "ci_pr_kontbr", 22, {.caption = "MRN/FRN/Kontrolnik"}};
    Date ci_pr_datum{this, "ci_pr_datum", {.caption = "datum"}};

    // Declared: typed, never recomputed
    Number prijavljeno_posiljki{this, "prijavljeno_posiljki", 6, 0, {.caption = "Pošiljki"}};
    Number prijavljeno_koleta{this, "prijavljeno_koleta", 6, 0, {.caption = "Koleta"}};
    Number prijavljeno_brutto{this, "prijavljeno_brutto", 11, 2, {.caption = "Bruto (kg)"}};
    // Arrived and in the warehouse: the sums of the stored consignments
    Number pristiglo_posiljki{this, "pristiglo_posiljki", 6, 0, {.caption = "Pošiljki"}};
    Number pristiglo_koleta{this, "pristiglo_koleta", 6, 0, {.caption = "Koleta"}};
    Number pristiglo_brutto{this, "pristiglo_brutto", 11, 2, {.caption = "Bruto (kg)"}};
    Number sklbrkol{this, "sklbrkol", 6, 0, {.caption = "Koleta"}};
    Number sklbrutto{this, "sklbrutto", 11, 2, {.caption = "Bruto (kg)"}};

    Text logstatcode{
        this, "logstatcode", 3, {.writtenApart = {WrittenApart::office, "LOGSTAT"}}}; ///< see logisticStatuses
    Version docversion{this, "Pošiljku"};
};

/// A consignment of a shipment header; `puq_id` and `pcguid` are the header's keys.
struct PojPosZ : Table {
    PojPosZ();

    /// Typed in a consolidated shipment; a single shipment's is its header's `zbirpos_id`.
    Text id_pojpos{this, "id_pojpos", 20, {.caption = "Id pošiljke", .indexed = true}};
    Text id_uvoz{this, "id_uvoz", partyCodeWidth, partner("Uvoznik")};
    Memo tx_uvoz{this, "tx_uvoz"};
    Text id_koris{this, "id_koris", partyCodeWidth, partner("Korisnik")};
    Memo tx_koris{this, "tx_koris"};
    Text id_otpr{this, "id_otpr", partyCodeWidth, partner("Otpremnik")};
    Memo tx_otpr{this, "tx_otpr"};
    Text id_posilj{this, "id_posilj", partyCodeWidth, partner("Pošiljalac")};
    Memo tx_posilj{this, "tx_posilj"};
    Text id_inootpr{this, "id_inootpr", partyCodeWidth, partner("Ino otpremnik")}; ///< has no party text
    Text inosped_pozicija{this, "inosped_pozicija", 20, {.caption = "pozicija"}};
    Text id_ci_carin{this, "id_ci_carin", 8, {.caption = "CI carinjenja:", .lookup = customsOfficeLookup}};
    Text tx_ci_carin{this, "tx_ci_carin", 35};
    Text id_parit{this, "id_parit", 3, {.caption = "Paritet", .lookup = consignmentTermsLookup}};
    Text opiparit{this, "opiparit", 20};

    Memo opirobe{this, "opirobe", {.caption = "Opis robe"}};
    Memo opikoleta{this, "opikoleta", {.caption = "Opis koleta"}};
    Memo signo{this, "signo", {.caption = "Signo"}};
    Memo napomena{this, "napomena", {.caption = "Napomena"}};
    Memo popr_dok{this, "popr_dok", {.caption = "Popratni dokumenti"}};

    Number brkoleta{this, "brkoleta", 6, 0, {.caption = "Koleta"}};
    Number brutto{this, "brutto", 11, 2, {.caption = "Bruto težina"}};
    Number sklbrkol{this, "sklbrkol", 6, 0, {.caption = "Koleta"}};          ///< to unload; starts as `brkoleta`
    Number sklbrutto{this, "sklbrutto", 11, 2, {.caption = "Bruto težina"}}; ///< to unload; starts as `brutto`
    Number volumen{this, "volumen", 12, 3, {.caption = "Volumen (m3)"}};
    Number lade_m{this, "lade_m", 10, 2, {.caption = "Lade metri"}};
    Number obr_kg{this, "obr_kg", 12, 2, {.caption = "Obrač. težina (kg)"}};
    Logical adr{this, "adr", {.caption = "ADR"}};
    Text id_schobr{this, "id_schobr", 10, {.caption = "Shema"}};

    Memo fakvripos{this, "fakvripos", {.caption = "Vrijednost"}}; ///< rows of `pojpos_zfakvripos`
    Memo obracun{this, "obracun"};                                ///< rows of `pojpos_zobracun`
    Text logstatcode{this, "logstatcode", 3};
};

/// A consignment's invoice value in one currency.
struct ValueInCurrency : Layout {
    ValueInCurrency() : Layout("pojpos_zfakvripos") {}
    Number fakvri{this, "fakvri", 12, 2, {.caption = "Vrijednost"}};
    Text cid_val{
        this, "cid_val", 3, {.caption = "Valuta", .lookup = consignmentCurrencyLookup, .mustBeInLookup = true}};
};

/// A charge of a forwarding service on a consignment. Only `sifra`, `iznbp`, `tip_stranke`, `ozn_ugo` and `iznfix`
/// are edited; the others keep what the stored rows hold.
struct ConsignmentCharge : Layout {
    ConsignmentCharge() : Layout("pojpos_zobracun") {}
    Text sifra{this, "sifra", 40, {.caption = "Usluga", .lookup = serviceLookup, .mustBeInLookup = true}};
    Number iznbp{this, "iznbp", 16, 2, {.caption = "Iznos"}}; ///< without tax
    Number iznpor{this, "iznpor", 16, 2};
    Number iznos{this, "iznos", 16, 2};
    Number por_stopa{this, "por_stopa", 6, 2};
    Number cijena{this, "cijena", 16, 4};
    Number kolicina{this, "kolicina", 16, 4};
    Text tip_stranke{this, "tip_stranke", 20, {.caption = "Tip stranke"}};
    Text ozn_ugo{this, "ozn_ugo", 20, {.caption = "Ugovor", .lookup = contractLookup, .mustBeInLookup = true}};
    Logical iznfix{this, "iznfix", {.caption = "Fiksno"}};
    Text id_kupca{this, "id_kupca", 40};
};

extern const ZbPosZ zbpos_z;
extern const PojPosZ pojpos_z;
extern const ValueInCurrency pojpos_zfakvripos;
extern const ConsignmentCharge pojpos_zobracun;

/// The logistic statuses that an operator may choose, in the order offered, the empty one first. "ERR" and "CAN" may
/// also stand in `logstatcode`; they are shown, never chosen.
struct LogisticStatus {
    const char* code;
    const char* text;
};
inline constexpr LogisticStatus logisticStatuses[] = {
    {"", ""},
    {"010", "Pošiljka na terminalu"},
    {"020", "Otpremnik obaviješten"},
    {"030", "Pošiljka u carinjenju"},
    {"040", "Pošiljka u dostavi"},
    {"050", "Pošiljka dostavljena"},
};

} // namespace vestar
