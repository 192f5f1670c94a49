/*
 * Describes how a sanitary request and its goods are stored, and fixes the kinds of request there
 * are. The request's row holds its kind only as a code, which sanitaryKind() turns into the
 * caption and the XML name. Each column is built with a pointer to its own table, and the two
 * shared objects only say which column is meant, not what a row holds. The state of the last
 * submission sits in the request's own row: one group of columns is filled before the request
 * leaves, the other from the inspectorate's answer.
 */
#pragma once

#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"
#include "master/drivers/tables.h"
#include "master/partners/trader.h"
#include "transit/declaration/tables.h"

namespace vestar {

/// One kind of sanitary request: what `doctype` holds, how the screens name it, the name that the inspectorate's
/// request gives it, and the print form, which is the code itself.
struct SanitaryKind {
    const char* code;
    const char* caption;
    const char* xmlName;
};

// The lookup returns the first match, so codes must stay unique, and each must fit the five
// characters of `doctype`. The entries live as long as the program, so a pointer to one stays
// valid and is not the caller's to delete.
inline constexpr SanitaryKind sanitaryKinds[] = {
    {"SANHR", "Hrana", "inspekcija_namirnica"},
    {"SANOU", "Predmeti opće uporabe", "inspekcija_pou"},
    {"SANOT", "Otrovi", "inspekcija_otrova"},
    {"SANIZ", "Izvori ionizirajućeg zračenja", "inspekcija_iiz"},
};

/// Null for a code that is none of the four, an empty one included.
const SanitaryKind* sanitaryKind(const QString& code);

/// A request to the border sanitary inspection, numbered from counter "SAN".
struct GdSanHead : Table {
    GdSanHead() : Table("gdsanhead") {}

    Text doctype{this, "doctype", 5, {.caption = "Vrsta zahtjeva"}};
    // Kept as text, so it sorts by character: "10" comes before "9" unless the numbers are padded
    // to one length.
    Text docrefnum{this, "docrefnum", 7, {.caption = "Broj", .indexed = true}};
    Date docdate{this, "docdate", {.caption = "Datum", .indexed = true}};
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};
    // Comes from the inspectorate's answer, which may carry no number. An empty value therefore
    // does not prove that the request never went; `gsisent` and `gsiwait` tell that.
    Text gsirefnum{this, "gsirefnum", 25, {.caption = "GSI broj:", .writtenApart = {WrittenApart::inspectorate}}};
    // The last submission, stored before it leaves: what went, when, the version of the request that it was made of,
    // whether the inspectorate's answer is still unknown, and the errors for which it refused the request.
    DateTime gsisent{this, "gsisent", {.caption = "Poslano inspekciji", .writtenApart = {WrittenApart::send}}};
    // While this is set, the request may go again only as it went, from `gsidata`, and only once
    // the operator says that it never arrived.
    Logical gsiwait{
        this, "gsiwait", {.caption = "Odgovor inspekcije nije stigao", .writtenApart = {WrittenApart::send}}};
    Memo gsidata{this, "gsidata", {.caption = "Poslani zahtjev", .writtenApart = {WrittenApart::send}}};
    // Belongs to the text in `gsidata`, so the two must be stored together; otherwise a change
    // saved after sending could not be told from what went.
    Integer gsiversion{
        this, "gsiversion", {.caption = "Inačica poslanog zahtjeva", .writtenApart = {WrittenApart::send}}};
    // Filled from the answer, unlike the four columns above, which are stored before the request
    // leaves.
    Memo gsierrors{
        this,
        "gsierrors",
        {.caption = "Pogreške zbog kojih je inspekcija odbila zahtjev", .writtenApart = {WrittenApart::inspectorate}}};
    // One of the three indexed columns here, with `docrefnum` and `docdate`; `gdrefnum` below is
    // not.
    Text gdlocrefnum{this, "gdlocrefnum", 22, {.caption = "LRN", .indexed = true}};
    Text gdrefnum{this, "gdrefnum", 25, {.caption = "Broj carinske prijave"}};
    Date gddate{this, "gddate", {.caption = "Datum carinske prijave"}};
    // Holds the code alone. The name is a separate column, and nothing in this struct keeps the
    // two in step.
    Text declcustoffrefnum{this, "declcustoffrefnum", 8, {.caption = "CI prijave", .lookup = customsOfficeLookup}};
    Text declcustoffname{this, "declcustoffname", 35, {.caption = "Naziv CI prijave"}};
    Text entrycustoffrefnum{this, "entrycustoffrefnum", 8, {.caption = "CI ulaska", .lookup = customsOfficeLookup}};
    Text entrycustoffname{this, "entrycustoffname", 35, {.caption = "Naziv CI ulaska"}};
    Text exitcustoffrefnum{this, "exitcustoffrefnum", 8, {.caption = "CI Izlaska", .lookup = customsOfficeLookup}};
    Text exitcustoffname{this, "exitcustoffname", 35, {.caption = "Naziv CI izlaska"}};
    Date arrivaldate{this, "arrivaldate", {.caption = "Datum prispjeća"}};
    Date prepdate{this, "prepdate", {.caption = "Pregled pošiljke"}};
    // Zero-padded text sorts by time: "09:30:00" comes before "14:05:09", while "9:30:00" would
    // come after it.
    Text preptime{this, "preptime", 8, {.caption = "Vrijeme pregleda"}}; ///< "14:05:09"
    Text ctydispexpcode{this, "ctydispexpcode", 2, {.caption = "Zemlja isporuke", .lookup = countryLookup}};
    Text ctydispexpname{this, "ctydispexpname", 35, {.caption = "Naziv zemlje isporuke"}};
    Text ctyorigincode{this, "ctyorigincode", 2, {.caption = "Zemlja podrijetla", .lookup = countryLookup}};
    Text ctyoriginname{this, "ctyoriginname", 35, {.caption = "Naziv zemlje podrijetla"}};
    Text brdtransmeancode{
        this, "brdtransmeancode", 2, {.caption = "Prijevozno sredstvo", .lookup = transportModeLookup}};
    Text brdtransmeanname{this, "brdtransmeanname", 60, {.caption = "Vrsta prijevoznog sredstva"}};
    Text currgoodsloc{this, "currgoodsloc", 27, {.caption = "registracija"}};
    Text futuregoodsloc{this, "futuregoodsloc", 70, {.caption = "Pošiljka se smješta u"}};
    Text commrefnum{this, "commrefnum", 35, {.caption = "broj računa"}};
    Text expimpcontrrefnum{this, "expimpcontrrefnum", 35, {.caption = "Uvozni zaključak"}};
    Date expimpcontrdate{this, "expimpcontrdate", {.caption = "Datum uvoznog zaključka"}};
    Number taxpaid{this, "taxpaid", 11, 2, {.caption = "Uplaćeno pristojbi"}};
    Number dutypaid{this, "dutypaid", 11, 2, {.caption = "Uplaćene naknade"}};
    Text implicclass{this, "implicclass", 35, {.caption = "Klasa:"}};
    Text implicrefnum{this, "implicrefnum", 35, {.caption = "Ur. broj:"}};
    // A digit kept as text, so compare it with "1" or "2", not with a number.
    Text trtype{this, "trtype", 1, {.caption = "Vrsta prometa"}}; ///< "1" import, "2" transit
    Text transdir{this, "transdir", 70, {.caption = "Putni pravac:"}};
    Text transtime{this, "transtime", 35, {.caption = "Početak prijevoza"}};
    Text trindrad{this, "trindrad", 35, {.caption = "Transportni indeks zračenja"}};
    Text cmrrefnum{this, "cmrrefnum", 35, {.caption = "Broj tov. lista"}};
    Text carriertrlicrefnum{this, "carriertrlicrefnum", 35, {.caption = "Br. prijevozne isprave"}};

    // A Trader is a whole group of columns, such as id, name, city and country, under one prefix.
    Trader consignor{this, "consignor", "Pošiljatelj"};
    Trader consignee{this, "consignee", "Primatelj"};
    // Captions such as "MB", "Telefon" and "Fax" recur for several parties, so only the column
    // name tells which party is meant.
    Text consigneepb{this, "consigneepb", 15, {.caption = "MB"}};
    Trader expimp{this, "expimp", "Uvoznik"};
    Text expimppb{this, "expimppb", 15, {.caption = "MB"}};
    Text expimprep{this, "expimprep", 70, {.caption = "Kontakt osoba"}};
    Text expimptel{this, "expimptel", 35, {.caption = "Telefon"}};
    Text expimpfax{this, "expimpfax", 35, {.caption = "Fax"}};
    Trader carrier{this, "carrier", "Prijevoznik"};
    Trader principal{this, "principal", "Otpremnik"};
    Text principalpb{this, "principalpb", 15, {.caption = "MB"}};
    Text principalrep{this, "principalrep", 70, {.caption = "Podnositelj"}};
    Text principaltel{this, "principaltel", 35, {.caption = "Telefon"}};
    Text principalfax{this, "principalfax", 35, {.caption = "Fax"}};
    Driver driver{this, "driver", 35};

    Version docversion{this, "Sanitarni zahtjev"};

    // Who saved it first, where and when
    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 64, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Uneseno"}};
};

struct GdSanItem : Table {
    GdSanItem() : Table("gdsanitem") {}

    Integer itemnum{this, "itemnum", {.caption = "Br."}};
    Text commodcode{this, "commodcode", 22, {.caption = "Šifra robe"}};
    // Spells its lookup out in place, where the other columns use shared constants. It is attached
    // whatever the kind of the request.
    Memo goodsdesc{this, "goodsdesc", {.caption = "Opis robe", .lookup = {"GDSANPOISONS", "sifra", "DEFAULT"}}};
    Number packagesnum{this, "packagesnum", 8, 0, {.caption = "Broj komada (koleta)"}};
    Number nettomass{this, "nettomass", 11, 2, {.caption = "Količina (kg neto)"}};
    // The head has a column of the same name. This one is the item's own, so goods of different
    // origin can share a request.
    Text ctyorigincode{this, "ctyorigincode", 2, {.caption = "Zemlja podrijetla", .lookup = countryLookup}};
    Text ctyoriginname{this, "ctyoriginname", 35, {.caption = "Naziv zemlje podrijetla"}};
    Trader manufact{this, "manufact", "Proizvođač"};
    // The bracketed digit is part of the stored text, so a comparison with plain "II" fails.
    Text skupina{this, "skupina", 10, {.caption = "Skupina"}}; ///< "(1) I", "(2) II" or "(3) III"
    Text adr_klasa{this, "adr_klasa", 2, {.caption = "ADR klasa"}};
};

// Built at program start, in an order that is not fixed between source files, so the initialiser
// of another global object must not rely on them.
extern const GdSanHead gdsanhead;
extern const GdSanItem gdsanitem;

} // namespace vestar
