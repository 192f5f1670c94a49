/*
 * Checks a declaration before customs does and collects what the operator has to correct.
 * checkDeclaration() runs one table of rules over the header and another over each item, and both
 * tables work on small views that hold the records together with counts taken from their XML
 * columns. A rule is a number, a test that answers true when the rule is broken, and the text to
 * show. Nothing here changes the records.
 */
#include "transit/declaration/rules.h"

#include "framework/codes/customs_codes.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"
#include "transit/declaration/tables.h"
#include "transit/messages/sections.h"

namespace vestar {
namespace {

// Modes of transport
constexpr char rail[] = "2", post[] = "5", pipeline[] = "7";
// Specific circumstances
constexpr char expressConsignment[] = "A", shipSupplies[] = "B", railCircumstances[] = "D";

// Either of these relaxes what else must be given. The itinerary needs no country under "B", one
// under "A" and two under anything else, and an item may go without packages under both.
bool isExpressOrSupplies(const Record& head) {
    return head[gdhead.speccircind] == expressConsignment || head[gdhead.speccircind] == shipSupplies;
}

// The type is compared whole, so an empty type or one outside this list needs no reference number.
bool needsReference(const QString& guaranteeType) {
    return QStringList{"0", "1", "2", "4", "9", tirCarnet}.contains(guaranteeType);
}

/// The numbers that customs lends to parties without a tax number of their own.
bool isAdHocTin(const QString& tin) {
    return QStringList{"HR1111111", "HR2222222", "HR3333333", "HR4444444"}.contains(tin.trimmed());
}

// Whole means name, street, postcode, city and country, all five. The TIN is no part of it, so a
// party with a TIN but no city does not have a whole address.
bool hasWholeAddress(const Trader& party, const Record& row) {
    return std::ranges::none_of(std::array{&party.name, &party.strandnum, &party.postcode, &party.city, &party.ctycode},
                                [&](const Text* part) { return isEmpty(row[*part]); });
}

// The name is what brings the address into question. A party given by its TIN alone passes, while
// one with a name and an empty postcode is reported.
bool isNamedWithoutAddress(const Trader& party, const Record& row) {
    return !isEmpty(row[party.name]) && !hasWholeAddress(party, row);
}

// Only the country code "HR" calls for the TIN. An empty country is not taken for Croatia and
// passes.
bool isCroatianWithoutTin(const Trader& party, const Record& row) {
    return row[party.ctycode] == "HR" && isEmpty(row[party.tin]);
}

// What the message carries of values that their columns hold longer. A longer one is sent whole, for customs to
// refuse, so the operator hears of it here first.
constexpr int locationCodeWidth = 17, representativeNameWidth = 35, containerNumberWidth = 17;

// Blanks at either end do not count. With a width of 17, a value of 17 characters passes and one
// of 18 is reported.
bool isLongerThan(const QString& value, int width) {
    return value.trimmed().size() > width;
}

// Rule NU019 stands in both tables, for the header's consignor and for the item's, and shows this
// same text for each.
constexpr char croatianConsignorNeedsTin[] =
    "Polje 2 - Pošiljatelj:  AKO je pošiljatelj na stavci deklaracije iz Republike Hrvatske, TADA je TIN pošiljatelja = 'R' (upis obvezan) INAČE TIN pošiljatelja = 'O' (upis proizvoljan).";

/// What the header's rules see.
struct CheckedHeader {
    // A reference to the caller's record and no copy, so a view must not outlive the check it is
    // made for.
    const Record& head;
    // Counted once when the view is made, since several rules ask for the number of countries and
    // would otherwise parse the same XML again.
    qsizetype items, countries, transitOffices;

    // The two functions below are not opposites: with one of two columns filled, both answer
    // false. Where each column is required, the rules therefore join separate lacks() calls with
    // ||, as NP012 does. A single call with several columns reports only when all of them are
    // empty, as for the guarantee, where one filled column is enough to pass.
    auto operator[](const auto& column) const { return head[column]; }
    /// All of them are filled.
    bool has(const auto&... columns) const { return (!isEmpty(head[columns]) && ...); }
    /// All of them are empty.
    bool lacks(const auto&... columns) const { return (isEmpty(head[columns]) && ...); }
    // Only the first character of the inland mode counts, so "5" and "50" both go by post. An
    // empty mode matches none of the modes.
    bool goesBy(const QStringList& inlandModes) const {
        return inlandModes.contains(head[gdhead.inltransmode].left(1));
    }
};

// The tests are independent of each other, and one number can stand on several entries where the
// official rule has several cases, as C570 does for its different minimum of countries. An entry
// with an empty number reports by its text alone. A test must answer true for the broken state,
// not for the correct one.
const Rule<CheckedHeader> headerRules[] = {
    {"NP001", [](auto& d) { return d[gdhead.totalnumitems] != d.items; },
     "Polje 5 – Stavke - Ukupan broj stavaka na glavi deklaracije mora odgovarati zbroju svih stavaka"},
    {"NP005", [](auto& d) { return d[gdhead.decldate] > today(); },
     "Polje - Datum izrade deklaracije: Datum izrade deklaracije (Declaration Date) mora biti manji ili jednak datumu podnošenja deklaracije (datum slanja IE015)."},
    {"NP010", [](auto& d) { return d.lacks(gdhead.inltransmode); },
     "Polje 26 - Vrsta prijevoza u unutrašnjosti je obavezan podatak."},
    {"NP012", [](auto& d) { return d.lacks(gdhead.idtrmdep) || d.lacks(gdhead.nattrmdep); },
     "Polje 18 Identitet i nacionalnost prijevoznog sredstva pri polasku su obavezni podaci"},
    {"NU008", [](auto& d) { return isCroatianWithoutTin(gdhead.consignee, d.head); },
     "Polje 8 – Primatelj: AKO je odredišna zemlja (p17) na glavi deklaracije jednaka HR, odnosno ako je primatelj  na glavi deklaracije iz Republike Hrvatske, tada je TIN/EORI broj primatelja obavezan podatak."},
    {"NU019", [](auto& d) { return isCroatianWithoutTin(gdhead.consignor, d.head); }, croatianConsignorNeedsTin},
    {"R041",
     [](auto& d) {
         return d.has(gdhead.authlocgoodscode, gdhead.agrlocgoodscode, gdhead.agrlocgoods, gdhead.custsubplace);
     },
     "'Dogovoreno robno mjesto'/ 'Šifra dogovorenog robnog mjesta', 'Odobreno robno mjesto' i 'Druga carinska lokacija' (p30) ne smiju se koristiti istovremeno."},
    {"R902", [](auto& d) { return isUnderCarnet(d.head) && d.transitOffices > 0; },
     "Polje 51 - Carinarnice provoza - Kada je 'Deklaracija (P1)' = 'TIR', carinski ured provoza se ne može koristiti."},
    {"C010",
     [](auto& d) {
         // An empty inland mode is left to NP010, which reports it by itself. Without the first
         // condition it would also count as a mode that needs the nationality, because goesBy()
         // answers false for it.
         return d.has(gdhead.inltransmode) && !d.goesBy({rail, post, pipeline}) && d.lacks(gdhead.nattrmcrossbrd);
     },
     "Polje 21 - Nacionalnost prijevoznog sredstva pri prelasku granice je obavezan podatak."},
    {"C011",
     [](auto& d) {
         // Two things make the identity due: a nationality already given, or the rail indicator
         // "D". With nationality and identity both empty, a declaration passes unless it has that
         // indicator.
         return (d.has(gdhead.nattrmcrossbrd) || d[gdhead.speccircind] == railCircumstances) &&
                d.lacks(gdhead.idtrmcrossbrd);
     },
     "Polje 21 - Identitet prijevoznog sredstva pri prelasku granice je obavezan podatak"},
    {"C085", [](auto& d) { return needsReference(d[gdhead.gua1.type]) && d.lacks(gdhead.gua1.refnum); },
     "Polje 52 PODACI O JAMSTVU ako je  'Tip jamstva' = '0','1','2','4','9' ili 'B', tada je 'Broj jamstva' obavezan podatak."},
    {"C186", [](auto& d) { return !d[gdhead.security] && d.countries > 0; },
     "Plan puta -  Koristi se samo za sigurnosne deklaracije."},
    {"C191", [](auto& d) { return d[gdhead.security] && d.lacks(gdhead.placeloadcode); },
     "Šifra mjesta utovara -  Obavezan podatak za sigurnosne deklaracije."},
    {"C570", [](auto& d) { return d[gdhead.speccircind] == expressConsignment && d.countries == 0; },
     "Plan puta -  Ako je 'Indikator posebnih okolnosti' = 'A' tada je potrebno upisati barem 1 državu."},
    {"C570", [](auto& d) { return !isExpressOrSupplies(d.head) && d.countries < 2; },
     "Plan puta -  Potrebno upisati barem 2 države."},
    {"C587", [](auto& d) { return !d[gdhead.security] && d[gdhead.speccircind] != shipSupplies && d.countries == 0; },
     "Plan puta -  Ako je 'Indikator posebnih okolnosti' <> 'B' tada je potrebno upisati barem 1 državu."},
    {"C599",
     [](auto& d) {
         // The country of the office of departure is read from the first two characters of its
         // reference number. The rule applies to security declarations only.
         return d[gdhead.security] && !isEuCty(d[gdhead.depcustoffrefnum].left(2)) && d.lacks(gdhead.brdtransmode);
     },
     "Polje 25 - Vrsta prometa na granici -  Obavezno ako otpremna carinarnica nije iz EU."},
    {"TR9090",
     [](auto& d) {
         // Rail is not in this list, so the identity of a wagon may be given. The nationality
         // below is judged by a longer list.
         return d.goesBy({post, pipeline}) && d.has(gdhead.idtrmdep);
     },
     "Polje 18 Identitet prijevoznog sredstva pri polasku se ne smije koristiti za vrste prometa 5 ili 7. "},
    {"TR9090", [](auto& d) { return d.lacks(gdhead.containerisedind, gdhead.idtrmdep); },
     "Polje 18 Identitet prijevoznog sredstva pri polasku je obavezan podatak"},
    {"TR9095",
     [](auto& d) {
         // Rail counts here beside post and pipeline: a declaration with inland mode "2" may have
         // an identity at departure but no nationality.
         return d.goesBy({rail, post, pipeline}) && d.has(gdhead.nattrmdep);
     },
     "Polje 18 Nacionalnost prijevoznog sredstva pri polasku se ne smije koristiti za vrste prometa 5 ili 7. "},
    {"TR9095", [](auto& d) { return d.lacks(gdhead.containerisedind, gdhead.nattrmdep); },
     "Polje 18 Nacionalnost prijevoznog sredstva pri polasku je obavezan podatak"},
    {"", [](auto& d) { return isNamedWithoutAddress(gdhead.consignor, d.head); },
     "Polje 2 - Pošiljatelj/Izvoznik - Svi elementi adrese moraju biti popunjeni"},
    {"", [](auto& d) { return isNamedWithoutAddress(gdhead.consignee, d.head); },
     "Polje 8 - Primatelj - Svi elementi adrese moraju biti popunjeni"},
    {"", [](auto& d) { return isNamedWithoutAddress(gdhead.carrier, d.head); },
     "Polje S07 - Prijevoznik  - Svi elementi adrese moraju biti popunjeni"},
    {"", [](auto& d) { return isNamedWithoutAddress(gdhead.principal, d.head); },
     "Polje 50 - Glavni obveznik - Svi elementi adrese moraju biti popunjeni"},
    {"", [](auto& d) { return d.lacks(gdhead.depcustoffrefnum); }, "Polje C - CI otpreme je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(gdhead.typeofdecl); }, "Polje 1 - Vrsta deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(gdhead.totalnumitems); }, "Polje 5 - Ukupan broj stavaka je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(gdhead.destcustoffrefnum); },
     "Polje 53 – Odredišna carinarnica je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(gdhead.gua1.type, gdhead.gua1.refnum, gdhead.gua1.acccode, gdhead.gua1.curr); },
     "Polje 52 – Jamstvo je obavezan podatak."},
    {"", [](auto& d) { return !isGiven(gdhead.principal, d.head); }, "Podnositelj deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(gdhead.locrefnum); }, "Lokalni referentni broj je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(gdhead.decldate); }, "Datum deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(gdhead.declplace); }, "Mjesto deklaracije je obavezan podatak."},
    {"", [](auto& d) { return isLongerThan(d[gdhead.authlocgoodscode], locationCodeWidth); },
     "Šifra odobrenog mjesta robe može imati najviše 17 znakova."},
    {"", [](auto& d) { return isLongerThan(d[gdhead.representativecompany], representativeNameWidth); },
     "Zastupan po: naziv zastupnika može imati najviše 35 znakova."},
};

/// What an item's rules see.
struct CheckedItem {
    // Items are judged together with their header, because some data belongs on just one of the
    // two levels and its circumstances decide whether packages are needed.
    const Record& head;
    const Record& item;
    qsizetype packages;

    /// It is given on both levels.
    bool repeats(const Text& ofItem, const Text& ofHeader) const {
        // The values are not compared. Two filled fields count as a repetition even when they
        // differ, since the header's value already holds for the whole declaration.
        return !isEmpty(item[ofItem]) && !isEmpty(head[ofHeader]);
    }
    bool repeats(const Trader& ofItem, const Trader& ofHeader) const {
        // Like is set against like, name with name and TIN with TIN, and one pair filled on both
        // levels is enough.
        return repeats(ofItem.name, ofHeader.name) || repeats(ofItem.tin, ofHeader.tin);
    }
};

// Several tests work as pairs. For the consignee, NP038 reports one repeated from the header, and
// a later entry reports one that is given on neither level; the consignor has the same two tests.
// A change to one of a pair should keep the other in view.
const Rule<CheckedItem> itemRules[] = {
    {"NP014", [](auto& d) { return d.item[gditem.grossmass].isZero(); },
     "Polje 35 - Bruto masa: Obavezan je upis bruto težine u svakoj stavci"},
    {"NP038", [](auto& d) { return d.repeats(gditem.consignee, gdhead.consignee); },
     "Polje 8 – Primatelj: Upis primatelja obavezan je na razini glave ako je isti za cijelu deklaraciju ili na razini stavke ako se radi o najmanje dva različita primatelja."},
    {"NP039",
     [](auto& d) { return isAdHocTin(d.item[gditem.consignor.tin]) && !hasWholeAddress(gditem.consignor, d.item); },
     "Polje 2 – Pošiljatelj/Izvoznik: Unos adresnih podataka (naziv, ulica i broj, poštanski broj, mjesto, šifra zemlje) u polju 2 je obavezan u slučaju da je TIN pošiljatelja/ izvoznika na glavi ili stavci deklaracije jedan od AD HOC brojeva: HR1111111 – fizičke osobe iz trećih zemalja) HR2222222 – fizičke osobe iz drugih zemalja članica HR3333333 – pravne osobe iz trećih zemalja HR4444444 – ostalo"},
    {"NU019", [](auto& d) { return isCroatianWithoutTin(gditem.consignor, d.item); }, croatianConsignorNeedsTin},
    {"R005", [](auto& d) { return isEmpty(d.item[gditem.itemnum]); },
     "'Redni broj stavke' (p32) se uvijek koristi, čak i u slučaju da je 'Ukupni broj stavaka' (p5) = '1', 'Redni broj stavke' (p32) je također '1'."},
    {"C577", [](auto& d) { return !isExpressOrSupplies(d.head) && d.packages == 0; },
     "Polje 31 - Pakiranja je obavezan podatak ako je indikator posebnih okolnosti različit od A ili B."},
    {"", [](auto& d) { return isEmpty(d.item[gditem.goodsdesc]) && isEmpty(d.item[gditem.commodcode]); },
     "Polje 33 - Šifra robe je obavezno, ako je prazno polje 31/2 - Opis robe."},
    {"TR9120", [](auto& d) { return d.repeats(gditem.trchgmethpay, gdhead.trchgmethpay); },
     "Polje S29  - Način plaćanja prijevoznih troškova. Ovaj podatak treba biti popunjen na razini ROBNA STAVKA samo u slučaju da postoji više od jedne vrijednosti. Ako postoji jedna vrijednost, treba biti popunjen na razini ZAGLAVLJE."},
    {"", [](auto& d) { return d.repeats(gditem.consignor, gdhead.consignor); },
     "Ako je u polje pošiljatelj/izvoznik na razini glave deklaracije upisan pošiljatelj/izvoznik onda se ovaj podatak ne upisuje po stavkama deklaracije, inacče za sve stavke mora biti upisan pošiljatelj/izvozniki barem jedan mora biti različit od drugih."},
    {"", [](auto& d) { return isNamedWithoutAddress(gditem.consignor, d.item); },
     "Pošiljatelj / Izvoznik - Svi elementi adrese moraju biti popunjeni"},
    {"", [](auto& d) { return isNamedWithoutAddress(gditem.consignee, d.item); },
     "Primatelj - Svi elementi adrese moraju biti popunjeni"},
    {"", [](auto& d) { return !isGiven(gditem.consignee, d.item) && !isGiven(gdhead.consignee, d.head); },
     "Polje 8 – Primatelj je obavezan podatak."},
    {"", [](auto& d) { return !isGiven(gditem.consignor, d.item) && !isGiven(gdhead.consignor, d.head); },
     "Polje 2 – Izvoznik je obavezan podatak."},
    {"",
     [](auto& d) {
         // The list is split first, so the width holds for each number and not for the whole text:
         // two numbers of 11 characters pass. However many are too long, the item gets one
         // finding.
         return std::ranges::any_of(listedIdentities(d.item[gditem.containers]),
                                    [](const QString& number) { return number.size() > containerNumberWidth; });
     },
     "Kontejneri: broj kontejnera može imati najviše 17 znakova."},
};

} // namespace

void checkHeader(Findings& findings, const Record& head, int itemCount, const FindingPlace& place) {
    // The itinerary and the offices of transit are stored as XML, each in one column of the
    // header, and only the number of their rows is needed. The number of items comes from the
    // caller, as NP001 compares it with the total that the header states.
    const CheckedHeader checked{.head = head,
                                .items = itemCount,
                                .countries = rowsFromXml(head[gdhead.itinerary], gdheaditinerary).size(),
                                .transitOffices = rowsFromXml(head[gdhead.transitcustoff], gdheadtrcustoff).size()};
    findings.check(headerRules, checked, place);
}

void checkItem(Findings& findings, const Record& head, const Record& item, const FindingPlace& place) {
    // The packages are counted from the item's own XML column, so the record passed in must
    // already hold them there.
    findings.check(itemRules, CheckedItem{head, item, rowsFromXml(item[gditem.packages], gditempackages).size()},
                   place);
}

// Without items only the header's rules run, and NP001 then compares the stated total with 0.
Findings checkDeclaration(const Record& head, const QList<Record>& items) {
    Findings findings;
    checkHeader(findings, head, int(items.size()), {"GLAVA"});
    // The place shown to the operator is the position in the list and not the item's own number,
    // which may be empty, as R005 reports. The third record is "Imenovanje 3" whatever its number
    // says.
    int number = 0;
    for (const Record& item : items)
        checkItem(findings, head, item, {QString("Imenovanje %1").arg(++number)});
    return findings;
}

} // namespace vestar
