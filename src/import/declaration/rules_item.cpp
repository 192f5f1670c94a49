/*
 * Checks one declaration item against a fixed table of 107 rules and hands each breach to a
 * findings collector. A row joins a code, a condition, a message, a severity and a flag for naming
 * the item; the condition returns true when the rule is broken, so it states the forbidden case
 * rather than the demanded one. Conditions read the item's own fields, the header through d.head,
 * and the counts and lookups of documents, mentions and participants. They keep no findings of
 * their own, so one entry can break several rows. Several rows depend on each other: one tests a
 * code's presence, another its reference, and a third the opposite direction.
 */
#include "framework/codes/customs_codes.h"
#include "import/declaration/rules_frame.h"
#include "platform/environment/clock.h"

namespace vestar {
namespace {

// The two short names keep the levels apart: header fields are read as d.head[h.x] and item fields
// as d[i.x]. Some names exist on both levels, such as exporter.name and ctydispexpcode, so a
// mixed-up prefix can still look right and check the wrong level. Both are at namespace scope,
// which is why the lambdas below use them without capturing anything.
const auto& h = aisgdhead;
// Used with d[...], and also with d.is(field, codes), the item's counterpart of d.headIs for
// header fields.
const auto& i = aisgditem;

// Only two rows are warnings, the container rule NP4027 and the rule on more than 998 items; all
// the others are errors.
constexpr auto E = Severity::Error, W = Severity::Warning;
// Only the rules on parties, countries and mandatory data name the item.
constexpr bool placed = true, unplaced = false;

using Condition = std::function<bool(const CheckedItem&)>;

/// A rule that customs retired after `lastDay`: it holds only while the workstation's date is not later.
Condition until(QDate lastDay, Condition condition) {
    // The date is read at each call and not when the table is built, so a program left running
    // past the last day stops applying the rule without a restart. The comparison includes that
    // day: with 21 March 2016 the rule still holds on the 21st and is silent from the 22nd. Both
    // values are captured by copy because the returned closure outlives the parameters. The date
    // test comes first, so an expired condition is not evaluated at all.
    return [lastDay, condition](const CheckedItem& d) { return today() <= lastDay && condition(d); };
}
// Shared by every row wrapped in until. It is copied into those closures while the table is being
// initialized, so it has to be defined above the table.
const QDate retired2016{2016, 3, 21};

// Accepts whatever type isEmpty accepts, and being its plain negation it can't disagree with it.
// Rows may therefore mix the two freely: a field is exactly one of filled or empty.
bool isFilled(const auto& value) {
    return !isEmpty(value);
}

/// Box 49/1 is a warehouse of a type other than D.
bool inOtherWarehouse(const CheckedItem& d) {
    // The filled test is needed because a blank code also differs from D. With A the result is
    // true, with D false, and with a blank false. Rules that exempt requested procedure 71 in such
    // a warehouse, NP4050 for example, therefore grant no exemption while box 49/1 is blank.
    return isFilled(d.head[h.warehtype1]) && !d.headIs(h.warehtype1, {"D"});
}
// One list serves NP4190, NP4300, NP4314 and NP4319, so a changed heading moves all four together.
// Their messages spell out the headings as text and must be edited separately.
bool isSugar(const CheckedItem& d) {
    // List lookup compares whole strings, so the prefix has to equal a four-digit entry: 1702
    // matches, 1703 does not, and a shorter or blank prefix matches nothing.
    return QStringList{"1701", "1702", "1704", "1904", "1905", "2006", "2007", "2009", "2105", "2202"}.contains(
        d.commodityPrefix());
}
// Entries hold the requested procedure followed by the previous one, so 5351 means requested 53
// after previous 51. The order matters: 5153 is a different pair, and the two appear in different
// rules, NP4062 and NP4064.
bool isPair(const CheckedItem& d, const QStringList& pairs) {
    // An exact comparison against four-character entries. A pair with one half missing equals none
    // of them, so such rules stay quiet and the mandatory rows at the end report the missing half.
    return pairs.contains(d.procedurePair());
}
// For code lists assembled at run time with numbered, where the braced lists given to d.is would
// be long.
bool isOneOf(const QString& value, const QStringList& codes) {
    // Only the value is trimmed, so the codes must be written without spaces. The comparison is
    // case-sensitive, and a blank value matches nothing unless the list holds an empty string.
    return codes.contains(value.trimmed());
}
// Both ends are included and numbers are padded to two digits: prefix C with 1 to 4 gives C01,
// C02, C03, C04. If first is greater than last, the result is empty. It returns a fresh list by
// value, so callers may join or append to it, as NP4329 does with D51.
QStringList numbered(const char* prefix, int first, int last) {
    QStringList codes;
    for (int n = first; n <= last; ++n)
        codes << QString("%1%2").arg(prefix).arg(n, 2, 10, QChar('0'));
    // Entries come out in ascending order, but callers only test membership, so the order has no
    // effect on them.
    return codes;
}
// True as soon as one part is filled, the name included. NP4004 uses it to forbid any address data
// next to a TIN, so even a lone city is enough to break that rule.
bool hasExporterAddressPart(const CheckedItem& d) {
    const auto& e = i.exporter;
    return isFilled(d[e.name]) || isFilled(d[e.strandnum]) || isFilled(d[e.postcode]) || isFilled(d[e.city]) ||
           isFilled(d[e.ctycode]);
}
// Not the opposite of hasExporterAddressPart: with only the city filled, both return true. The
// name is left out because the one row that calls this has already found the name filled; it then
// demands all four remaining parts, so one blank part is enough for a finding.
bool lacksExporterAddressPart(const CheckedItem& d) {
    const auto& e = i.exporter;
    return isEmpty(d[e.strandnum]) || isEmpty(d[e.postcode]) || isEmpty(d[e.city]) || isEmpty(d[e.ctycode]);
}
// Tests only the first character of the code, and treats an empty code as if it began with a
// space. The caller thus decides whether blank is acceptable by putting a space among the
// characters or leaving it out. It also avoids calling front on an empty string, which is not
// allowed.
bool hasFirstCharacter(const QString& code, const QString& characters) {
    return characters.contains(code.isEmpty() ? QChar(' ') : code.front());
}
// The cut-off and a date far below it. mentionDate takes a second argument, and the choice between
// these two settles what happens whenever that argument is what comes back. longAgo is earlier
// than july2013, so NP4043, which looks for later dates, stays quiet, while NP4145 and NP4333,
// which look for earlier ones, fire. NP4311 passes july2013 itself, which is not earlier than the
// cut-off, so its demand for an earlier date is not met and it fires too.
const QDate july2013{2013, 7, 1}, longAgo{1900, 1, 1};

// In run order; a code may also be the header's.
const Rule<CheckedItem> itemRules[] =
    {
        // 1
        {"NP4002",
         [](auto& d) {
             // Like is compared with like: name with name and TIN with TIN, on the two levels. A
             // header name together with an item name is a breach, as is a TIN on both. The
             // opposite case, with nothing on either level, is reported by the last row of the
             // table.
             return (isFilled(d[i.exporter.name]) && isFilled(d.head[h.exporter.name])) ||
                    (isFilled(d[i.exporter.tin]) && isFilled(d.head[h.exporter.tin]));
         },
         "Ako je u polje pošiljatelj/izvoznik na razini glave deklaracije upisan pošiljatelj/izvoznik onda se ovaj podatak ne upisuje po stavkama deklaracije, inacče za sve stavke mora biti upisan pošiljatelj/izvozniki barem jedan mora biti različit od drugih.",
         E, placed},
        {"NP4003", [](auto& d) { return isFilled(d[i.exporter.aeoind]) && isEmpty(d[i.exporter.tin]); },
         "EORI broj mora biti upisan u polje 2.", E, placed},
        {"NP4004", [](auto& d) { return isFilled(d[i.exporter.tin]) && hasExporterAddressPart(d); },
         "Ako je u polju 2, 8 ili 14 upisan EORI broj, onda se podaci naziv/ime, ulica, grad, mjesto, zemlja ne smiju koristiti.",
         E, placed},
        {"NP4013", [](auto& d) { return isFilled(d[i.ctydispexpcode]) && isFilled(d.head[h.ctydispexpcode]); },
         "Ako je u polju 15a na razini glave deklaracije upisana šifra zemlje otpreme/izvoza onda se ovaj podatak ne upisuje po stavkama deklaracije, inače mora biti upisan na razini svake stavke i barem jedna mora biti različita od drugih.",
         E, placed},
        {"NP4027", [](auto& d) { return d.head[h.containerisedind] && isEmpty(d[i.containers]); },
         "Ako je u polju 19 unesena šifra = 1, onda barem na jednoj stavci mora biti popunjeno polje 31/5 - IDENTIFIKACIJSKI BROJ KONTEJNERA, inače se ne popunjava.",
         W, unplaced},
        // 6
        {"NP4030", [](auto& d) { return d.is(i.reqproc, {"71"}) && inOtherWarehouse(d) && isFilled(d[i.commodcode]); },
         "Polje 33 ne smije biti popunjeno.", E, unplaced},
        {"NP4034",
         [](auto& d) {
             // A blank warehouse code is not among these five letters, so requested procedure 71
             // without one passes here. NP4096 reports the missing code instead.
             return d.is(i.reqproc, {"71"}) && d.headIs(h.warehtype1, {"A", "B", "C", "E", "F"}) &&
                    isFilled(d[i.preferential]);
         },
         "Ako je podatak u polju 37/1 - ZAHTIJEVANI POSTUPAK = 71, i polje 49/1 je popunjeno i različito od D, onda se polje 36 ne popunjava, inače je obavezno.",
         E, unplaced},
        {"NP4035",
         [](auto& d) {
             // Applies without any further condition. A blank procedure is not in the list and is
             // left to the mandatory data rows, so the user gets one fitting message for it rather
             // than two.
             return d.is(i.reqproc, {"00", "10", "11", "21", "22", "23", "31", "54", "76", "77", "78", "92"});
         },
         "U polju 37/1 - ZAHTIJEVANI POSTUPAK ne smije biti unesena šifra: 00, 10, 11, 21, 22, 23, 31, 54, 76, 77, 78 ili 92.",
         E, unplaced},
        {"NP4036",
         [](auto& d) {
             // The barred list for the previous procedure differs from the one for the requested
             // procedure: 40 is barred here but not in NP4035, and 00 the other way round. The two
             // lists must be kept separately.
             return d.is(i.prevproc,
                         {"01", "02", "07", "40", "41", "42", "43", "45", "48", "49", "61", "63", "68", "78"});
         },
         "U Polju 37/1 - PRETHODNI POSTUPAK ne smije biti unesena šifra: 01, 02, 07, 40, 41, 42, 43, 45, 48, 49, 61, 63, 68 ili 78.",
         E, unplaced},
        {"NP4038",
         [](auto& d) {
             // Together with NP4342 this ties the codes both ways: 45 demands one of the four, and
             // 1PS, 3PS and 3TS demand 45. 1TS is the looser one, since NP4341 lets it go with 42
             // as well.
             return d.is(i.reqproc, {"45"}) && !d.is(i.comnatproc, {"1PS", "1TS", "3PS", "3TS"});
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra = 45 onda u polju 37/2 mora biti unesena šifra = 1PS, 1TS,  3PS, ili 3TS.",
         E, unplaced},
        // 11
        {"NP4039", [](auto& d) { return d.is(i.reqproc, {"48"}) && !d.hasDocument("C019"); },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra = 48, onda u polju 44/2 - ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti unesena šifra C019.",
         E, unplaced},
        {"NP4040",
         [](auto& d) {
             return d.is(i.reqproc, {"53"}) && !QStringList{"8903", "8407"}.contains(d.commodityPrefix()) &&
                    !d.hasDocument("40G1");
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK , unesena šifra = 53, i ako u polju 33/1 - KN oznaka NIJE upisana šifra koja počinje s: 8903 ili 5407, onda u polju 44/2 - ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti unesena šifra = 40G1.",
         E, unplaced},
        {"NP4041",
         [](auto& d) {
             // The inequality turns "either is 71" into "exactly one is 71". Pair 7100 or 4071
             // needs C600 here, while 7171 drops out and is handled by NP4155, which wants the
             // document twice. Without it, 7171 with no C600 would be reported by both rows.
             return (d.is(i.reqproc, {"71"}) || d.is(i.prevproc, {"71"})) && d[i.reqproc] != d[i.prevproc] &&
                    !d.hasDocument("C600");
         },
         "Ako  je  u  polju  37/1 – ZAHTIJEVANI  POSTUPAK  =  71  i  polje  37/1 – PRETHODNI POSTUPAK je unesena šifra  različita od 71 ili  ako  je  u  polju  37/1 – ZAHTIJEVANI  POSTUPAK  unesena  šifra  različita  od  71,  a  u  polju  37/1 - PRETHODNI POSTUPAK , unesena je šifra = 71, onda u  polju  44/2 – ŠIFRA  PRILOŽENOG  DOKUMENTA/POTVRDE  I  ODOBRENJA mora  biti  TOČNO  JEDNOM  unesena šifra C600 i uz nju u polje 44/2 – IDENTIFIKACIJSKA  OZNAKA, unesen  identifikacijski  broj  odobrenja u formatu: R15/CCCCC/BBBBBB/GGGG iz Registra odobrenja, koje mora biti važeće i glasiti na EORI osobe iz Polja 2, 8, 14 ili iz Polja 44/1 Dodatne informacije – Učesnici u postupku - pod šifrom SP014 i u polju 49/1 unesen tip skladišta a u polju 49/2 unesen TOČNO JEDNOM broj skladišta u formatu CCCCC/BBBB, koje  odgovara  tipu  i  broju  skladišta  upisanom  u  R15.",
         E, unplaced},
        {"NP4043",
         [](auto& d) {
             // The rule needs a DT003 date on or after 1 July 2013: that day itself counts, 30
             // June does not. longAgo as second argument keeps an item without a usable date out
             // of the rule.
             return d.is(i.prevproc, {"54"}) && d.mentionDate("DT003", longAgo) >= july2013 && !d.hasDocument("C601");
         },
         "Ako je u polju 37/1 - PRETHODNI POSTUPAK unesena šifra = 54, i ako u polju 44/1 - dodatne informacije - ostalo pod šifrom DT003 je unesen datum veći ili jednak od 1.7.2013. onda u polju 44/2 - ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti točno jednom unesena šifra C601.",
         E, unplaced},
        {"NP4044",
         [](auto& d) {
             // Tests only for the document's presence. NP4078 looks at the R09 reference once C019
             // is there, so a missing document gives one finding and not two.
             return isPair(d, {"6121", "6321", "6821"}) && !d.hasDocument("C019");
         },
         "Ako je u polju 37/1 unesena šifra = 6121, 6321 ili 6821, onda u polju 44/2 - ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti unesena šifra C019.",
         E, unplaced},
        {"NP4046",
         [](auto& d) {
             // Procedure 71 counts only when the header's warehouse type is D; 51, 53 and 91 count
             // regardless of the warehouse. Document N990 lifts the restriction on box 36
             // altogether. Without N990 a blank box 36 is a breach as well, because blank is not
             // one of the four listed values.
             return (d.is(i.reqproc, {"51", "53", "91"}) ||
                     (d.is(i.reqproc, {"71"}) && d.headIs(h.warehtype1, {"D"}))) &&
                    !d.hasDocument("N990") && !d.is(i.preferential, {"100", "200", "300", "400"});
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra = 51, 53 ili 91, ili ako je u Polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra = 71 i polje 49/1 je popunjeno šifrom D, i ako u Polju 44/2 - ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA nije upisana šifra N990,ONDA  Polje 36 smije biti popunjeno šiframa = 100,200,300 ili 400",
         E, unplaced},
        // 17
        {"NP4050",
         [](auto& d) { return !(d.is(i.reqproc, {"71"}) && inOtherWarehouse(d)) && d[i.goodsvalue].isZero(); },
         "Polje 42 je obavezno za sve postupke osim (kada je polje 37/1 - ZAHTIJEVANI POSTUPAK = 71  i polje 49/1 je popunjeno i različito od D).",
         E, unplaced},
        {"NP4054",
         [](auto& d) { return !(d.is(i.reqproc, {"71"}) && inOtherWarehouse(d)) && d[i.goodsvalue].isZero(); },
         "U polju 44/1 - DODATNE INFORMACIJE/VRIJEDNOSTI - ŠIFRA mora biti upisana šifra CV001.", E, unplaced},
        // 19
        {"NP4062",
         [](auto& d) {
             // Alternatives are given as one comma-separated string, the notation used throughout
             // the table for documents, mentions and reference prefixes. Splitting them into two
             // negated calls joined by "and" would keep the meaning; joining them by "or" would
             // demand both codes.
             return isPair(d, {"5351", "7151", "9151"}) && !d.hasMention("10200, 10300");
         },
         "Ako je u polju 37/1 unesena šifra 5351, 7151 ili 9151, onda u polju 44/1 - DODATNE INFORMACIJE/OSTALO mora biti točno jedanput unesena točno jedna od šifara: ili 10200 ili 10300.",
         E, unplaced},
        {"NP4063",
         until(retired2016,
               [](auto& d) {
                   // The pairs cover previous procedures 02 and 41 only. After the last day set by
                   // until, none of this is evaluated, so the list then has no effect.
                   return isPair(d, {"5302", "5341", "7102", "7141", "7802", "7841", "9102", "9141", "9202", "9241"}) &&
                          !d.hasMention("10400");
               }),
         "Ako je u polju 37/1 unesena šifra 5302, 5341, 7102, 7141, 7802, 7841, 9102, 9141, 9202 ili 9241, onda u polju 44/1 - DODATNE INFORMACIJE/OSTALO mora biti unesena šifra 10400.",
         E, unplaced},
        {"NP4064",
         [](auto& d) {
             return isPair(d, {"5153", "7153", "9153"}) && !d.hasMention("10500");
         },
         "Ako je u polju 37/1 unesena šifra 5153, 7153 ili 9153, onda u polju 44/1 - DODATNE INFORMACIJE/OSTALO mora biti unesena šifra 10500.",
         E, unplaced},
        // 22
        {"NP4077", [](auto& d) { return !d.hasDocument("D005, D008, N325, N380, N935"); },
         "U svakoj stavci u polju 44/2 - PRILOŽENI DOKUMENTI/POTVRDE I ODOBRENJA mora biti upisana barem jedna od sljedećih šifara: D005, D008, N325, N380 ili N935.",
         E, unplaced},
        {"NP4078", [](auto& d) { return d.hasDocument("C019") && !d.hasReference("C019", "R09"); },
         "U polje 44/2 - IDENTIFIKACIJSKA OZNAKA potrebno unijeti identifikacijski broj odobrenja u formatu (R09/CCCCC/BBBBB/GGGG), i koje mora glasiti na EORI broj osobe iz Polja 8.",
         E, unplaced},
        {"NP4079",
         [](auto& d) { return d.hasDocument("C600") && !d.is(i.reqproc, {"71"}) && !d.is(i.prevproc, {"71"}); }, "Ako je u polje 44/2 – ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA  unesena šifra C600, onda ili u polju 37/1 – ZAHTIJEVANI POSTUPAK ili u polju 37/1 – PRETHODNI POSTUPAK mora biti unesena šifra 71",
         E, unplaced},
        {"NP4080",
         [](auto& d) {
             // Asks directly for a C601 carrying one of the four register prefixes, so a missing
             // document and one with another prefix end in the same finding. Pair 5151 is excluded
             // here because NP4305 demands the document twice for it.
             return d.is(i.reqproc, {"51"}) && !d.is(i.prevproc, {"51"}) &&
                    !d.hasReference("C601", "R07, R70, R71, R72");
         },
         "Ako je u polju 37/1 - zahtijevani postupak unesena šifra = 51 i ako je u polju 37/1 - prethodni postupak unesena šifra različita od 51 ONDA u polje 44/2 - ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti točno jednom unesena šifra = C601 ,i u polje 44/2 - IDENTIFIKACIJSKA OZNAKA je potrebno unijeti identifikacijski broj odobrenja u formatu: R07 ili R70 ili R71 ili R72/CCCCC/BBBBBB/GGGG ili /SSSSS/BBBBBB/GGGG i koje mora glasiti na EORI osobe iz Polja 8.",
         E, unplaced},
        {"NP4081",
         [](auto& d) {
             return d.is(i.reqproc, {"02", "41"}) && !d.hasReference("C601", "R06");
         },
         "Ako je u polju 37/1 - zahtijevani postupak unesena šifra = 02 ili 41 i ako je u polju 37/1 - prethodni postupak unesena šifra različita od 51 ONDA u polje 44/2 - ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti točno jednom unesena šifra = C601 ,i u polje 44/2 - IDENTIFIKACIJSKA OZNAKA je potrebno unijeti identifikacijski broj odobrenja u formatu: R06/CCCCC/BBBBBB/GGGG ili R06/SSSSS/BBBBBB/GGGG i koje mora glasiti na EORI osobe iz Polja 8.",
         E, unplaced},
        {"NP4082", [](auto& d) { return d.is(i.reqproc, {"53"}) && !d.hasReference("40G1", "R08"); },
         "U polje 44/2 IDENTIFIKACIJSKA OZNAKA potrebno unijeti identifikacijski broj odobrenja u formatu: R08/CCCCC/BBBBBB/GGGG ili R08/SSSSS/BBBBBB/GGGG i koje mora glasiti na EORI osobe iz Polja 8.",
         E, unplaced},
        {"NP4083", [](auto& d) { return d.is(i.reqproc, {"91"}) && !d.hasReference("40G2", "R14"); },
         "U polje 44/2 IDENTIFIKACIJSKA OZNAKA potrebno unijeti identifikacijski broj odobrenja u formatu: R14/CCCCC/BBBBBB/GGGG ili R14/SSSSS/BBBBBB/GGGG i koje mora glasiti na EORI osobe iz Polja 8.",
         E, unplaced},
        {"NP4084", [](auto& d) { return d.is(i.comnatproc, {"1KU"}) && !d.hasReference("N990", "R99, R70"); },
         "U polje 44/2 - IDENTIFIKACIJSKA OZNAKA potrebno unijeti identifikacijski broja odobrenja u formatu: R99/CCCCC/BBBBBB/GGGG ili R70/CCCC/BBBBBB/GGGG i koje mora glasiti na EORI osobe iz Polja 8.",
         E, unplaced},
        // 30
        {"NP4087", [](auto& d) { return d.is(i.reqproc, {"71"}) && inOtherWarehouse(d) && !d[i.statvalue].isZero(); },
         "Polje 46 ne smije biti popunjeno.", E, unplaced},
        {"NP4096",
         [](auto& d) {
             // The two lists differ on purpose of the rule: 68 demands a warehouse type only as
             // requested procedure. As previous procedure 07 and 45 are barred by NP4036 as well,
             // so with a blank warehouse type they produce both findings.
             return (d.is(i.reqproc, {"07", "45", "68", "71"}) || d.is(i.prevproc, {"07", "45", "71"})) &&
                    isEmpty(d.head[h.warehtype1]);
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK upisana šifra= 07, 45 68 ili 71 ili ako je u polju 37/1 - PRETHODNI POSTUPAK upisana šifra= 07, 45 ili 71, onda je podatak u polju 49/1 obavezan, inače se ne popunjava.",
         E, unplaced},
        {"NP4098",
         [](auto& d) {
             // Comes from the document's side, whereas NP4096 comes from the procedure's. It is
             // also stricter about the value: any code outside A to F is a breach, not just a
             // blank one.
             return d.hasDocument("C600") && !d.headIs(h.warehtype1, {"A", "B", "C", "D", "E", "F"});
         },
         "Polje 49/1 mora biti popunjeno", E, unplaced},
        {"NP4107", [](auto& d) { return d.is(i.reqproc, {"71"}) && isFilled(d.head[h.ctydestcode]); },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra = 71 , onda se polje 17a ne popunjava, inače je obavezno.",
         E, unplaced},
        // 34
        {"",
         [](auto& d) {
             // 998 items pass and 999 do not. Positions count from zero, so mid(2, 1) is the third
             // character: 091234 gives 1 and fires, 094001 gives 4 and passes. A filled code of
             // fewer than three characters yields an empty string, which also differs from 4 and
             // fires. An item without a quota code is unaffected by the limit here.
             return d.head[h.totalnumitems] > 998 && isFilled(d[i.quotacode]) && d[i.quotacode].mid(2, 1) != "4";
         },
         "Ako postoji barem jedna stavka u kojoj je u polju 39 upisan broj (n6) čija je treća znamenka različita od 4, onda ukupan broj stavaka (polje 5) mora biti =< 998.",
         W, unplaced},
        // 35
        {"NP4122", [](auto& d) { return d.headIs(h.typeofdecl2, {"Y"}) && !d.hasReference("40K1", "P06"); },
         "Ako je u polju 1.2 unesena šifra=Y, onda mora biti uneseno za svaku stavku u polju 44/2 - šifra priloženog dokumenta/potvrde i odobrenja, šifra=40K1 i u polju 44/2 - identifikacijska oznaka odobrenja u formatu: P06/CCCCC/BBBBBB/GGGG, koje mora glasiti na  osobu iz polja 8.",
         E, unplaced},
        {"NP4123", [](auto& d) { return d.headIs(h.typeofdecl2, {"Z"}) && !d.hasReference("40Z1", "P03"); },
         "Ako je u polju 1.2 unesena šifra=Z, onda mora biti uneseno za svaku stavku u polju 44/2 - šifra priloženog dokumenta/potvrde i odobrenja, šifra=40Z1 i u polju 44/2 - identifikacijska oznaka odobrenja u formatu: P03/CCCCC/BBBBBB/GGGG, koje mora postojati i i biti važeće, te glasiti na osobu iz polja 8 ili 14.",
         E, unplaced},
        {"NP4126",
         [](auto& d) {
             // The indicator may stand on either level, so the header's exporter makes Y022
             // necessary on each item checked, even where the item has no exporter of its own.
             return (isFilled(d.head[h.exporter.aeoind]) || isFilled(d[i.exporter.aeoind])) && !d.hasDocument("Y022");
         },
         "Ako je u polju 2 podatak Indikator AEO=1,onda u polju 44/2 – ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti upisana šifra Y022",
         E, unplaced},
        {"NP4127", [](auto& d) { return isFilled(d.head[h.consignee.aeoind]) && !d.hasDocument("Y023"); },
         "Ako je u polju 8 podatak Indikator AEO=1,onda u polju 44/2 – ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti upisana šifra Y023",
         E, unplaced},
        {"NP4128",
         [](auto& d) {
             // The declarant's indicator matters only together with representation code 2 or 3;
             // with another code or none, no document is demanded. Either of the two documents is
             // enough.
             return isFilled(d.head[h.declarant.aeoind]) && d.headIs(h.declarantrepcode, {"2", "3"}) &&
                    !d.hasDocument("Y024, Y025");
         },
         "Ako je u polju 14 podatak Indikator AEO=1 i ako je podatak Šifra načina zastupanja =2 ili 3,  onda u polju 44/2 – ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti upisana šifra Y024 ili Y025",
         E, unplaced},
        {"NP4129",
         [](auto& d) {
             // Zero is excluded as well as three and more, so this also serves as the presence
             // test for the two documents it is applied to.
             const auto oneOrTwo = [](int count) { return count == 1 || count == 2; };
             // Y040 and Y042 are counted jointly, which makes them exclude each other. Y041 once,
             // N730 twice and Y040 once passes; adding a Y042 raises the joint count to 2 and
             // fires. All three counts share one finding, so the user can't tell from the code
             // alone which of them failed.
             return d.is(i.reqproc, {"42", "63"}) &&
                    !(oneOrTwo(d.documents("Y041")) && oneOrTwo(d.documents("N730")) && d.documents("Y040, Y042") == 1);
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra = '42' ili '63', onda u polju 44/2 - PRILOŽENI DOKUMENTI/POTVRDE I ODOBRENJA, mora biti na svakoj stavci unesena barem jedanput, a najviše dvaput slijedeće šifre Y041 i N730 i točno jedanput jedna od šifara: Y040 ili Y042.",
         E, unplaced},
        {"NP4130",
         [](auto& d) {
             // The presence test keeps an absent Y040 out of this row, since NP4346 and NP4129
             // deal with that. What remains is a Y040 without a reference; no register prefix is
             // asked for here, unlike in most other hasReference calls.
             return d.is(i.reqproc, {"42", "63"}) && d.hasDocument("Y040") && !d.hasReference("Y040");
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra ='42' ili '63', i ako je u polju 44/2 - priloženi dokumenti/potvrde i odobrenja unesena šifra= Y040, onda uz šifru Y040 mora biti upisani hrvatski PDV broj.",
         E, unplaced},
        {"NP4131",
         [](auto& d) {
             // The count has to be exactly one, so both a missing and a doubled SP008 fire. NP4344
             // demands the same count without looking at Y041, so an item with Y041 and a wrong
             // SP008 count gets both findings.
             return d.is(i.reqproc, {"42", "63"}) && d.hasDocument("Y041") && d.participants("SP008") != 1;
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra ='42' ili '63', i ako je u polju 44/2 - priloženi dokumenti/potvrde i odobrenja unesena šifra Y041, onda uz šifru Y041 mora biti upisan strani PDV broj i u polju 44/1  ostale informacije/učesnici u postupku mora biti točno jedanput unesena šifra SP008 i uz tu šifru obavezno moraju biti popunjeni podaci: naziv/ime, ulica i broj, grad, poštanski broj i zemlja.",
         E, unplaced},
        {"NP4132",
         [](auto& d) {
             // Both counts must be exactly one; the negated bracket fires when either is off.
             // SP012 once with OST00 twice is therefore a breach, just as is a missing SP012.
             return d.is(i.reqproc, {"42", "63"}) && d.hasDocument("Y042") &&
                    !(d.participants("SP012") == 1 && d.mentions("OST00") == 1);
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra ='42' ili '63', i ako je u polju 44/2 - priloženi dokumenti/potvrde i odobrenja unesena šifra Y042, onda uz šifru Y041 mora biti upisan hrvatski PDV broj i u polju 44/1  ostale informacije/učesnici u postupku mora biti točno jedanput unesena šifra SP012 i uz tu šifru obavezno moraju biti popunjeni podaci: naziv/ime, ulica i broj, grad, poštanski broj i zemlja,  u polju 44/1 –dodatne informacije mora biti točno jedanput unesena šifra OST00",
         E, unplaced},
        {"NP4135",
         until(retired2016,
               [](auto& d) {
                   // A missing N730 also breaks the count in NP4129, which has no last day. The
                   // document thus stays required after this row expires, and until then both rows
                   // report it.
                   return d.is(i.reqproc, {"42", "63"}) && !d.hasDocument("N730");
               }),
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra 42 ili 63, onda u polju 44/2 - PRILOŽENI DOKUMENTI/POTVRDE I ODOBRENJA, pod ŠIFROM PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti unesena šifra N730 (CMR) za svaku stavku.",
         E, unplaced},
        // 45
        {"NP4145",
         [](auto& d) {
             // All three codes must match before the date is looked at. 1 July 2013 passes and 30
             // June fires. With longAgo as second argument, an item lacking the date fires too,
             // since it counts as earlier than the cut-off.
             return d.headIs(h.typeofdecl2, {"O"}) && d.is(i.comnatproc, {"D51"}) && d.is(i.prevproc, {"53"}) &&
                    d.mentionDate("DT002", longAgo) < july2013;
         },
         "Ako je u polju 1.2 - Deklaracija, upisana šifra = 'O', i u Polje 37/2 unesena šifra: D51, i u Polje 37/1 - Prethodni carinski postupak unesena šifra = 53, ONDA u polju 44/1 dodatne informacije-ostalo, mora biti unesena šifra = DT002 i uz nju upisan datum veći ili jednak od 01.07.2013,inače greška.",
         E, unplaced},
        {"NP4146", [](auto& d) { return d.headIs(h.typeofdecl2, {"B"}) && !d.hasMention("NEP01"); },
         "U polju 44/1 - dodatne informacije/ostale informacije mora biti unesena šifra NEP01 i uz nju razlog prihvata nepotpune deklaracije, i obratno, inače greška.",
         E, unplaced},
        // 47
        {"NP4149",
         [](auto& d) {
             // The two tests complement each other: the count rules out a second 40PS, and the
             // reference test rules out a single one with another register prefix.
             return d.is(i.comnatproc, {"1PS", "2PS", "3PS"}) &&
                    !(d.documents("40PS") == 1 && d.hasReference("40PS", "R99"));
         },
         "Ako je u polju 37/2 upisana šifra = 1PS,2PS,3PS onda u polju 44/2 - priloženi dokumenti/potvrde i odobrenja, za svaku stavku, mora biti točno jedanput unesena šifra: 40PS i uz nju postojeće i važeće odobrenje u formatu R99/CCCCC/BBBBBB/GGGG iz Registra odobrenja, koje mora biti važeće i glasiti na osobu iz polja 8",
         E, unplaced},
        // 48
        {"NP4152",
         [](auto& d) {
             // Reads as an implication: declaration type O requires all three, procedure 40, one
             // of the four additional codes and goods code 3. One wrong part is enough to fire.
             // NP4304 covers the reverse for 1ND and 1AE only, so 1UP and D51 are not tied to type
             // O there.
             return d.headIs(h.typeofdecl2, {"O"}) &&
                    !(d.is(i.reqproc, {"40"}) && d.is(i.comnatproc, {"1ND", "D51", "1UP", "1AE"}) &&
                      d.headIs(h.gdssbmtcode, {"3"}));
         },
         "Ako je u polju 1.2 upisana šifra = 'O', onda u polju 37/1- zahtijevani postupak mora biti upisana šifra =40 i u Polju 37/2 unesena šifra: 1ND, D51, 1UP ili 1AE i u Polju Roba podnesena mora biti unesena šifra: 3.",
         E, unplaced},
        // 49
        {"NP4153",
         [](auto& d) { return (d.is(i.reqproc, {"91"}) || d.is(i.prevproc, {"91"})) && !d.hasDocument("40G2"); },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK , unesena šifra = 91, onda u polju 44/2 - ŠIFRA PRILOžENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti unesena šifra = 40G2.",
         E, unplaced},
        {"NP4155",
         [](auto& d) {
             // The counterpart of NP4041 for 7171. The count must be exactly two, so none, one or
             // three C600 documents fire, whatever their references say.
             return d.is(i.reqproc, {"71"}) && d.is(i.prevproc, {"71"}) &&
                    !(d.documents("C600") == 2 && d.hasReference("C600", "R15"));
         },
         "Ako je u polju 37/1 upisana šifra = 7171 onda (se u polje 44/2 ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA upisuje obavezno TOČNO dva puta šifra: C600 i uz njih se u polje 44/2 IDENTIFIKACIJSKA OZNAKA unosi dva međusobno RAZLIČITA ODOBRENJA u formatu R15/CCCCC/BBBBBB/GGGG iz Registra odobrenja i u polju49/2 IDENTIFIKACIJSKI BROJ SKLADIŠTA unosi DVA MEĐUSOBNO RAZLIČITA  SKLADIŠTA u formatu CCCCC/BBBB, koja odgovaraju broju skladišta upisanih u R15)",
         E, unplaced},
        {"NP4157",
         [](auto& d) {
             // Each document is tied to its own register prefix. 40T1 with R50 satisfies the rule,
             // while 40T1 with R53 does not, even though R53 is valid for 40T2. Merging the codes
             // into one call with all prefixes would lose that pairing.
             return d.is(i.comnatproc, {"1TS", "2TS", "3TS"}) &&
                    !(d.hasReference("40T1", "R50") || d.hasReference("40T2", "R53") || d.hasReference("40T3", "R54") ||
                      d.hasReference("40T4", "R99"));
         },
         "Ako je u polju 37/2 upisana šifra = 1TS, 2TS ili 3TS onda u polju 44/2 - priloženi dokumenti/potvrde i odobrenja, za svaku stavku, mora biti točno jedanput unesena jedna od šifara: ili 40T1 i uz nju odobrenje u formatu R50/HR0CCCCC/BBBBBB/GGGG ili 40T2 i uz nju odobrenje u formatu R53/HR0CCCCC/BBBBBB/GGGG  ili 40T3 i uz nju odobrenje u formatu R54/HR0CCCCC/BBBBBB/GGGG ili 40T4 i uz nju odobrenje u formatu R99/CCCCC/BBBBBB/GGGG.",
         E, unplaced},
        {"NP4158",
         [](auto& d) {
             return d.is(i.reqproc, {"42"}) && d.is(i.comnatproc, {"1TS"}) && !d.hasReference("40T3", "R54");
         },
         "Ako je u polju 37/1 - zahtijevani postupak upisana šifra = 40 i ako je u polju 37/2 upisana šifra = 1TS, onda u polju 44/2 - priloženi dokumenti/potvrde i odobrenja, mora biti unesena šifra = 40T3 i uz nju odobrenje u formatu R54/HR0CCCCC/BBBBBB/GGGG, koje mora biti važeće i postojeće u SEED sustavu i mora glasiti na osobu iz polja 8 ili 14.",
         E, unplaced},
        {"NP4160",
         [](auto& d) {
             // The joint count makes 40T1 and 40T4 exclude each other: with both present the count
             // is 2 and the rule fires, even if each carries its proper prefix. The pair tests
             // then check that the single document has the matching one. NP4340 holds the reverse,
             // from procedure 07 to the additional codes.
             return d.is(i.comnatproc, {"1PT", "3PT"}) &&
                    !(d.is(i.reqproc, {"07"}) && d.documents("40T1, 40T4") == 1 &&
                      (d.hasReference("40T1", "R50") || d.hasReference("40T4", "R99")));
         },
         "Ako je u polju 37/2 unesena  šifra = 1PT ili 3PT onda u polju 37/1 – ZAHTIJEVANI POSTUPAK mora biti unesena šifra: 07 i u polju 44/2 – priloženi dokumenti/odobrenja mora biti uneseno: točno jedanput unesena jedna od šifara:  ili 40T1 i uz nju o dobrenje u formatu  R50/HR0CCCCC/BBBBBB/GGGG ili 40T4 i uz nju odobrenje u formatu R99/CCCCC/BBBBBB/GGGG.",
         E, unplaced},
        // 54
        {"NP4163",
         [](auto& d) {
             // Heading 8903 lifts the demand for DT002 on these three pairs. NP4315 has a similar
             // demand for previous procedure 53 in general, but exempts 8407 as well and has a
             // last day.
             return isPair(d, {"4053", "4253", "4953"}) && d.commodityPrefix() != "8903" && !d.hasMention("DT002");
         },
         "Ako je u polju 37/1 unesena šifra = 4053, 4253 ili 4953,i ako u polju 33/1 - KN oznaka NIJE upisana šifra koja počinje s: 8903 onda u polju 44/1 - dodatne informacije/ostalo mora biti unesena šifra = DT002 i uz nju datum, za svaku stavku UCD, inače greška.",
         E, unplaced},
        {"NP4164",
         [](auto& d) {
             return d.is(i.comnatproc, {"9NI", "9CK"});
         },
         "U polju 37/2 - dodatni postupak ne smiju se koristiti šifre: 9NI ili 9CK, inače greška.", E, unplaced},
        {"NP4166",
         until(retired2016,
               [](auto& d) {
                   // Named once because the next line needs it in both directions.
                   const bool fromEu = d.is(i.ctyorigcode, {"EU"});
                   // Works both ways: type CO demands origin EU, and any other type forbids it. CO
                   // with DE fires, CO with EU passes, and a type such as IM with EU fires. A
                   // blank origin under CO fires as well, since blank is not EU.
                   return d.headIs(h.typeofdecl1, {"CO"}) ? !fromEu : fromEu;
               }),
         "Ako je u polju 1.1 unesena šifra = CO, onda u polju 34a na stavci obavezan je unos šifre = EU, inače greška (ne smije biti upisana šifra zemlje članice EU).",
         E, unplaced},
        {"NP4167",
         [](auto& d) { return d.is(i.preferential, {"400"}) && d.is(i.ctyorigcode, {"TR"}) && !d.hasDocument("N018"); },
         "Ako je u Polju 36 upisana šifra: 400 i u Polju 34a upisana šifra: TR, onda u Polju 44/2 mora biti upisana šifra N018.",
         E, unplaced},
        // 58
        {"NP4169", [](auto& d) { return d.is(i.ctydispexpcode, {"EU"}); },
         "U polju 15a ne može biti upisana šifra: EU.", E, unplaced},
        {"NP4170", [](auto& d) { return isEuCty(d[i.ctyorigcode]); },
         "U Polju 34a ne smije biti upisana jedna od sljedećih šifara: AT, BE, BG, CY, CZ, DE, DK, EE, ES, FI, FR, GB, GR, HR, HU, IE, IT, LT, LU, LV, MT, NL, PL, PT, RO, SE, SI ili SK.",
         E, unplaced},
        {"NP4178", [](auto& d) { return d[i.statvalue].isZero(); }, "Iznos u Polju 46 mora biti veći od 0 (nula).", E,
         unplaced},
        // 61
        {"NP4181",
         [](auto& d) {
             // Covers only 1UP and 1ND under type O. D51 is allowed with type O too, but NP4145
             // deals with it for previous procedure 53.
             return d.headIs(h.typeofdecl2, {"O"}) && d.is(i.comnatproc, {"1UP", "1ND"}) && !d.is(i.prevproc, {"51"});
         },
         "Ako je u polju 1.2 - Deklaracija, upisana šifra = 'O', i u Polje 37/2 unesena šifra: 1ND ili 1UP,onda u Polju 37/1 - Prethodni carinski postupak mora biti unesena šifra = 51, inače greška.",
         E, unplaced},
        {"NP4186",
         until(retired2016,
               [](auto& d) {
                   // Both parts are needed, the header's dispatch country CH and one of the two
                   // documents; lacking either fires. The demand applies only to preference 300
                   // with origin EU.
                   return d.is(i.preferential, {"300"}) && d.is(i.ctyorigcode, {"EU"}) &&
                          !(d.headIs(h.ctydispexpcode, {"CH"}) && d.hasDocument("U090, U091"));
               }),
         "Ako je u polju 34a ZEMLJA PODRIJETLA unesena šifra: EU i u polje 36 PREFERENCIJAL upisana šifra: 300, onda u polju 15a ŠIFRA ZEMLJE OTPREME može biti unesena samo šifra: CH, i u polje 44/2 PRILOŽENI DOKUMENTI/POTVRDE I ODOBRENJA mora biti unesena šifra: U090 ili U091, inače greška.",
         E, unplaced},
        {"NP4187",
         until(retired2016,
               [](auto& d) {
                   // Origin and dispatch country are tested separately against the same three
                   // codes, so they need not be equal: origin NO dispatched from IS passes. Y021
                   // triggers the rule, so an item without that document is not examined further.
                   return d.hasDocument("Y021") &&
                          !(d.is(i.preferential, {"300"}) && d.is(i.ctyorigcode, {"NO", "IS", "LI"}) &&
                            d.headIs(h.ctydispexpcode, {"NO", "IS", "LI"}));
               }),
         "Ako je u polju 44/2 PRILOŽENI DOKUMENTI/POTVRDE I ODOBRENJA unesena šifra: Y021, onda u Polje 34a ZEMLJA PODRIJETLA mora biti unesena jedna od šifara: NO, IS ili LI, i u polju 15a ŠIFRA ZEMLJE OTPREME mora biti upisana jedna od šifara: NO, IS ili LI, i u polje 36 PREFERENCIJAL mora biti upisana šifra: 300.",
         E, unplaced},
        // 64
        {"NP4190", [](auto& d) { return isSugar(d) && d.is(i.comnatproc, {"2PO"}); },
         "Ako je u polju 33/1 - KN oznaka unesena šifra koja počinje sljedećim oznakama: 1701, 1702, 1704, 1904, 1905, 2006, 2007, 2009, 2105 ili 2202 onda u polje 37/2 DODATNA ŠIFRA POSTUPKA ne smije biti upisana šifra: 2PO.",
         E, unplaced},
        {"NP4300", [](auto& d) { return d.hasMention("DT005") && !isSugar(d); },
         "Ako je u polju 44/1 - DODATNE INFORMACIJE - OSTALO upisana šifra DT005 onda u polju 33/1 - KN oznaka mora biti upisana šifra koja počinje s: 1701, 1702, 1704, 1904, 1905, 2006, 2007, 2009, 2105 i 2202.",
         E, unplaced},
        {"NP4301",
         [](auto& d) {
             // Type and goods code must both fit: Z with 2 and Y with 2 pass, Z with any other
             // goods code fires. NP4312 is the same check for DT001 but accepts only Z.
             return d.hasMention("DT012") && !(d.headIs(h.typeofdecl2, {"Z", "Y"}) && d.headIs(h.gdssbmtcode, {"2"}));
         },
         "Ako je u polju 44/1 - Dodatne informacije - ostalo upisana šifra DT012, onda (u polju 1.2 Deklaracija mora biti upisana šifra = Z ili Y) i u polju Roba podnesena mora biti upisana šifra = 2",
         E, unplaced},
        {"NP4302",
         [](auto& d) {
             return d.is(i.comnatproc, {"1UP", "2UP", "1PU", "2PU", "1AE"}) && !d.hasMention("DT002, DT003");
         },
         "Ako je polje 37/2 - dodatni postupak = 1UP, 2UP, 1PU, 2PU ili 1AE onda mora biti upisana šifra u polje 44/1 Dodatne informacije - ostalo = DT002 ili DT003, i datum uz tu šifru mora biti manji od datuma 01.07.2013",
         E, unplaced},
        {"NP4304",
         [](auto& d) {
             // The reverse of part of NP4152. A code dropped from one of these two lists leaves
             // the other direction standing, so change them together.
             return d.is(i.comnatproc, {"1ND", "1AE"}) && !d.headIs(h.typeofdecl2, {"O"});
         },
         "Ako je u polju 37/2 unesena šifra: 1ND ili 1AE onda u polju 1.2 mora biti upisana šifra O inače greška.", E,
         unplaced},
        {"NP4305",
         [](auto& d) {
             // Takes the pair that NP4080 leaves out. Pair 5151 needs C601 exactly twice, while
             // another previous procedure needs just one fitting reference; the accepted register
             // prefixes are the same in both rows and should stay in step.
             return d.is(i.reqproc, {"51"}) && d.is(i.prevproc, {"51"}) &&
                    !(d.documents("C601") == 2 && d.hasReference("C601", "R07, R70, R71, R72"));
         },
         "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra = 51 i ako je u polju 37/1 - PRETHODNI POSTUPAK unesena šifra 51 onda u polje 44/2 - ŠIFRA PRILOŽENOG DOKUMENTA/POTVRDE I ODOBRENJA mora biti točno dva puta unesena šifra = C601, i u polje 44/2 - IDENTIFIKACIJSKA OZNAKA unijeti identifikacijske brojeve odobrenja u formatu: R07 ili R70 ili R71 ili R72/CCCCC/BBBBBB/GGGG. ili /SSSSS/BBBBBB/GGG, koja moraju biti međusobno različita, pri čemu prvo odobrenje (na koje se roba premješta) mora glasiti na EORI osobe iz Polja 8, a drugo odobrenje (s kojeg se roba premješta) mora glasiti na osobu iz polja 2.",
         E, unplaced},
        // 70
        {"NP4309", [](auto& d) { return d.hasMention("DT004") && !d.hasMention("PON00"); },
         "Ako je u polju 44/1 - Dodatne informacije - ostalo upisana šifra DT004, Onda u polju 44/1 1 - Dodatne informacije - ostalo mora biti upisana šifra PON00 (slova PON, broj 00).",
         E, unplaced},
        {"NP4311",
         [](auto& d) {
             // Three demands under 1AE: pair 4053, a DT002 date before 1 July 2013, and OST00. 30
             // June 2013 passes and 1 July fires. The second argument is july2013 and not longAgo:
             // longAgo is earlier than the cut-off, so it would let an item without the date pass
             // this part.
             return d.is(i.comnatproc, {"1AE"}) &&
                    !(d.procedurePair() == "4053" && d.mentionDate("DT002", july2013) < july2013 &&
                      d.hasMention("OST00"));
         },
         "Ako je u Polje 37/2 unesena šifra: 1AE, onda u Polje 37/1 - mora biti unesena šifra: 4053, i u polju 44/1 dodatne informacije - ostalo mora biti unesena šifra = DT002 i uz nju upisan datum manji od 01.07.2013, i u Polju 44/1 - dodatne informacije - ostalo, mora biti upisana šifra: OST00 (slova OST, broj 00), a uz Opis informacije treba biti upisano: OBRAČUN ZA ANEKS E PO PROPISIMA RH. Inače greška.",
         E, unplaced},
        {"NP4312",
         [](auto& d) {
             return d.hasMention("DT001") && !(d.headIs(h.typeofdecl2, {"Z"}) && d.headIs(h.gdssbmtcode, {"2"}));
         },
         "Ako je u polju 44/1 - Dodatne informacije - ostalo - šifra informacije upisana šifra DT001, onda u polju 1.2 Deklaracija mora biti upisana šifra = Z i u polju Roba podnesena mora biti upisana šifra = 2.",
         E, unplaced},
        {"NP4313",
         [](auto& d) {
             // First of two situations in which DT002 is accepted. All three parts must hold, so
             // type O after procedure 53 with the additional code 1UP does not qualify.
             const bool postponed =
                 d.headIs(h.typeofdecl2, {"O"}) && d.is(i.prevproc, {"53"}) && d.is(i.comnatproc, {"D51", "1AE"});
             // The second situation asks nothing of the additional code. Previous procedure 53 is
             // common to both, so DT002 after any other procedure fires whatever the type is.
             const bool standard = d.headIs(h.typeofdecl2, {"A"}) && d.is(i.prevproc, {"53"});
             // The mention is what triggers the rule: an item without DT002 passes, and one with
             // it needs only one of the two situations. Which items must have DT002 in the first
             // place is set by NP4163, NP4302 and NP4315.
             return d.hasMention("DT002") && !postponed && !standard;
         },
         "Ako je u polju 44/1 - Dodatne informacije - ostalo upisana šifra DT002, onda (u polju 1.2 Deklaracija mora biti upisana šifra = O i u polju 37/1 prethodni postupak mora biti upisana šifra = 53 i u polju 37/2 dodatna šifra postupka mora biti upisana šifra = D51 ili 1AE) ili (u polju 1.2 Deklaracija mora biti upisana šifra = A i u polju 37/1 prethodni postupak mora biti upisana šifra = 53)",
         E, unplaced},
        {"NP4314",
         [](auto& d) {
             // Each part narrows the rule, and DT003 is demanded only if all hold. The headings in
             // isSugar are left out because NP4319 handles them and accepts DT005 or DT002 in
             // place of DT003. Requested procedures 51 and 53, additional code F42 and types
             // outside A, B, Y, Z are exempt.
             return d.is(i.prevproc, {"51", "54"}) && !d.is(i.reqproc, {"51", "53"}) && !d.is(i.comnatproc, {"F42"}) &&
                    d.headIs(h.typeofdecl2, {"A", "B", "Y", "Z"}) && !isSugar(d) && !d.hasMention("DT003");
         },
         "Ako je u polju 37/1 - prethodni postupak upisana šifra 51 il 54, i ako u Polju 37/1 - zahtijevani carinski postupak nije upisana šifra: 51 ili 53 i ako u Polju 37/2 - dodatni carinski postupak upisana šifra različita od: F42 i ako je u Polje 1.2 upisana šifra: A, B, Y ili Z, i ako u polju 33/1 - KN oznaka NIJE upisana šifra koja počinje s: 1701, 1702, 1704, 1904, 1905, 2006, 2007, 2009, 2105 i 2202 onda u polju 44/1 - Dodatne informacije (ostalo) - šifra informacije mora biti upisana šifra DT003.",
         E, unplaced},
        {"NP4315",
         until(retired2016,
               [](auto& d) {
                   // Exempts whole headings by exact four-digit match. Since until wraps the
                   // entire condition, the exemption and the demand end together.
                   return d.is(i.prevproc, {"53"}) && !QStringList{"8903", "8407"}.contains(d.commodityPrefix()) &&
                          !d.hasMention("DT002");
               }),
         "Ako je u polje 37/1 - prethodni postupak upisana šifra 53, i ako u polju 33/1 - KN oznaka NIJE upisana šifra koja počinje s: 8903 ili 8407, onda u polju 44/1 - Dodatne informacije - ostalo - šifra informacije mora biti upisana šifra DT002.",
         E, unplaced},
        {"NP4316",
         [](auto& d) {
             // The reverse of NP4314, without its exemptions: wherever DT003 is used, the previous
             // procedure has to be 51 or 54, also for the headings in isSugar.
             return d.hasMention("DT003") && !d.is(i.prevproc, {"51", "54"});
         },
         "Ako je u polju 44/1 - Dodatne informacije - ostalo - šifra informacije upisana šifra DT003, Onda u polju 37/1 - prethodni postupak mora biti upisana šifra 51 ili 54.",
         E, unplaced},
        {"NP4317",
         [](auto& d) { return d.hasMention("PON00") && !d.hasMention("DT001, DT002, DT003, DT004, DT005, DT012"); },
         "Ako je u polju 44/1 - Dodatne informacije - ostalo u podatku šifra informacije upisana šifra PON00 (slova PON, broj 00) onda u polju 44/1 - dodatne informacije - ostalo - šifra informacije mora biti upisana jedna od šifri: DT001, DT002, DT003, DT004, DT005 ili DT012.",
         E, unplaced},
        // 78
        {"NP4318",
         [](auto& d) {
             // Static, so the list is built at the first call and reused for later items. The
             // three ranges leave gaps: C05 and C22 are not among the codes, which gives 4 + 16 +
             // 19 codes plus the five 6P ones, 44 in all. A single range from 1 to 41 would
             // wrongly take in both gaps.
             static const QStringList measures = numbered("C", 1, 4) + numbered("C", 6, 21) + numbered("C", 23, 41) +
                                                 QStringList{"6P2", "6P3", "6P4", "6P5", "6P6"};
             // For these codes a filled quota box is a breach by itself, and so is one of the
             // listed preferences; either is enough. A preference outside the list, or none,
             // passes as long as box 39 is blank.
             return isOneOf(d[i.comnatproc], measures) &&
                    (isFilled(d[i.quotacode]) || d.is(i.preferential, {"120", "123", "125", "128", "220", "223", "225",
                                                                       "320", "323", "325", "420"}));
         },
         "Ako je u Polju 37/2 – DODATNA ŠIFRA POSTUPKA unesena šifra = C01, C02, C03, C04, C06, C07, C08, C09, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20, C21, C23, C24, C25, C26, C27, C28, C29, C30, C31, C32, C33, C34, C35, C36, C37, C38, C39, C40 ili C41, 6P2, 6P3, 6P4, 6P5 ili 6P6, ONDA se  polje 39 ne popunjava,i polje 36 ne smije biti popunjeno šiframa 120, 123, 125, 128, 220, 223, 225, 320, 323, 325 ili 420, inače polje 39 je opcionalno.",
         E, unplaced},
        {"NP4319",
         [](auto& d) {
             // The inner bracket is the allowed state, so the rule fires when one of the five
             // additional codes is present or when none of the three mentions is. Previous 53 with
             // DT005 and no barred code passes; the same item with 1UP fires in spite of DT005.
             return isSugar(d) && d.is(i.prevproc, {"51", "53"}) && !d.is(i.reqproc, {"51"}) &&
                    !(!d.is(i.comnatproc, {"1UP", "1PU", "2UP", "2PU", "1AE"}) && d.hasMention("DT003, DT005, DT002"));
         },
         "Ako je u polju 33/1 - KN OZNAKA upisana šifra koja počinje s: 1701, 1702, 1704, 1904, 1905, 2006, 2007, 2009, 2105 i 2202  ako je u polje 37/1 - prethodni postupak upisana šifra= 51 ili 53, i ako u polju 37/1 - zahtijevani postupak nije upisana šifra = 51 Onda u Polje 37/2 mora biti različito od: 1UP, 1PU, 2UP, 2PU, 1AE, i u polju 44/1 - Dodatne informacije - ostalo mora biti upisana šifra DT005 ili DT003 ili DT002.",
         E, unplaced},
        {"NP4320",
         [](auto& d) {
             // Narrower than it may seem: the demand for PUPHR exists only after procedures 51 and
             // 53, so DT005 after another procedure passes here.
             return d.hasMention("DT005") && d.is(i.prevproc, {"51", "53"}) && !d.hasMention("PUPHR");
         },
         "Ako je u polju 44/1 - Dodatne informacije - ostalo - šifra informacije upisana šifra DT005 i u polju 37/1 - prethodni postupak je unesena šifra: 51 ili 53, onda u polju 44/1 - dodatne informacije - ostalo - šifra informacije mora biti upisana šifra PUPHR, inače greška.",
         E, unplaced},
        {"NP4321",
         [](auto& d) {
             // Read from the header, so the result depends on the declaration's own date and not
             // on today, unlike the rules wrapped in until.
             const QDate date = d.head[h.decldate];
             // A missing or invalid date leaves the rule quiet instead of counting as old or new.
             // 1 August 2013 itself is already covered.
             return date.isValid() && date >= QDate(2013, 8, 1) && d.is(i.prevproc, {"51", "53"}) &&
                    d.is(i.comnatproc, {"2PO"});
         },
         "Ako je datum prihvata deklaracije (Polje A) veći ili jednak od 01.08.2013 i u polju 37/1 - PRETHODNI POSTUPAK je navedena šifra: 51 ili 53, onda u polje 37/2 - dodatni postupak ne smije biti upisana šifra 2PO.", E,
         unplaced},
        // 82
        {"NP4996",
         [](auto& d) {
             // The strings differ only in the leading space of the first, which is how
             // hasFirstCharacter accepts an empty national code. Dropping that space would make
             // both national codes mandatory.
             const QString national = " QRSTUVWXYZ015", eu = "QRSTUVWXYZ015";
             // The two kinds are tested in opposite senses: a national code must begin with one of
             // the characters, an EU code must not. National T818 passes and A100 fires; EU 4100
             // passes and T100 fires. Each box is tested separately, and one bad code out of the
             // four is enough for the single finding.
             return !hasFirstCharacter(d[i.nataddcode], national) || !hasFirstCharacter(d[i.nataddcode2], national) ||
                    (isFilled(d[i.euaddcode]) && hasFirstCharacter(d[i.euaddcode], eu)) ||
                    (isFilled(d[i.euaddcode2]) && hasFirstCharacter(d[i.euaddcode2], eu));
         },
         "Nacionalne dodatne oznake mogu početi sa slovima Q do Z ili brojevima 0, 1 i 5. EU dodatne oznake mogu početi s bilo drugim slovom (A do P) ili brojkom (2, 3, 4, 6, 7, 8 ili 9)",
         E, unplaced},
        {"NP4328",
         [](auto& d) {
             return d.is(i.reqproc, {"68"}) && !d.is(i.comnatproc, {"2PS", "2TS", "2PT"});
         },
         "Ako je u polju 37/1 – ZAHTIJEVANI POSTUPAK unesena šifra 68 onda u polju 37/2 mora biti unesena šifra = 2PS, 2TS ili 2PT i obratno",
         E, unplaced},
        {"NP4329",
         [](auto& d) { return d.is(i.reqproc, {"53"}) && !isOneOf(d[i.comnatproc], numbered("D", 1, 29) << "D51"); },
         "Ako je u polju 37/1 – ZAHTIJEVANI POSTUPAK unesena šifra = „53“, onda u polju 37/2 – DODATNA ŠIFRA POSTUPKA mora biti unesena jedna od sljedećih šifara: D01, D02, D03, D04, D05, D06, D07, D08, D09, D10, D11, D12, D13, D14, D15, D16, D17, D18, D19, D20, D21, D22, D23, D24, D25, D26, D27, D28, D29 ili D51.",
         E, unplaced},
        {"NP4331",
         [](auto& d) {
             return d.is(i.comnatproc, {"E02"}) && !(d.headIs(h.transactcode, {"12"}) && d.headIs(h.methdetval, {"4"}));
         },
         "Ako je datum prihvata UCD >= 01.10.2104 i ako je u polju 37/2 DODATNA ŠIFRA POSTUPKA upisana šifra: E02, ONDA u Polju 24 mora biti upisana šifra: 12 i u Polju 43 mora biti upisana šifra: 4, inače greška.",
         E, unplaced},
        {"NP4332",
         [](auto& d) {
             return d.is(i.comnatproc, {"E01"}) && !(d.headIs(h.transactcode, {"12"}) && d.headIs(h.methdetval, {"4"}));
         },
         "Ako je datum prihvata UCD >= 01.10.2104 i ako je u polju 37/2 DODATNA ŠIFRA POSTUPKA upisana šifra: E01, ONDA u Polju 24 mora biti upisana šifra: 12 i u Polju 43 mora biti upisana šifra: 4, inače greška.",
         E, unplaced},
        // 87
        {"NP4333", [](auto& d) { return d.is(i.comnatproc, {"1ND"}) && d.mentionDate("DT003", longAgo) < july2013; },
         "Ako je u polju 37/2 unesena šifra: 1ND onda u u polju 44/1 Dodatne informacije – ostalo mora biti upisana šifra = DT003 i datum uz tu šifru mora biti veći ili jednak od 01.07.2013 inače greška.",
         E, unplaced},
        // 88
        {"NP4334", [](auto& d) { return isFilled(d[i.su1code]) != (d[i.su1quantity] > 0); },
         "Ako je Polje 41 DODATNA JEDINICA MJERE - KOLIČINA popunjeno, Onda podatak uneseno u to polje mora biti veći od 0.",
         E, unplaced},
        {"NP4335", [](auto& d) { return d.is(i.ctydispexpcode, {"HR"}); },
         "U Polju 15a ne smije biti upisana šifra: HR.", E, unplaced},
        {"NP4336",
         [](auto& d) {
             return d.is(i.reqproc, {"42", "63"}) && d.headIs(h.ctydestcode, {"HR"});
         },
         "Ako je u polju 37/1 ZAHTIJEVANI POSTUPAK upisana šifra: 42 ili 63, onda u Polju 17a ne smije biti upisana šifra: HR.",
         E, unplaced},
        {"NP4337",
         [](auto& d) {
             return d.is(i.ctyorigcode, {"QP", "QQ", "QR", "QS", "QU", "QV", "QW", "QX", "QY", "QZ"});
         },
         "U polju 34a ne smiju biti upisane šifre: QP,QQ, QR, QS, QU, QV, QW, QX, QY ili QZ. Potrebno je upisati stvarnu zemlju podrijetla. ",
         E, unplaced},
        // 92
        {"NP4340",
         [](auto& d) {
             // The forward direction of the tie whose reverse is in NP4160. A blank additional
             // code fires as well, since it is neither 1PT nor 3PT.
             return d.is(i.reqproc, {"07"}) && !d.is(i.comnatproc, {"1PT", "3PT"});
         },
         "Ako je u polju 37/1 – ZAHTIJEVANI POSTUPAK unesena šifra = 07, onda u polju 37/2 mora biti unesena šifra = 1PT ili 3PT i obratno.",
         E, unplaced},
        {"NP4341",
         [](auto& d) {
             // Only 1TS may go with 42 or 45. Its companions under NP4038 are limited to 45 by the
             // next row, so 1TS must not be added there.
             return d.is(i.comnatproc, {"1TS"}) && !d.is(i.reqproc, {"42", "45"});
         },
         "Ako je u polju 37//2 unesena šifra = 1TS, onda u polju 37/1 ZAHTIJEVANI POSTUPAK mora biti unesena šifra: 42 ili 45.",
         E, unplaced},
        {"NP4342",
         [](auto& d) {
             return d.is(i.comnatproc, {"1PS", "3PS", "3TS"}) && !d.is(i.reqproc, {"45"});
         },
         "Ako je polju 37/2 mora biti unesena šifra = 1PS, 3PS ili 3TS, onda u polju 37/1 ZAHTIJEVANI POSTUPAK mora biti unesena šifra: 45.",
         E, unplaced},
        {"NP4343",
         [](auto& d) {
             return d.is(i.reqproc, {"42"}) &&
                    d.is(i.nataddcode, {"T818", "T819", "T820", "T821", "T822", "T823", "T824", "T990"});
         },
         "Ako je polju 37/1 ZAHTIJEVANI POSTUPAK unesena šifra 42, onda u polju 33/4 Nacionalna dodatna oznaka ne smije biti unesena šifra: T818, T819, T820, T821, T822, T823, T824 ili T990.",
         E, unplaced},
        // 96
        {"NP4344",
         [](auto& d) {
             // All three counts have to be exactly one. Y044 is demanded here and nowhere else in
             // the table, while SP008 is also counted by NP4131 when Y041 is present.
             return d.is(i.reqproc, {"42", "63"}) &&
                    !(d.participants("SP008") == 1 && d.participants("SP006") == 1 && d.documents("Y044") == 1);
         },
         "Ako je u polju 37/1 ZAHTIJEVANI POSTUPAK upisana šifra: 42 ili 63, onda u Polju 44/1 Dodatne informacije – Učesnici u postupku moraju TOČNO jedanput biti navedene šifre: SP008 i SP006, a u Polju 44/2 Priloženi dokumenti/potvrde i odobrenja TOČNO JEDANPUT navedena šifra Y044.",
         E, unplaced},
        {"NP4346",
         [](auto& d) {
             // Either document will do here. If both are present this row is silent, but the joint
             // count in NP4129 reports it; if neither is, both rows fire.
             return d.is(i.reqproc, {"42", "63"}) && !d.hasDocument("Y042, Y040");
         },
         "Ako je u polju 37/1 ZAHTIJEVANI POSTUPAK upisana šifra: 42 ili 63, a u polju 44/2 Priloženi dokumenti/potvrde i odobrenja nije navedena šifra Y042, onda u 44/2 Priloženi dokumenti/potvrde i odobrenja mora biti navedena šifra Y040.",
         E, unplaced},
        // 98: the mandatory data
        {"", [](auto& d) { return d.packages.isEmpty(); }, "Polje 31 - Pakiranja je obavezan podatak", E, placed},
        {"", [](auto& d) { return isEmpty(d[i.goodsdesc]); }, "Polje 31/2 - Opis robe je obavezan podatak", E, placed},
        {"", [](auto& d) { return isEmpty(d[i.ctyorigcode]); },
         "Polje 34a - Šifra zemlje podrijetla je obavezan podatak", E, placed},
        {"", [](auto& d) { return isEmpty(d[i.reqproc]); }, "Polje 37/1 - Zahtijevani postupak je obavezan podatak", E,
         placed},
        {"", [](auto& d) { return isEmpty(d[i.prevproc]); }, "Polje 37/2 - Prethodni postupak je obavezan podatak", E,
         placed},
        {"", [](auto& d) { return d[i.nettomass].isZero(); }, "Polje 38 - Neto masa je obavezan podatak", E, placed},
        {"", [](auto& d) { return d.prevadmref.isEmpty(); },
         "Polje 40 Skraćena deklaracija/Prethodni dokument je obavezan podatak", E, placed},
        {"", [](auto& d) { return isEmpty(d[i.itemnum]); }, "Polje 32 - Redni broj stavke je obavezan podatak", E,
         placed},
        {"", [](auto& d) { return isFilled(d[i.exporter.name]) && lacksExporterAddressPart(d); },
         "Pošiljatelj / Izvoznik - Svi elementi adrese moraju biti popunjeni", E, placed},
        {"",
         [](auto& d) {
             // Any one of the four is enough: a name or a TIN, on the header or on the item.
             // Together with NP4002, which forbids the same field on both levels, this asks for
             // the exporter at one level. A name alone still has to bring its address, which the
             // row before this one checks when the name is on the item.
             return isEmpty(d[i.exporter.name]) && isEmpty(d.head[h.exporter.name]) && isEmpty(d[i.exporter.tin]) &&
                    isEmpty(d.head[h.exporter.tin]);
         },
         "Polje 2 - Pošiljatelj / Izvoznik je obavezan podatak.", E, placed},
};

// Guards against a row being lost or added unnoticed; the size is known at compile time although
// the conditions are built at run time. The numbers in the table's comments are row positions
// counted from 1, so the mandatory data begin at 98 and their ten rows end at 107. After inserting
// a row, raise this figure and shift the later position comments.
static_assert(std::size(itemRules) == 107);

} // namespace

// The only function here visible outside the file, as the table and its helpers sit in the unnamed
// namespace. It returns nothing; results go to the caller's findings. The table is constant and
// shared by all calls, so items can be checked one after another in any order, with the matching
// place passed for each.
void checkItemRules(Findings& findings, const CheckedItem& item, const FindingPlace& place) {
    findings.check(itemRules, item, place);
}

} // namespace vestar
